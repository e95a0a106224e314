/*
 * Plays long stretches of the game as a new player would, using only what can be tapped, and
 * follows coins, lives and boosters from screen to screen. The fixture's helpers each expect to
 * start on a certain screen and leave the player on the next, so they chain: Win ends at the
 * choice of coins, GiveUp on LosePopup, and Replay back in a level. Most taps go through Choose,
 * which also inspects every button then in view. Balances are checked both in the save and on
 * screen.
 */
#include <gmock/gmock.h>

#include "foundation/text/AbbrevationUtility.h"
#include "support/GameTest.h"

using namespace ZazeVazeSample;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

/// A stranger's way through the game: from an empty data folder, with the services as they come, by pointer alone.
class LongJourney : public GameTest {
 protected:
  void Begin() {
    Launch();
    WaitForLevel(1);
  }

  // The button is looked for under its screen only, since names such as Close and ForCoins occur
  // on several.
  void Choose(const std::string& screen, const std::string& button) {
    TapOn(Query(button).Under(screen));
    Survey();
  }

  /// Whether an interstitial is due depends on how long the journey has taken.
  void Arrive(const Query& there) {
    // Closes an interstitial whenever one turns up and goes on waiting. The place counts as
    // reached only once the curtain is gone too, as it can be there behind it.
    WaitUntil([&] {
      if (Sees("FullScreenAd")) TapOn(Query("Close").Under("FullScreenAd"));
      return Sees(there) && !Sees("Curtain/Picture");
    });
    Survey();
  }

  void ArriveInLevel(int level) {
    Arrive(Query::Text("Level " + std::to_string(level)).Under("GameplayMenu/TopBar"));
    Wait(2);
    if (!Sees("UnlockBooster")) return;
    Choose("UnlockBooster", "Get it");
    Wait(2);
  }

  /// Wins, opens the blind box if there is one, and waits for the choice of coins.
  void Win() {
    WinLevel();
    // Waits for whichever comes first, because not every win brings a blind box.
    WaitUntil([&] { return Sees("BlindBox/Open") || Sees("Panel/Next"); });
    if (!Sees("BlindBox/Open")) return;
    Choose("VictoryPopup", "Open");
    WatchAd();
    WaitFor("BlindBox/Continue");
    // Read before Continue takes the name away; the album test later looks for this cat's card.
    newestCat = TextOf("BlindBox/Name");
    Choose("VictoryPopup", "Continue");
  }

  void PlayUpTo(int level) {
    // Starts from the level now on screen, so asking for the current level does nothing.
    for (int next = LevelNumber() + 1; next <= level; ++next) {
      Win();
      Choose("VictoryPopup", "Next");
      ArriveInLevel(next);
    }
  }

  void WinAndOpenAlbum() {
    Win();
    Choose("VictoryPopup", "Home");
    Arrive("HomeMenu");
    Choose("HomeMenu", "Tabs/Album");
    Wait(1);
  }

  void GiveUp() {
    LoseHearts();
    Choose("RevivePopup", "Close");
    Choose("AreYouSurePopup", "Give up");
    WaitFor("LosePopup");
  }

  void Replay() {
    Choose("LosePopup", "Replay");
    WaitUntilGone("LosePopup");
    ArriveInLevel(SavedLevel());
  }

  void BuyInShopPopup(const std::string& product) {
    Arrive("ShopPopup");
    Wait(0.5);
    Buy(product);
    ExpectBalance("ShopPopup", SavedCoins());
    Choose("ShopPopup", "Close");
    WaitUntilGone("ShopPopup");
  }

  void ExpectBalance(const std::string& screen, int coins) {
    EXPECT_EQ(SavedCoins(), coins);
    // Counters show large numbers shortened, so the expected text goes through the same function.
    EXPECT_EQ(WaitFor(Query("Coins/Count").Under(screen)).text,
              ZazeVaze::Assistants::Helper::AbbrevationUtility::AbbreviateNumber(coins));
  }

  void ExpectLives(const std::string& screen, int lives) {
    EXPECT_EQ(SavedLives(), lives);
    EXPECT_EQ(WaitFor(Query("Lives/heart/Count").Under(screen)).text, std::to_string(lives));
  }

