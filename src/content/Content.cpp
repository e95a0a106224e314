#include "content/Content.h"

#include "content/album/AlbumPage.h"
#include "content/level/GamePlayScene.h"
#include "content/popups/Popups.h"
#include "content/rewards/Rewards.h"
#include "content/scenes/SplashScene.h"
#include "content/services/AdServices.h"
#include "content/standins/StandInCards.h"
#include "content/victory/Victory.h"

namespace content {

Catalog MakeCatalog() {
  Catalog catalog;
  catalog.scenes["SPL"] = BuildSplashScene;
  AddAdTemplates(catalog);
  RegisterVictory(catalog);
  RegisterAlbum(catalog);
  RegisterRewards(catalog);
  AddStandInCards(catalog);
  RegisterPopups(catalog);
  RegisterGamePlay(catalog);
  return catalog;
}

}  // namespace content
