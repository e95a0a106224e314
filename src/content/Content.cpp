#include "content/Content.h"

#include "content/scenes/SplashScene.h"
#include "content/standins/StandInCards.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = BuildSplashScene;
  catalog.scenes["SPL"] = [](Node&) {};
  AddStandInCards(catalog);
  return catalog;
}

}  // namespace content