  std::string newestCat;

 private:
  /// Every button that the journey passes must answer a press and report it, and none may be a developer's.
  void Survey() const {
    EXPECT_FALSE(Sees(Query::Component("MenuHack")) || Sees(Query::Component("AdsTesting")));
    for (const DumpNode& button : FindAll(Query::Component("Button").Under("Canvas"))) {
      if (button.rect.width >= Device().screen.size.x) continue;  // A veil that is tapped away.
      EXPECT_TRUE(button.Has("ButtonScaler") && button.Has("ScreenAnalytics")) << button.path;
    }
  }
};

TEST_F(LongJourney, FromTheFirstLaunchToTheAlbumAndADoubledGift) {
  Begin();
  PlayUpTo(2);
  Win();
  // The balance here holds only level 1's 20 coins, as a win is paid when the popup is left.
  // Doubling level 2 adds 40 and level 3 adds 20, which makes the 80 seen at home.
  ExpectBalance("VictoryPopup", 20);
  Choose("VictoryPopup", "Double");
  WatchAd();
  ArriveInLevel(3);
  WinAndOpenAlbum();
  ExpectBalance("HomeMenu", 80);
  EXPECT_EQ(TextOf("Header/Count"), "1");
  // The new card may lie further down the album, so the list is scrolled a little at a time until
  // it shows.
  WaitUntil([&] {
    if (Sees(Query::Text(newestCat).Under("Card"))) return true;
    Wheel({540, 1400}, {0, -2});
    return false;
  });

  Restart();
  WaitForHome();
  ExpectBalance("HomeMenu", 80);
  Choose("HomeMenu", "Play");
  ArriveInLevel(4);
  PlayUpTo(9);
  WinAndOpenAlbum();
  // Both are read before the gift is opened, so the checks below measure the doubled gift alone.
  const int coins = SavedCoins(), hints = SavedBoosters(ItemResourceType::Hint);
  Choose("HomeMenu", "Gift0");
  Choose("CollectChestStar", "Double");
  WatchAd();
  WaitUntilGone("CollectChestStar");
  Wait(5);
  ExpectBalance("HomeMenu", coins + 600);
  ExpectLives("HomeMenu", kFullLives);
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), hints + 2);
  for (const char* screen : {"gameplay", "victory", "home", "collection", "unlock_booster", "collect_chest_star"}) {
    EXPECT_THAT(Events("screen_reach"), testing::Contains(HasSubstr('"' + std::string(screen) + '"')));
  }
}

TEST_F(LongJourney, AnOfflineStartReachesTheFirstLevelOnceARetrySucceeds) {
  options.services.online = false;
  Launch();
  Wait(10);
  // Still offline, so the retry must fail and leave the popup up for another try.
  TapOn("Retry");
  EXPECT_TRUE(Sees("NoInternetPopup"));

  Device().SetOnline(true);
  TapOn("Retry");
  WaitForLevel(1);
  PlayUpTo(2);
  EXPECT_EQ(SavedLives(), kFullLives - 1);
}

