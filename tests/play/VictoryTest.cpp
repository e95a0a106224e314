/*
 * Wins levels and follows the victory popup from the payout to the next level or home, including
 * the doubling ad and the box with a cat. Win() notes the balance between the start of the level
 * and the victory, and CoinsWon() measures from there. Starting values go in through a Saves
 * function or the remote config, and both must be set before the level starts.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "player/GameConfig.h"
#include "screens/victory/VictoryPopup.h"
#include "support/GameTest.h"

using namespace ZazeVazeSample;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

Query OnScreen(const char* path) { return Query(path).Under("VictoryPopup"); }

// Leaves the bar at 2 of 3, so the next win fills it. The cats get the ids from 0 up: 29 owned
// means 0 to 28. The count is captured by value because the function runs after this call has
// returned.
GameTest::Saves OneWinFromABox(int catsOwned = 0) {
  return [catsOwned](GameData& data) {
    data.SetProgressSkin(2);
    std::vector<int> cats(catsOwned);
    std::iota(cats.begin(), cats.end(), 0);
    data.SetCatCollected(cats);
  };
}

class Victory : public GameTest {
 protected:
  // The high value keeps interstitials out of the way; the test that wants one replaces it before
  // calling Win().
  Victory() { options.services.remoteConfig = {{"start_show_inter", "1000"}}; }

  void Win(int level, const Saves& saves = {}) {
    StartInLevel(level, saves);
    _coinsBefore = SavedCoins();
    WinLevel();
    WaitFor("VictoryPopup");
  }
  // The texts still change after the button has appeared, as the wins do from 0/3 to 1/3, so
  // callers wait until they have settled.
  void AwaitWinButtons() {
    WaitFor(OnScreen("Next"));
    Wait(1.5);
  }
  int CoinsWon() const { return SavedCoins() - _coinsBefore; }
  static std::vector<int> SavedCats() { return Saved<std::vector<int>>(eData::CatCollected); }

 private:
  int _coinsBefore = 0;
};

TEST_F(Victory, NextFliesTheCoinsToTheCounterAndOpensTheNextLevel) {
  Win(1);
  WaitFor(Query::Text("0/3"));
  AwaitWinButtons();
  EXPECT_EQ(TextOf(OnScreen("Wins")), "1/3");
  EXPECT_EQ(TextOf(OnScreen("Coins/Amount")), "20");
  EXPECT_EQ(TextOf(OnScreen("Double/Face/Label")), "40");
  // The back key must not close the popup, or the taps below would find nothing.
  Back();

  const std::string before = TextOf(OnScreen("Coins/Count"));
  TapOn(OnScreen("Next"));
  Wait(1);
  // The coins are saved while they are still flying. The counter keeps its old text at 1 second
  // and has caught up by 1.6.
  EXPECT_EQ(CoinsWon(), 20);
  EXPECT_EQ(FindAll(Query::Component("BasePooling")).size(), 10U);
  EXPECT_EQ(TextOf(OnScreen("Coins/Count")), before);
  Wait(0.6);
  EXPECT_EQ(TextOf(OnScreen("Coins/Count")), std::to_string(SavedCoins()));

  WaitForLevel(2);
  EXPECT_THAT(Events("level_win_choose"), ElementsAre(AllOf(HasSubstr(R"("level":1)"), HasSubstr(R"("next")"))));
  EXPECT_EQ(Events("ftue1_lv1_click_next").size(), 1U);
}

TEST_F(Victory, OnlyAnAdWatchedToItsEndDoublesTheCoins) {
  Win(1);
  TapOn(OnScreen("Double"));
  TapOn("FullScreenAd/Close");
  // An ad closed early pays nothing and leaves the popup usable, so the second try can still earn
  // twice the 20 coins.
  Wait(3);
  EXPECT_EQ(CoinsWon(), 0);

  TapOn(OnScreen("Double"));
  WatchAd();
  WaitForLevel(2);
  EXPECT_EQ(CoinsWon(), 40);
  EXPECT_THAT(Events("level_win_choose"), ElementsAre(HasSubstr(R"("coin_claim":40)")));
  EXPECT_EQ(Events("ftue1_x2_bonus_ads").size(), 1U);
}

TEST_F(Victory, PressesWhileAnInterstitialIsOnItsWayPayNothingMore) {
  options.services.remoteConfig = {{"start_show_inter", "1"}};
  Win(2);
  Wait(90);
  // The places are noted while the buttons can be found. Tapping bare points later presses there
  // whatever lies on top, even the ad.
  const std::vector buttons{Get(OnScreen("Next")), Get(OnScreen("Home")), Get(OnScreen("Double"))};
  const auto pressAll = [&] {
    for (const DumpNode& button : buttons) Tap(button.Center());
  };
  pressAll();
  pressAll();
  TapOn("FullScreenAd/Close");
  for (int i = 0; i < 20; ++i) pressAll();
  WaitForLevel(3);
  EXPECT_EQ(CoinsWon(), 20);
  EXPECT_EQ(Events("level_win_choose").size(), 1U);
}

TEST_F(Victory, TheThirdWinsBoxHoldsACatThatThePlayerLacks) {
  // With 29 of 30 cats owned a single one is left, which makes the content of the box certain.
  Win(3, OneWinFromABox(29));
  WaitFor(OnScreen("Open"));
  EXPECT_FALSE(Sees(OnScreen("Next")));
  // The bar is emptied as soon as the box is offered, before the player decides.
  EXPECT_EQ(Saved<float>(eData::ProgressSkin), 0);
  TapOn(OnScreen("Open"));
  WatchAd();
  WaitUntilGone(OnScreen("Open"));
  EXPECT_FALSE(Sees(Query::Text("The Chairman")));
  EXPECT_EQ(SavedCats().size(), 30U) << "Leaving before the lid is off would cost the cat";
  WaitFor(Query::Text("The Chairman"));
  TapOn(OnScreen("Continue"));
  EXPECT_THAT(Analytics("current_cat_collection"), testing::Contains(HasSubstr(R"("30")")));
  EXPECT_THAT(Events("open_blindbox"), ElementsAre(HasSubstr("True")));

  TapOn(OnScreen("Home"));
  WaitForHome();
  EXPECT_EQ(CoinsWon(), 20);
  TapOn("Tabs/Album");
  WaitFor(Query::Text("30").Under("Header/Count"));
}

TEST_F(Victory, TurningTheBoxDownStartsTheBarAgain) {
  Win(3, OneWinFromABox());
  TapOn(OnScreen("No, thanks"));
  AwaitWinButtons();
  EXPECT_EQ(TextOf(OnScreen("Wins")), "0/3");
  EXPECT_TRUE(SavedCats().empty());
  EXPECT_THAT(Events("open_blindbox"), ElementsAre(HasSubstr("False")));
}

TEST_F(Victory, ABoxLeftBeforeItDropsComesWithTheNextWin) {
  Win(2, OneWinFromABox());
  // Leaving before the box appears keeps the full bar in the save, so the win in level 3 brings
  // the box again.
  TapOn(OnScreen("Home"));
  WaitForHome();
  TapOn(Query::Text("Level 3"));
  WaitForLevel(3);
  WinLevel();
  WaitFor(OnScreen("Open"));
}

TEST_F(Victory, ACompleteAlbumIsOfferedNoBox) {
  Win(3, OneWinFromABox(30));
  AwaitWinButtons();
  // Gives a box the time to drop, since its absence would prove nothing straight away.
  Wait(3);
  EXPECT_FALSE(Sees(OnScreen("GiftBox")));
  EXPECT_TRUE(Sees(Query::Text("Every cat has joined the club!")));
}

TEST_F(Victory, TheLastLevelIsReportedAsPlayedAndARewardOfNothingStillMovesOn) {
  StartInLevel(3);
  // Level 3 is not the last of 4 but is the last of 3, so the message may appear in the second
  // round only.
  for (const int levels : {4, 3}) {
    GameConfig::Instance()->_totalLevel = levels;
    UIFeature::BasicPopup::Scripts::VictoryPopup::CheckMaxLevel();
    Step(3);
    EXPECT_EQ(Sees(Query::Text("New level coming soon")), levels == 3);
  }
  // With no coins to fly, the popup still has to close and report the choice.
  GameConfig::Instance()->SetValueCoinWin(0);
  WinLevel();
  TapOn(OnScreen("Next"));
  WaitUntilGone("VictoryPopup");
  EXPECT_THAT(Events("level_win_choose"), ElementsAre(HasSubstr(R"("level":3)")));
}

TEST_F(Victory, CoinsWonAfterAVisitToTheShopStillReachTheCounter) {
  Win(2);
  AwaitWinButtons();
  TapOn(OnScreen("CurrencyBar/Coins"));
  TapOn(Query("Close").Under("ShopPopup"));
  WaitUntilGone("ShopPopup");
  TapOn(OnScreen("Next"));
  WaitUntil([&] { return TextOf(OnScreen("Coins/Count")) == "20"; }, 2);
  WaitForLevel(3);
  EXPECT_EQ(CoinsWon(), 20);
}

TEST_F(Victory, HardLevelsPayDoubleFromTheNinthOn) {
  for (const auto& [level, coins] : {std::pair{8, "20"}, std::pair{9, "40"}}) {
    StartInLevel(level);
    // The list is replaced by the level being played, so both levels are hard and the number alone
    // makes the difference between 20 and 40.
    GameConfig::Instance()->LevelHard = {level};
    WinLevel();
    EXPECT_EQ(WaitFor(OnScreen("Coins/Amount")).text, coins);
  }
}

}  // namespace
