/*
 * Checks the home screen: its three pages and their tabs, the play button, lives, settings and the
 * coin counter. Tests start at home on a chosen level, some with save data changed first, then use
 * the pointer and compare what is shown with what is saved. Page checks go through one helper that
 * waits for the pager to settle, so a test can chain taps and swipes.
 */
#include <gmock/gmock.h>

#include "player/GameConfig.h"
#include "screens/home/CurrencyManager.h"
#include "screens/home/HeartUI.h"
#include "screens/home/HomeMenuBase.h"
#include "support/GameTest.h"

using namespace ZazeVazeSample;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class HomeTest : public GameTest {
 protected:
  using Texts = std::vector<std::string>;

  Texts TextsOf(const Query& query) const {
    Texts texts;
    for (const DumpNode& node : FindAll(query)) texts.push_back(node.text.value_or(""));
    return texts;
  }

  /// The pages whose content is on.
  Texts Pages() const {
    Texts pages;
    for (const std::string page : {"Shop", "Home", "Album"}) {
      if (Sees(page + "Page/Content")) pages.push_back(page);
    }
    return pages;
  }

  // The content, position, tab label and tab highlight must all agree on one page. Only that
  // page's content may still be on, so neighbours have to be switched off after a turn.
  void ExpectRestingOn(const std::string& page) {
    Wait(0.5);
    EXPECT_THAT(Pages(), ElementsAre(page));
    EXPECT_NEAR(Get(page + "Page").rect.x, 0, 1);
    EXPECT_THAT(TextsOf(Query("Label").Under("TabBar")), ElementsAre(page));
    EXPECT_NEAR(Get("TabBar/Slot/Selected").Center().x, Get("Tabs/" + page).Center().x, 1);
  }

  // The drag is centred on x = 540, and its sign gives the direction: 300 goes from 390 to 690 and
  // brings the page on the left, -300 the one on the right.
  void Swipe(float distance) { Drag({540 - distance / 2, 1300}, {540 + distance / 2, 1300}, 6); }
};

TEST_F(HomeTest, ShowsTheLevelsAheadAndPlaysTheFirstOfThem) {
  StartAtHome(7);
  ExpectRestingOn("Home");
  EXPECT_THAT(TextsOf("Stop/Level"), ElementsAre("7", "8", "9", "10"));
  EXPECT_EQ(TextOf("Play"), "Level 7");
  EXPECT_FALSE(Sees("Play/Hard"));
  EXPECT_EQ(TextOf("Lives/Time"), "MAX");

  TapOn("Play");
  WaitForLevel(7);
  // Starting a level takes a life at once.
  EXPECT_EQ(SavedLives(), 4);
}

TEST_F(HomeTest, MarksAHardLevelAndPromisesNoneAfterTheLast) {
  StartAtHome(1, [](GameData& data) { data.SetCurrentLevel(GameConfig::Instance()->LevelHard.at(0)); });
  EXPECT_TRUE(Sees("Play/Hard"));
  Quit();
  StartAtHome(99);
  EXPECT_THAT(TextsOf("Stop/Level"), ElementsAre("99", "100"));
}

TEST_F(HomeTest, TabsTurnThePagesAndFollowSwipesAcrossTheirLists) {
  StartAtHome(7);
  TapOn("Tabs/Shop");
  ExpectRestingOn("Shop");
  // Shop is the first page, so a swipe towards its left must end where it began.
  Swipe(300);
  ExpectRestingOn("Shop");
  Swipe(-300);
  ExpectRestingOn("Home");
  Swipe(-300);
  ExpectRestingOn("Album");
  Swipe(300);
  ExpectRestingOn("Home");

  Press({300, 1300});
  // As long as a swipe but spread over 30 instead of 6, so it doesn't turn the page. Midway both
  // pages are on, and after release Home comes back.
  Slide({600, 1300}, 30);
  EXPECT_THAT(Pages(), ElementsAre("Shop", "Home"));
  Release();
  ExpectRestingOn("Home");
  EXPECT_THAT(Events("screen_reach"), testing::IsSupersetOf({HasSubstr("shop"), HasSubstr("collection")}));
  // The glimpse of the shop in the slow drag must not count as a second visit.
  EXPECT_THAT(Analytics(R"("action":"shop_iap")"), testing::SizeIs(1));
}

TEST_F(HomeTest, WithoutALifeThePlayButtonOffersARefillWhoseBarLeadsToTheShop) {
  StartAtHome(7, [](GameData& data) { data.SpendItem({ItemResourceType::Heart, 5}, true); });
  EXPECT_EQ(TextOf("Lives/heart/Count"), "0");
  const std::string countdown = TextOf("Lives/Time");
  // Leaves room for the seconds that pass during the start: anything from 09:50 to 09:59 fits.
  EXPECT_THAT(countdown, testing::StartsWith("09:5"));
  Wait(1.1);
  // Comparing as text works because minutes and seconds are padded to two digits.
  EXPECT_LT(TextOf("Lives/Time"), countdown);

  TapOn("Play");
  WaitFor("RefillHeart");
  EXPECT_THAT(CurrencyManager::Instance()->GetNode().Path(), HasSubstr("RefillHeart"));
  TapOn(Query("CurrencyBar/Coins").Under("RefillHeart"));
  WaitUntilGone("RefillHeart");
  ExpectRestingOn("Shop");
  EXPECT_FALSE(CurrencyManager::IsInstanceValid()) << "Coins would fly to a hidden counter";
}

TEST_F(HomeTest, SettingsAtHomeOfferRestoringAndNoWayOutOfALevel) {
  StartAtHome(7);
  TapOn("CurrencyBar/Settings");
  WaitFor("SettingPopup");
  EXPECT_FALSE(Sees(Query::Text("Replay")));
  TapOn("Restore");
  EXPECT_TRUE(Logged("RestorePurchases FAIL"));
  WaitFor(Query::Text("Restoring isn't available on this device"), 1);
  Back();
  WaitUntilGone("SettingPopup");
}

TEST_F(HomeTest, PendingCoinsFlyOnceAndRaiseTheCounterAsTheyLand) {
  StartAtHome(7);
  GameData& data = *GameData::Instance();
  data.CollectItem({ItemResourceType::Coin, 25}, false);
  data.DataScene.CoinValue = 25;
  Device().sound.played.clear();
  HomeMenuBase::Instance()->ShowCoinAnim();
  // The second call must find nothing left to fly, or the counter and the number of sounds would
  // be too high.
  HomeMenuBase::Instance()->ShowCoinAnim();

  Wait(3);
  // The 25 coins are already in the data, but the counter waits for them to land, between 3 and
  // 4.5 seconds after the call.
  EXPECT_EQ(TextOf("Coins/Count"), "0");
  Wait(1.5);
  EXPECT_EQ(TextOf("Coins/Count"), "25");
  EXPECT_THAT(Device().sound.played, testing::AllOf(testing::SizeIs(10), testing::Each(HasSubstr("coin"))));
}

TEST(HeartUITest, CountdownChangesUnitAtAnHourAndNeverGoesBelowZero) {
  // From 3600 seconds on, the text gives hours and minutes: 90,600 is 25h:10. Hours don't roll
  // over into days.
  const std::pair<int, const char*> cases[] = {{-5, "00:00"},    {581, "09:41"},     {3599, "59:59"},
                                               {3600, "01h:00"}, {90'600, "25h:10"}, {360'000, "100h:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(HeartUI::FormatTime(TimeSpan::FromSeconds(seconds)), text);
}

}  // namespace
