/*
 * Plays the album page by tapping, dragging and pressing like a player, then compares what is
 * shown with what is saved. Open starts at home with the first so many cats owned and turns to the
 * album. A gift is saved at once, while its coins still have to fly to the counter, so several
 * tests look at both amounts and at what happens in between.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "support/GameTest.h"

using namespace ZazeVazeSample;
using testing::ElementsAre;

namespace {

Query InChest(const char* path) { return Query(path).Under("CollectChestStar"); }

class Album : public GameTest {
 protected:
  void Open(int catsOwned) {
    StartAtHome(3, [catsOwned](GameData& data) {
      std::vector<int> cats(catsOwned);
      std::iota(cats.begin(), cats.end(), 0);
      data.SetCatCollected(cats);
    });
    TapOn("Tabs/Album");
    Wait(1);
  }
  // Call this once the chest has been dismissed. It gives the coins time to land before the
  // counter must equal the saved amount.
  void ExpectCounterToCatchUp() {
    WaitUntilGone("CollectChestStar");
    Wait(5);
    EXPECT_EQ(TextOf("CurrencyBar/Coins/Count"), std::to_string(SavedCoins()));
  }
};

TEST_F(Album, OnlyACollectedCatTellsItsStory) {
  Open(1);
  Tap(FindAll("Silhouette").front().Center());
  Wait(0.5);
  EXPECT_FALSE(Sees("CollectionShowPopup"));

  TapOn(Query::Text("Sir Pounce"));
  EXPECT_THAT(*WaitFor("CollectionShowPopup/Panel/Body/Story").text, testing::StartsWith("Dressed for the opera"));
  Wait(0.5);
  Back();
  WaitUntilGone("CollectionShowPopup");
}

TEST_F(Album, ScrollsByWheelAndDragWithOnlyTheCatsInViewAwakeAndLetsThePageBeTurned) {
  Open(30);
  const Vec2 middle{540, 1400};
  EXPECT_LE(FindAll(Query("Cat").Under("Card")).size(), 20U);  // Five rows of four are in view.
  Wheel(middle, {0, -40});
  WaitFor(Query::Text("The Chairman"));
  Wait(2);
  EXPECT_FALSE(Sees(Query::Text("Sir Pounce")));
  // Four drags of 1100 each are enough to get back to the first cats.
  for (int i = 0; i < 4; ++i) Drag({540, 800}, {540, 1900});
  WaitFor(Query::Text("Sir Pounce"));

  // A sideways drag must turn the page to home, not scroll the list.
  Drag({200, 1400}, {1000, 1400});
  Wait(1);
  TapOn(Query::Text("Level 3"));
  WaitForLevel(3);
}

TEST_F(Album, AGiftIsGrantedOnceAndOneOutOfReachOnlyShowsWhatItHolds) {
  Open(3);
  const int coins = SavedCoins(), hints = SavedBoosters(ItemResourceType::Hint);
  // Three cats reach the first gift but not the second, which shows its contents only while it is
  // held.
  Press(Get("Gift1").Center());
  EXPECT_TRUE(Sees(Query::Text("x500")));
  Release();
  EXPECT_FALSE(Sees(Query::Text("x500")));
  EXPECT_FALSE(Sees("CollectChestStar"));

  TapOn("Gift0");
  TapOn(InChest("Continue"));
  ExpectCounterToCatchUp();
  // A second tap on a collected gift must not open the chest, or the 300 coins and the hint would
  // be granted twice.
  TapOn("Gift0");
  EXPECT_FALSE(Sees("CollectChestStar"));
  EXPECT_TRUE(Sees("Gift0/Box/check"));
  EXPECT_EQ(SavedCoins(), coins + 300);
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), hints + 1);
  EXPECT_THAT(Saved<std::vector<int>>(eData::ListCollectedGift), ElementsAre(0));
}

TEST_F(Album, TheCounterCatchesUpWhenHomeIsLeftBeforeAGiftsCoinsHaveLanded) {
  Open(3);
  TapOn("Gift0");
  TapOn(InChest("Continue"));
  WaitUntilGone("CollectChestStar");
  TapOn("Tabs/Home");
  TapOn("Play");
  WaitForLevel(3);
  LoseHearts();
  // The save began without coins, so 300 is the whole gift, shown although home was left early.
  EXPECT_EQ(WaitFor(Query("Coins/Count").Under("RevivePopup")).text, "300");
}

TEST_F(Album, CoinsSpentBeforeTheyHaveLandedDoNotShowAsADebt) {
  StartAtHome(3, [](GameData& data) {
    data.SetCatCollected({0, 1, 2});
    data.CollectItem({ItemResourceType::Coin, 800}, true);
    data.SpendItem({ItemResourceType::Heart, 5}, true);
  });
  TapOn("Tabs/Album");
  TapOn("Gift0");
  TapOn(InChest("Continue"));
  WaitUntilGone("CollectChestStar");
  TapOn("CurrencyBar/Lives");
  Wait(0.6);
  TapOn("ForCoins");
  ASSERT_EQ(SavedCoins(), 100);
  // The 800 coins and the gift's 300 less the price of 1000 leave 100. The counter lacks the 300
  // still in flight and would stand at -200, so it shows 0.
  EXPECT_EQ(TextOf("CurrencyBar/Coins/Count"), "0");
  ExpectCounterToCatchUp();
}

TEST_F(Album, AnAdDoublesAGiftOnceAndTheChestServesAgain) {
  Open(14);
  const int coins = SavedCoins(), hints = SavedBoosters(ItemResourceType::Hint);
  TapOn("Gift0");
  TapOn(InChest("Double"));
  // The place is remembered because the button may vanish. Tapping there again, before and after
  // the ad, must not double the gift twice: 300 becomes 600, never more.
  const Vec2 again = Get(InChest("Double")).Center();
  Tap(again);
  WatchAd();
  for (int i = 0; i < 100 && Sees("CollectChestStar"); ++i) Tap(again);
  ExpectCounterToCatchUp();
  EXPECT_EQ(SavedCoins(), coins + 600);
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), hints + 2);
  EXPECT_EQ(Analytics("collection_popup_x2").size(), 2U);

  // The chest that was just doubled must open again with the next gift's contents.
  TapOn("Gift2");
  WaitFor(InChest("Continue"));
  EXPECT_TRUE(Sees(Query::Text("30m").Under("CollectChestStar")));
  Back();
  WaitUntilGone("CollectChestStar");
}

}  // namespace
