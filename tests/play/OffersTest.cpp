/*
 * Plays through the popups that sell or give something: revive, refill, boosters, skip and replay.
 * The tests follow coins, lives and events from the tap to the saves, with double taps, early
 * exits from ads and taps at the wrong moment, to show that a price is taken and a reward given
 * once. One fixture holds the shared steps and goes by several names, which group the tests. What
 * the player owns, and the ad and remote settings, have to be set before the game starts.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "gameplay/menu/GameplayMenu.h"
#include "screens/popups/LosePopup.h"
#include "support/GameTest.h"

namespace {

using namespace ZazeVazeSample;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kLevel = 2;

// These are matched against the names in the scene, so the spelling has to follow the scene's, as
// in MoreBoosterPoup.
const std::string kRevive = "RevivePopup", kConfirm = "AreYouSurePopup", kLoss = "LosePopup", kRefill = "RefillHeart",
                  kSettings = "SettingPopup", kBoosters = "MoreBoosterPoup", kShop = "ShopPopup", kAd = "FullScreenAd";

class PopupTest : public GameTest {
 protected:
  // Returns a change to the saves, to be run before the start. Owning(2000, 1) adds 2000 coins and
  // spends all lives but one. Starting a level then takes a life from what is left, so one life
  // here means none during play.
  static Saves Owning(int coins, int lives = kFullLives) {
    return [=](GameData& data) {
      data.CollectItem({ItemResourceType::Coin, coins}, true);
      if (lives < kFullLives) data.SpendItem({ItemResourceType::Heart, kFullLives - lives}, true);
    };
  }

  static Query In(const std::string& screen, std::string name) { return Query(std::move(name)).Under(screen); }

  void Choose(const std::string& screen, const std::string& button) { TapOn(In(screen, button)); }

  /// A double tap, as quick as the engine can take one.
  void ChooseTwice(const std::string& screen, const std::string& button) {
    // The half second lets the screen settle. The point is taken once, so the second tap falls on
    // the same place even if the button has gone or another screen has come up there.
    WaitFor(screen);
    Wait(0.5);
    const Vec2 point = Get(In(screen, button)).Center();
    Tap(point);
    Tap(point);
  }

  void LeaveAdEarly() {
    Choose(kAd, "Close");
    Wait(1);
  }

  void AllowInterstitials() {
    options.services.remoteConfig = {{"start_show_inter", "1"}, {"ApiInfor", R"({"InterstitialInterval": 0})"}};
  }

  void OpenSettings() { TapOn("Settings"); }

  // Takes the long way to a loss: the hearts run out, the offer is closed and giving up is
  // confirmed.
  void LoseLevel() {
    LoseHearts();
    Choose(kRevive, "Close");
    Choose(kConfirm, "Give up");
    WaitFor(kLoss);
  }

  void WaitForNextAttempt(int level = kLevel) {
    // The old attempt may have the same level number, so the second start is awaited before the
    // level is.
    WaitUntil([&] { return Events("level_start").size() >= 2; });
    WaitForLevel(level);
  }

  // Compares with plain digits, so it suits amounts that the counter does not shorten.
  void ExpectCountersAsSaved(const std::string& screen) {
    EXPECT_EQ(TextOf(In(screen, "Coins/Count")), std::to_string(SavedCoins()));
    EXPECT_EQ(TextOf(In(screen, "Lives/heart/Count")), std::to_string(SavedLives()));
  }
};

using Revive = PopupTest;

TEST_F(Revive, CostsItsPriceOnceAndGivesTwoHearts) {
  StartInLevel(kLevel, Owning(1000));
  LoseHearts();
  ChooseTwice(kRevive, "ForCoins");

  EXPECT_FALSE(Sees(kRevive));
  EXPECT_EQ(SavedCoins(), 500);
  EXPECT_THAT(Events("shop_purchase"), ElementsAre(AllOf(HasSubstr("HeartGamePlay"), HasSubstr(R"("value":500)"))));

  // A revive gives two hearts: the first wrong drop leaves one and brings no offer, the second
  // brings it again.
  DropWrong();
  EXPECT_FALSE(Sees(kRevive));
  DropWrong();
  WaitFor(kRevive);
  ExpectCountersAsSaved(kRevive);
  Choose(kRevive, "ForCoins");
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_THAT(Events("user_ingame_revive"), SizeIs(2));
}

TEST_F(Revive, NeedsTheWholeAdAndCannotBeRefusedWhileItsRewardIsOnTheWay) {
  StartInLevel(kLevel);
  LoseHearts();
  Choose(kRevive, "ForAd");
  LeaveAdEarly();
  EXPECT_THAT(Events("user_ingame_revive"), IsEmpty());

  ChooseTwice(kRevive, "ForAd");
  WatchAd();
  // The ad has been watched but the revive has not happened yet. A tap on the close button in this
  // gap must not open the question about giving up.
  Tap(Get(In(kRevive, "Close")).Center());
  WaitUntilGone(kRevive);
  EXPECT_FALSE(Sees(kConfirm));
  EXPECT_THAT(Events("user_ingame_revive"), ElementsAre(HasSubstr("reward_ad")));
}

TEST_F(Revive, WaitsBeneathTheShopForAPlayerWhoIsShortOfCoins) {
  StartInLevel(kLevel, Owning(499));
  LoseHearts();
  ChooseTwice(kRevive, "ForCoins");
  EXPECT_THAT(FindAll(kShop), SizeIs(1));
  EXPECT_EQ(SavedCoins(), 499);

  Buy("Coin1000");
  Back();
  WaitUntilGone(kShop);
  // The shop leaves 2499 coins, as the 1999 after paying 500 show. The counter cuts this to 2.4K
  // and does not round it up.
  EXPECT_EQ(TextOf(In(kRevive, "Coins/Count")), "2.4K");
  Choose(kRevive, "ForCoins");
  EXPECT_EQ(SavedCoins(), 1999);
}

TEST_F(Revive, IsClosedAndNoLongerSoldAfterGivingUp) {
  StartInLevel(kLevel, Owning(500));
  LoseHearts();
  WaitFor(kRevive);
  Wait(0.5);
  // Remembered while the offer is up, so that a tap can be aimed at the same place after giving
  // up.
  const Vec2 offer = Get(In(kRevive, "ForCoins")).Center();
  Back();
  EXPECT_FALSE(Sees(kConfirm));

  Choose(kRevive, "Close");
  // The same question asked from the settings has buttons for home and replay; here it offers
  // staying or giving up.
  EXPECT_FALSE(Sees(In(kConfirm, "Home")) || Sees(In(kConfirm, "Replay")));
  Choose(kConfirm, "Stay");
  Choose(kRevive, "Close");
  ChooseTwice(kConfirm, "Give up");
  Tap(offer);
  Wait(1);
  Back();
  Wait(1);

  EXPECT_FALSE(Sees(kRevive) || Sees(kConfirm));
  EXPECT_THAT(FindAll(kLoss), SizeIs(1));
  EXPECT_EQ(SavedCoins(), 500);
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr("out_of_live")));
  EXPECT_THAT(Device().sound.played, Contains(HasSubstr("lose")));
}

using Loss = PopupTest;

TEST_F(Loss, OfTheLastLifeLeadsThroughARefillToAReplay) {
  StartInLevel(kLevel, Owning(2000, 1));
  LoseLevel();
  Choose(kLoss, "Replay");
  // The refill has just opened under the finger. A tap this early must buy nothing, or a double
  // tap on the replay button would cost 1000 coins.
  Wait(0.1);
  Tap(Get(In(kRefill, "ForCoins")).Center());
  EXPECT_EQ(SavedCoins(), 2000) << "Bought by the second half of a double tap";
  ChooseTwice(kRefill, "ForCoins");
  EXPECT_EQ(SavedCoins(), 1000);
  EXPECT_EQ(SavedLives(), kFullLives);
  EXPECT_THAT(Events("shop_purchase"), ElementsAre(HasSubstr(R"("quantity":5)")));

  // The second tap may have found the replay button.
  if (!StepUntil([&] { return !Sees(kLoss); }, 2)) ChooseTwice(kLoss, "Replay");
  WaitForNextAttempt();
  EXPECT_EQ(SavedLives(), kFullLives - 1);
  EXPECT_THAT(Events("level_start").back(), HasSubstr(R"("play_type":"replay")"));
}

TEST_F(Loss, NeedsNoRefillWhileLivesAreUnlimited) {
  StartInLevel(kLevel, [](GameData& data) {
    Owning(0, 0)(data);
    data.CollectItem({ItemResourceType::UnlimitedHeart, 3600}, true);
  });
  LoseLevel();
  Choose(kLoss, "Replay");
  WaitForNextAttempt();
  // The unlimited period lets the next attempt start with no lives, and none is taken.
  EXPECT_EQ(SavedLives(), 0);
}

TEST_F(Loss, TryAgainButtonOnceShownAsksForNoLifeAndIsNoReplay) {
  WriteSaves(kLevel, [](GameData& data) {
    Owning(0, 1)(data);
    data.SetFirstOpen(false);
  });
  Catalog catalog = content::MakeCatalog();
  Template& loss = catalog.templates.at("UI/LosePopup");
  // Wraps the shipped builder instead of replacing it. The capture copies the old one before the
  // assignment, and it has to run first, since the popup it makes is what receives the button.
  loss = [shipped = loss](Node& root) {
    shipped(root);
    root.Get<LosePopup>()->tryAgainForceButton = kit::MakeButton(root, "Try again", kit::Green);
  };
  Boot(std::move(catalog));
  Start(options.scene);
  WaitForLevel(kLevel);
  LoseLevel();
  EXPECT_FALSE(Sees("Try again"));

  Scenes::FindAll<LosePopup>().at(0)->tryAgainForceButton->SetActive(true);
  ChooseTwice(kLoss, "Try again");
  WaitForNextAttempt();
  EXPECT_THAT(Events("level_start"), ElementsAre(testing::_, HasSubstr(R"("play_type":"home")")));
}

TEST_F(Loss, LeadsHomeThroughOneInterstitial) {
  AllowInterstitials();
  StartInLevel(kLevel);
  LoseLevel();
  ChooseTwice(kLoss, "Home");
  // Time enough to get home, if the ad did not hold the way. The scene changes after it is closed.
  Wait(3);
  EXPECT_EQ(Scene(), "GamePlay");
  Choose(kAd, "Close");
  WaitForHome();
  EXPECT_EQ(SavedLives(), kFullLives - 1);
  ExpectCountersAsSaved("HomeMenu");
}

using Settings = PopupTest;

TEST_F(Settings, SwitchesHoldAfterARestartAndInALevel) {
  const auto states = [&] {
    WaitFor(kSettings);
    std::string words;
    for (const char* name : {"Sound", "Music", "Vibration"}) words += TextOf(In(name, "Word")) + " ";
    return words;
  };
  StartAtHome(kLevel);
  ChooseTwice("HomeMenu", "Settings");
  EXPECT_THAT(FindAll(kSettings), SizeIs(1));
  EXPECT_EQ(states(), "On On On ");
  EXPECT_FALSE(Sees(In(kSettings, "Home")) || Sees(In(kSettings, "Replay")) || Sees(In(kSettings, "Skip")));
  EXPECT_EQ(TextOf(In(kSettings, "Version")), "Version " + Device().Info().appVersion);

  Choose(kSettings, "Sound");
  EXPECT_EQ(states(), "Off On On ");
  Back();
  OpenSettings();
  Choose(kSettings, "Music");
  EXPECT_EQ(states(), "Off Off On ");
  Choose(kSettings, "Vibration");

  Restart();
  WaitForHome();
  // Forgets what was felt before, so that the taps below are judged with the vibration switched
  // off.
  Device().vibrator.vibrations.clear();
  TapOn("Play");
  WaitForLevel(kLevel);
  ChooseTwice("GameplayMenu", "Settings");
  EXPECT_THAT(FindAll(kSettings), SizeIs(1));
  EXPECT_EQ(states(), "Off Off Off ");
  EXPECT_THAT(Device().vibrator.vibrations, IsEmpty());
}

TEST_F(Settings, BackKeyClosesOnePopupAtATime) {
  StartInLevel(kLevel, Owning(0, 1));
  OpenSettings();
  Choose(kSettings, "Replay");
  Choose(kConfirm, "Replay");
  Choose(kRefill, "ForCoins");

  // Each step above opened one more popup: the level took the last life, so the replay asks for a
  // refill, and with no coins the refill leads to the shop. The list runs from the top one down.
  for (const std::string& top : {kShop, kRefill, kConfirm, kSettings}) {
    Wait(0.5);
    ASSERT_TRUE(Sees(top)) << top;
    Back();
    WaitUntilGone(top, 1);
  }
  EXPECT_THAT(Events("level_end"), IsEmpty());
}

TEST_F(Settings, ReplayWithoutALifeGoesAheadAfterARefill) {
  AllowInterstitials();
  StartInLevel(kLevel, Owning(0, 1));
  OpenSettings();
  Choose(kSettings, "Replay");
  Choose(kConfirm, "Replay");
  EXPECT_FALSE(Sees(kAd));
  ChooseTwice(kRefill, "ForAd");
  WatchAd();
  WaitUntilGone(kRefill);
  EXPECT_EQ(SavedLives(), 1);

  ChooseTwice(kConfirm, "Replay");
  Wait(3);
  // The old attempt is not reported as ended while the ad is still up; closing it ends that
  // attempt and starts the next.
  EXPECT_THAT(Events("level_end"), IsEmpty());
  Choose(kAd, "Close");
  WaitForNextAttempt();
  EXPECT_EQ(SavedLives(), 0);
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr(R"("reason":"replay")")));
}

TEST_F(Settings, GoingHomeSurrendersOnceEvenWhenTheAdFails) {
  AllowInterstitials();
  // The ad fails to show, and the way home must go on without it.
  options.services.ads = host::AdsMode::fail_to_show;
  StartInLevel(kLevel);
  OpenSettings();
  Choose(kSettings, "Home");
  ChooseTwice(kConfirm, "Home");
  WaitForHome();
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr("surrender")));
}

TEST_F(Settings, SkipNeedsTheWholeAdAndMovesOnOneLevel) {
  StartInLevel(kLevel, Owning(0, 3));
  OpenSettings();
  Choose(kSettings, "Skip");
  LeaveAdEarly();
  EXPECT_EQ(SavedLevel(), kLevel);

  ChooseTwice(kSettings, "Skip");
  WatchAd();
  // The reward is still on its way, and the back key must not close the popup before it comes.
  Back();
  EXPECT_TRUE(Sees(kSettings)) << "Closed before the reward had come";
  WaitForNextAttempt(kLevel + 1);
  // Three lives less the one for the start were 2 before the skip, and they are 2 in the next
  // level, so skipping costs none on balance.
  EXPECT_EQ(SavedLives(), 2);
  EXPECT_THAT(Events("level_end"), IsEmpty());
}

TEST_F(Settings, SkipDoesNothingOnceTheLevelWasWonDuringItsAd) {
  StartInLevel(kLevel, Owning(0, 3));
  std::vector<int> cats;
  for (const Cat& cat : WaitingCats()) cats.push_back(cat.id);
  OpenSettings();
  Choose(kSettings, "Skip");
  // Wins the level beneath the running ad. The reward that follows must not move on a second
  // level, nor take the life that the win gave back.
  ProjectTemplate::GameplayMenu::Instance()->CollectList(cats);  // As a booster does.
  WatchAd();
  Wait(5);
  EXPECT_TRUE(Sees("VictoryPopup")) << "The win's coins are still to be taken";
  EXPECT_EQ(SavedLevel(), kLevel + 1);
  EXPECT_EQ(SavedLives(), 3);
}

using Refill = PopupTest;

TEST_F(Refill, CountsDownUntilTheClockHasFilledTheLives) {
  StartAtHome(kLevel, Owning(0, kFullLives - 1));
  TapOn("Lives");
  EXPECT_THAT(TextOf(In(kRefill, "Countdown")), testing::StartsWith("00:09:5"));
  EXPECT_FALSE(Sees(In(kRefill, "Full")));

  // One life takes ten minutes: the countdown began just under 00:10:00, and 600 seconds fill the
  // last one. The wait of 1.1 seconds covers the popup's next look.
  Device().clock.Shift(600);
  Wait(1.1);
  EXPECT_TRUE(Sees(In(kRefill, "Full")));
  for (const char* gone : {"ForCoins", "ForAd", "Countdown"}) EXPECT_FALSE(Sees(In(kRefill, gone))) << gone;
  ExpectCountersAsSaved(kRefill);
}

TEST_F(Refill, ChargesNothingWhenTheLivesFilledUpJustBeforeTheTap) {
  StartAtHome(kLevel, Owning(1000, kFullLives - 1));
  TapOn("Lives");
  Wait(1);
  // The popup looks at the lives once a second.
  const int ticks = Saved<int>(eData::PlayTime);
  // Waiting for the play time to change puts the test just after a tick, with most of a second
  // left before the next. In that gap the life is added while the popup still shows its price.
  ASSERT_TRUE(StepUntil([&] { return Saved<int>(eData::PlayTime) > ticks; }));
  GameData::Instance()->CollectItem({ItemResourceType::Heart, 1}, true);
  Tap(Get(In(kRefill, "ForCoins")).Center());
  EXPECT_TRUE(Sees(In(kRefill, "Full")));
  EXPECT_EQ(SavedCoins(), 1000);
}

TEST_F(Refill, ReadsZeroWhileALifeIsOverdue) {
  StartAtHome(kLevel, Owning(0, 0));
  const Vec2 lives = Get("Lives").Center();
  const int ticks = Saved<int>(eData::PlayTime);
  ASSERT_TRUE(StepUntil([&] { return Saved<int>(eData::PlayTime) > ticks; }));
  // 700 seconds are 100 more than a life takes, and the tap comes before the next tick has paid it
  // out. The countdown must stop at zero and not run below it.
  Device().clock.Shift(700);
  Tap(lives);
  EXPECT_EQ(TextOf(In(kRefill, "Countdown")), "00:00:00");
}

TEST_F(Refill, MakesWayForTheShopPageAtHome) {
  StartAtHome(kLevel, Owning(999, 0));
  TapOn("Play");
  Choose(kRefill, "ForCoins");
  WaitUntilGone(kRefill, 1);
  Wait(1);
  EXPECT_FALSE(Sees(kShop));
  // Half the width around the middle is the whole width, so this asks that the item lies somewhere
  // across the screen, on the page and not in a popup.
  EXPECT_NEAR(Get("Coin1000").Center().x, Device().screen.size.x / 2, Device().screen.size.x / 2);
  EXPECT_EQ(SavedCoins(), 999);
}

class BoosterOffer : public PopupTest {
 protected:
  void StartWithoutBoosters(int coins) {
    // Level 7 is far enough for both boosters, so an empty stock is what leads to the offer and
    // not a lock.
    StartInLevel(7, [=](GameData& data) {
      Owning(coins)(data);
      for (const ItemResourceType kind : {ItemResourceType::Hint, ItemResourceType::Erase}) {
        data.DictBoosterData()[kind].amount = 0;
      }
    });
  }
};

// Three hints cost 300 of the 600 coins. The 300 left are short of the 400 for erasers, so that
// tap opens the shop, and the one eraser then comes from a fully watched ad with the coins
// untouched.
TEST_F(BoosterOffer, SellsThreeForCoinsAndOneForAnAdOfTheKindAskedFor) {
  StartWithoutBoosters(600);
  TapOn("Hint");
  ChooseTwice(kBoosters, "ForCoins");
  EXPECT_EQ(SavedCoins(), 300);
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), 3);
  EXPECT_EQ(TextOf("Hint/Body/Stock"), "3");

  TapOn("Erase");
  EXPECT_EQ(TextOf(In(kBoosters, "ForCoins/Ticket")), "400");
  ExpectCountersAsSaved(kBoosters);
  Choose(kBoosters, "ForCoins");
  Choose(kShop, "Close");
  WaitUntilGone(kShop);
  Choose(kBoosters, "ForAd");
  LeaveAdEarly();
  ChooseTwice(kBoosters, "ForAd");
  WatchAd();
  WaitUntilGone(kBoosters);
  EXPECT_EQ(SavedCoins(), 300);
  EXPECT_EQ(SavedBoosters(ItemResourceType::Erase), 1);
  EXPECT_EQ(TextOf("Erase/Body/Stock"), "1");
}

}  // namespace
