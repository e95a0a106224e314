/*
 * Fills one catalog by passing it through each area's register function, which adds to it in
 * place.
 */
#include "content/Content.h"

#include "content/album/AlbumPage.h"
#include "content/developer/DeveloperScenes.h"
#include "content/home/HomeScene.h"
#include "content/level/GamePlayScene.h"
#include "content/popups/Popups.h"
#include "content/rewards/Rewards.h"
#include "content/scenes/SplashScene.h"
#include "content/services/AdServices.h"
#include "content/shop/Shop.h"
#include "content/standins/StandInCards.h"
#include "content/victory/Victory.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  // The key matches the default of Options::scene, so a run that names no scene opens the splash
  // scene.
  catalog.scenes["SPL"] = BuildSplashScene;
  RegisterHome(catalog);
  RegisterShop(catalog);
  RegisterAdTemplates(catalog);
  RegisterVictory(catalog);
  RegisterAlbum(catalog);
  RegisterRewards(catalog);
  RegisterStandInCards(catalog);
  RegisterPopups(catalog);
  RegisterGamePlay(catalog);
  RegisterDeveloperScenes(catalog);
  return catalog;
}

}  // namespace content
