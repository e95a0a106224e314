/*
 * Runs the real splash, scene loader and curtain against stub scenes, and checks which scenes
 * load, in what order and behind what cover. A stub notes its name, the curtain's state and the
 * shown coins at the moment it is built, and the tests read these notes afterwards. The fixture
 * starts on the splash, which moves on by itself after about four seconds unless told to stay, so
 * the timings in the tests matter.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "gameplay/scenes/SplashSceneManager.h"
#include "player/GameData.h"
#include "presentation/curtain/LoadingTransitionFX.h"
#include "services/ads/API.h"
#include "services/ads/AppOpenAdManager.h"
#include "support/EngineTest.h"

namespace {

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real splash and curtain, in front of scenes that only note their coming.
class SceneLoading : public EngineTest {
 protected:
  SceneLoading() {
    // The full catalogue comes first and three of its scenes are then replaced; the splash stays
    // real. Start has to follow, so that it finds the stubs in place.
    Content() = content::MakeCatalog();
    for (const char* name : {"Home", "GamePlay", "Level_7"}) {
      Content().scenes[name] = [this, name](Node& /*scene*/) {
        loaded.emplace_back(name);
        coveredAtLoad = IsCovered();
        coinsAtLoad = GameData::Instance()->CoinFake;
      };
    }
    Start("SPL");
  }

  static void StayOnTheSplash() { SplashSceneManager::Instance()->loadSceneStart = false; }
  static SceneLoadManager& Loader() { return *SceneLoadManager::Instance(); }
  static Node& Curtain() { return LoadingTransitionFX::Instance()->GetNode().Child(0); }
  // Being active is not enough: a curtain on its way in or out is active too, but its sheet is not
  // at (0, 0).
  static bool IsCovered() { return Curtain().IsActive() && Curtain().Child(0).AnchoredPosition() == Vec2(0, 0); }

  std::vector<std::string> loaded;
  bool coveredAtLoad = false;
  int coinsAtLoad = 0;
};

TEST_F(SceneLoading, TheSplashSendsANewcomerToTheLevelAndEveryoneElseHome) {
  Wait(3.9);
  EXPECT_FALSE(Curtain().IsActive());
  // By 4.3 seconds the level has loaded behind the curtain, which is still there at 5.0 and gone
  // at 5.3.
  Wait(0.4);
  EXPECT_THAT(loaded, ElementsAre("GamePlay"));
  EXPECT_TRUE(coveredAtLoad);
  Wait(0.7);
  EXPECT_TRUE(Curtain().IsActive());
  Wait(0.3);
  EXPECT_FALSE(Curtain().IsActive());
  EXPECT_TRUE(StepUntil([] { return API::Instance()->IsBannerShowing(); }));

  Restart();
  Start("SPL");
  Wait(4.3);
  // The list belongs to the fixture and outlives Restart, so the first run's entry still leads.
  EXPECT_THAT(loaded, ElementsAre("GamePlay", "Home"));
}

TEST_F(SceneLoading, ASplashThatIsToldToStayStillCountsInRealTime) {
  StayOnTheSplash();
  if (!AppOpenAdManager::IsInstanceValid()) Build([](Node& root) { root.Add<AppOpenAdManager>(); });
  Step();
  Time::SetScale(0);
  Wait(4.1);
  // The four seconds have passed although game time stands still; only the change of scene is held
  // back.
  EXPECT_TRUE(AppOpenAdManager::Instance()->splAdsShowed);
  EXPECT_FALSE(Curtain().IsActive());
}

TEST_F(SceneLoading, OfTwoQuickRequestsOnlyTheLaterLoads) {
  Loader().LoadSceneGamePlay();
  Step(2);
  Loader().LoadSceneHome();
  Wait(2);
  // Reloads Home, the scene now active, which accounts for the second entry.
  Loader().LoadCurrentScene();
  Wait(2);
  EXPECT_THAT(loaded, ElementsAre("Home", "Home"));
  EXPECT_FALSE(Curtain().IsActive());
}

