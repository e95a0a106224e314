#include "content/Content.h"

#include "content/popups/Popups.h"
#include "content/scenes/SplashScene.h"
#include "content/services/AdServices.h"
#include "content/standins/StandInCards.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = BuildSplashScene;
  AddAdTemplates(catalog);
  AddStandInCards(catalog);
  RegisterPopups(catalog);
  return catalog;
}

}  // namespace content
