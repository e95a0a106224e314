#include "content/Content.h"

#include "content/scenes/SplashScene.h"
#include "content/standins/StandInCards.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = BuildSplashScene;
  AddStandInCards(catalog);
  return catalog;
}

}  // namespace content