TEST_F(SceneLoading, AHeldLoadIsJoinedAndNotRepeated) {
  int resets = 0;
  RegisterListener(EventID::ResetTime, Unowned([&resets] { ++resets; }));
  // The load is held before activation: the scene is not built and ResetTime is not posted.
  Loader().LoadSceneHome({.conditionActiveScene = false, .useTransitionFX = false});
  Wait(1);
  EXPECT_THAT(loaded, IsEmpty());
  EXPECT_EQ(resets, 0);

  // Asking for the same scene releases the held load and starts no second one, hence a single "is
  // loading" line and a single reset.
  Loader().LoadSceneHome();
  Wait(2);
  EXPECT_THAT(loaded, ElementsAre("Home"));
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(TimesLogged("Scene Home is loading..."), 1);
  EXPECT_EQ(Loader().GetSceneInfo("Home"), nullptr);
  EXPECT_FALSE(Curtain().IsActive());
}

TEST_F(SceneLoading, ACurtainThatIsLiftingComesBackForTheNextLoad) {
  Loader().LoadSceneHome();
  Wait(1);
  // Makes sure the wait ended in the phase under test: Home has loaded and the curtain is moving
  // away.
  ASSERT_TRUE(Curtain().IsActive() && !IsCovered());
  Loader().LoadSceneGamePlay();
  Wait(2);
  EXPECT_THAT(loaded, ElementsAre("Home", "GamePlay"));
  EXPECT_TRUE(coveredAtLoad);
  EXPECT_FALSE(Curtain().IsActive());
}

TEST_F(SceneLoading, TheNextSceneShowsTheRealBalanceThoughCoinsLandToTheLast) {
  GameData& player = *GameData::Instance();
  player.CollectItem({ItemResourceType::Coin, 50}, false);
  // Adds a coin to the shown count at each update and outlasts the load. A 50 in the new scene
  // thus means the real balance was restored just before it was built.
  Tween::Value(Scenes::Active(), 0, 1, 10, player.Bind([&player] { ++player.CoinFake; }));
  Loader().LoadSceneHome();
  Wait(1);
  EXPECT_EQ(coinsAtLoad, 50);
}

TEST_F(SceneLoading, AnUnknownSceneIsLoggedAndLeavesNoCurtainBehind) {
  // Level_7 is the only level with a stub here, and the request for 8 must leave the splash
  // active.
  Loader().LoadSceneLevel(8);
  Wait(2);
  EXPECT_TRUE(Logged("error: Scene Level_8 is Null"));
  EXPECT_EQ(Scenes::Active().Name(), "SPL");
  EXPECT_FALSE(Curtain().IsActive());
}

TEST_F(SceneLoading, AnAddedSceneWaitsForItsCueAndCanBeUnloaded) {
  Loader().LoadSceneLevel(7,
                          {.conditionActiveScene = false, .mode = LoadSceneMode::Additive, .useTransitionFX = false});
  Step(5);
  // The scene is still held at this point, so unloading is refused with an error and the load
  // stays available to SetActiveScene.
  Loader().UnloadSceneWithName("Level_7");
  EXPECT_TRUE(Logged("error: Scene Level_7 does not exist or has been activated"));
  Loader().SetActiveScene("Level_7");
  Step(5);
  EXPECT_TRUE(Scenes::IsLoaded("Level_7") && Scenes::IsLoaded("SPL"));

  // Starts as true, so it turns false only if the callback runs, and runs after the scene has
  // gone.
  bool stillLoaded = true;
  Loader().UnloadSceneWithName("Level_7", Unowned([&] { stillLoaded = Scenes::IsLoaded("Level_7"); }));
  Step(5);
  EXPECT_FALSE(stillLoaded);
  EXPECT_TRUE(Logged("Scene Level_7 is unloaded!!!"));
}

}  // namespace