TEST_F(LongJourney, ThroughRevivesLossesAndEveryKindOfRefill) {
  Begin();
  PlayUpTo(2);
  LoseHearts();
  Choose("RevivePopup", "ForCoins");
  // With only 20 coins, asking to revive for coins leads to the shop. The pack makes it 2020, and
  // the revive then costs 500, leaving 1520.
  BuyInShopPopup("Coin1000");
  ExpectBalance("RevivePopup", 2020);
  Choose("RevivePopup", "ForCoins");
  LoseHearts();
  ExpectBalance("RevivePopup", 1520);
  Choose("RevivePopup", "ForAd");
  WatchAd();
  WaitUntilGone("RevivePopup");

  // The level being played has already taken a life, so the first loss shows one less than full.
  // Each replay takes another, and the last round leaves none.
  for (int lives = kFullLives - 1; lives > 0; --lives) {
    GiveUp();
    ExpectLives("LosePopup", lives);
    Replay();
  }
  GiveUp();
  Choose("LosePopup", "Replay");
  ExpectLives("RefillHeart", 0);
  Wait(0.5);
  Choose("RefillHeart", "ForAd");
  WatchAd();
  WaitUntilGone("RefillHeart");
  ExpectLives("LosePopup", 1);
  Replay();

  // The replay used up the life from the ad; ten minutes away bring one back.
  Restart(600);
  WaitForHome();
  ExpectLives("HomeMenu", 1);
  Choose("HomeMenu", "Lives");
  Wait(0.5);
  Choose("RefillHeart", "ForCoins");
  ExpectLives("HomeMenu", kFullLives);
  // Filling up the lives took 1000 of the 1520 coins.
  ExpectBalance("HomeMenu", 520);

  Choose("HomeMenu", "Tabs/Shop");
  Wait(0.5);
  Buy("Great");
  ExpectBalance("HomeMenu", 4520);
  Choose("HomeMenu", "Tabs/Home");
  Choose("HomeMenu", "Play");
  ArriveInLevel(2);
  GiveUp();
  // The pack bought above brings unlimited lives, so this loss costs nothing.
  EXPECT_TRUE(Sees(Query("infinity").Under("LosePopup")));
  EXPECT_EQ(SavedLives(), kFullLives);
}

TEST_F(LongJourney, EachBoosterIsLockedPresentedUsedUpAndBought) {
  // Uses up the single booster in stock, which must seat or clear at least one cat, then presses
  // it again. An empty stock brings the offer instead, and this asks to pay with coins.
  const auto runOutAndOffer = [&](const std::string& booster, ItemResourceType kind, Vec2 target) {
    const std::size_t waiting = WaitingCats().size();
    Choose("Boosters", booster);
    Tap(target);
    Wait(1.5);
    EXPECT_LT(WaitingCats().size(), waiting);
    EXPECT_EQ(SavedBoosters(kind), 0);
    Choose("Boosters", booster);
    Wait(0.5);
    Choose("MoreBoosterPoup", "ForCoins");
  };
  Begin();
  PlayUpTo(3);
  Choose("Boosters", "Hint");
  EXPECT_TRUE(Sees(Query::Text("Unlock at level 4")));

  PlayUpTo(4);
  runOutAndOffer("Hint", ItemResourceType::Hint, SeatOf(WaitingCats().front()));
  // The 60 coins from three wins don't cover the price, so the offer leads to the shop first. For
  // Erase, later on, the coins suffice and the stock rises to 3 at once.
  BuyInShopPopup("Coin1000");
  ExpectBalance("MoreBoosterPoup", 2060);
  Choose("MoreBoosterPoup", "ForCoins");
  EXPECT_EQ(TextOf("Hint/Body/Stock"), "3");
  Choose("Boosters", "Erase");
  EXPECT_TRUE(Sees(Query::Text("Unlock at level 6")));

  PlayUpTo(6);
  const int coins = SavedCoins();
  runOutAndOffer("Erase", ItemResourceType::Erase, Get("Clue 0").Center());
  EXPECT_EQ(TextOf("Erase/Body/Stock"), "3");
  Win();
  // Only the 400 for the Erase refill is missing; this win's own coins aren't in yet.
  ExpectBalance("VictoryPopup", coins - 400);
}

TEST_F(LongJourney, RemovedAdsAndTheSwitchesHoldAfterARestart) {
  const auto expectNoAds = [&] {
    EXPECT_FALSE(Sees(Query::Text("Test ad")));
    EXPECT_FALSE(Sees(Query("RemoveAds").Under("Canvas")));
  };
  Begin();
  PlayUpTo(2);
  WaitFor(Query::Text("Test ad"));
  Choose("BgBanner", "RemoveAds");
  Buy("RemoveAdsBundle");
  expectNoAds();
  Choose("GameplayMenu", "Settings");
  for (const char* name : {"Sound", "Music", "Vibration"}) Choose("SettingPopup", name);

  Restart();
  WaitForHome();
  expectNoAds();
  // 20 coins from level 1 and 1600 from the bundle.
  ExpectBalance("HomeMenu", 1620);
  Choose("HomeMenu", "Settings");
  EXPECT_THAT(FindAll(Query::Text("Off").Under("SettingPopup")), SizeIs(3));
}

}  // namespace
