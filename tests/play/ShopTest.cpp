/*
 * Plays the shop, the ad removal offer, the rating popup and a plain victory through taps, then
 * compares the screen with saved values and reported events. ShopTest starts at home or in a
 * level, while StarterSceneTest swaps the scene before launch and reaches a popup through its tab
 * and the Open button. Purchases within a test build on each other, so their order decides the
 * expected balances.
 */
#include <gmock/gmock.h>

#include "support/GameTest.h"

using namespace ZazeVazeSample;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ShopTest : public GameTest {
 protected:
  void OpenShopPage() {
    TapOn("CurrencyBar/Coins");
    Wait(0.5);
  }

  // Y grows downwards, so the centre plus half the height is the lower edge. The banner takes up
  // 140 units: the edge lies at 2200 with it and at 2340 without.
  float TabBarBottom() const { return Get("TabBar").Center().y + Get("TabBar").rect.height / 2; }
};

TEST_F(ShopTest, OffersSixteenPricedProductsAndPaysOutWhatACardSays) {
  StartAtHome(7);
  OpenShopPage();
  const std::vector<DumpNode> prices = FindAll("Buy/Label");
  EXPECT_EQ(prices.size(), 16);
  for (const DumpNode& price : prices) EXPECT_THAT(*price.text, testing::MatchesRegex(R"(\$[0-9]+\.99)")) << price.path;

  const float top = Get("Beginner").rect.y;
  // The finger moves up 600 units and the list must follow by more than 500, while the page itself
  // may not drift sideways.
  Carry({540, 1500}, {540, 900});
  EXPECT_LT(Get("Beginner").rect.y, top - 500);
  EXPECT_NEAR(Get("ShopPage").rect.x, 0, 1);

  const std::string product = "ChampionBundlePack";
  EXPECT_EQ(TextOf(Query("Coin/Amount").Under(product)), "50,000");
  EXPECT_EQ(TextOf(Query("Hint/Amount").Under(product)), "×100");
  EXPECT_EQ(TextOf(Query("UnlimitedHeart/Amount").Under(product)), "50h");
  const int hints = SavedBoosters(ItemResourceType::Hint);
  Buy(product);
  EXPECT_EQ(SavedCoins(), 50'000);
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), hints + 100);
  EXPECT_EQ(TextOf("Coins/Count"), "50.0K");
  // A little of the 50 hours has already run off when the label is read.
  EXPECT_EQ(TextOf("Lives/Time"), "49h:59");
  EXPECT_TRUE(Sees("Lives/heart/infinity"));
  EXPECT_FALSE(Sees("Lives/heart/Count"));

  Buy("Coin125000");
  // The bundle's 50,000 are still there, so this purchase adds 250,000, which is not the number in
  // the product's name.
  EXPECT_EQ(SavedCoins(), 300'000);
  EXPECT_THAT(Analytics(R"("placement":"shop")"), testing::SizeIs(2));
}

TEST_F(ShopTest, RemovingAdsTakesTheBannerAndEveryOfferOfItAwayForGood) {
  StartAtHome(7);
  WaitFor(Query::Text("Test ad"));
  EXPECT_NEAR(TabBarBottom(), 2200, 1);
  TapOn("Strip/RemoveAds");
  WaitFor("RemoveAdsPopup");
  Buy("RemoveAdsBundle");
  EXPECT_THAT(Analytics(R"("placement":"remove_ads_popup")"), testing::SizeIs(1));

  // The first pass looks at the running game, the second at a restarted one, which has to know of
  // the purchase from what was saved.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_EQ(TextOf("Coins/Count"), "1.6K");
    EXPECT_FALSE(Sees("RemoveAdsPopup"));
    EXPECT_FALSE(Sees("Strip"));
    EXPECT_FALSE(Sees(Query::Text("Test ad")));
    EXPECT_NEAR(TabBarBottom(), 2340, 1);
    OpenShopPage();
    EXPECT_EQ(FindAll("Buy").size(), 14);
    EXPECT_NEAR(Get("Products").rect.y + Get("Products").rect.height, Get("TabBar").rect.y, 1);
    if (launch > 0) break;
    Restart();
    WaitForHome();
  }
}

TEST_F(ShopTest, InALevelItOpensOverTheOfferAndTheBackKeyClosesItAlone) {
  StartInLevel(7);
  LoseHearts();
  TapOn(Query("CurrencyBar/Coins").Under("RevivePopup"));
  WaitFor("ShopPopup");
  Wait(0.5);
  Buy("RemoveAds");
  EXPECT_EQ(FindAll(Query("Buy").Under("ShopPopup")).size(), 14);
  Buy("Coin1000");
  EXPECT_EQ(TextOf(Query("Coins/Count").Under("ShopPopup")), "2.0K");

  // Both popups have a coin counter, hence the limit to one of them. The offer underneath must
  // survive the key and show the new balance.
  Back();
  WaitUntilGone("ShopPopup");
  EXPECT_EQ(TextOf(Query("Coins/Count").Under("RevivePopup")), "2.0K");
}

class StarterSceneTest : public GameTest {
 protected:
  StarterSceneTest() { options.scene = "Starter"; }

  void Open(const std::string& page) {
    TapOn("Tabs/" + page);
    Wait(0.25);
    TapOn("Open");
  }
};

TEST_F(StarterSceneTest, ButtonHiddenBeforeTheStoreWasReadyGetsItsPriceWhenShownAgain) {
  Launch();
  Open("Shop");
  Wait(0.1);
  EXPECT_EQ(TextOf("Coin1000/Buy"), "Error");
  Back();
  WaitUntilGone("ShopPopup");
  // The store gets ready while the popup is closed, so the price has to be fetched on the next
  // showing.
  Wait(3);
  TapOn("Open");
  EXPECT_THAT(WaitFor("Coin1000/Buy/Label").text.value(), testing::StartsWith("$"));
  EXPECT_THAT(Events("screen_reach"), testing::IsEmpty());
}

TEST_F(StarterSceneTest, FiveStarsOpenTheStoreAndFewerAreThankedFor) {
  Launch();
  Open("Rate");
  TapOn("Stars/5");
  EXPECT_TRUE(Saved<bool>(eData::Rated));
  EXPECT_THAT(Device().system.openedUrls,
              ElementsAre(testing::EndsWith("details?id=" + Device().system.Info().appIdentifier)));

  TapOn("Stars/4");
  // The thanks are still up after 2.8 seconds and gone by 3.2, which pins the closing between the
  // two.
  Wait(2.8);
  EXPECT_TRUE(Sees("Thanks"));
  EXPECT_FALSE(Sees("Stars"));
  Wait(0.4);
  EXPECT_FALSE(Sees(Query::Component("RatePopup")));
  EXPECT_EQ(Device().system.openedUrls.size(), 1);
  TapOn("Open");
  WaitFor("Stars");
}

TEST_F(StarterSceneTest, PlainVictoryLeadsToTheLevelAndRewardsNothing) {
  Launch();
  Open("Victory");
  TapOn("Footer/Next");
  EXPECT_THAT(Device().sound.played, testing::Contains(HasSubstr("victory_jingle")));
  WaitForLevel(1);
  EXPECT_EQ(SavedCoins(), 0);
}

}  // namespace
