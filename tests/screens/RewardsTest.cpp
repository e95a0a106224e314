/*
 * Plays the game through its reward paths and checks that coins and items are credited once and
 * that the effects clean up after themselves. Tests launch the game at home, in a level or bare,
 * trigger a reward by tap or direct call, and compare SavedCoins with the amount noted beforehand.
 * Record collects the landings of flying pieces as pairs of index and count. Waiting is done by
 * condition where possible, and by seconds where the flight time itself is checked.
 */
#include <gmock/gmock.h>

#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/pool/PoolingManager.h"
#include "screens/album/CollectAds.h"
#include "screens/album/Typewriter.h"
#include "screens/home/CurrencyManager.h"
#include "screens/rewards/AddItemEffect.h"
#include "screens/rewards/CollectChestStar.h"
#include "screens/victory/VictoryPopup.h"
#include "support/GameTest.h"

using namespace Vellum::UI;
using namespace ZazeVaze;
using namespace ZazeVazeSample;
using AnalyticID::LocationTracking;
using testing::ElementsAre;
using testing::Pair;

namespace {

class Rewards : public GameTest {
 protected:
  Rewards() { options.services.remoteConfig = {{"start_show_inter", "1000"}}; }

  static Node& Canvas() { return CanvasManager::Instance()->GetNode(); }
  AddItemEffect::Landing Record() {
    // Each new recorder wipes the earlier landings, so the list holds those of the latest flight.
    landings.clear();
    return Unowned([this](int index, int count) { landings.emplace_back(index, count); });
  }

  std::vector<std::pair<int, int>> landings;
};

TEST_F(Rewards, WithoutACurrencyBarCoinsAreCreditedAtOnce) {
  StartInLevel(2);
  const int coins = SavedCoins();
  AddItemEffect::Instance()->ShowCoinAnim(250, LocationTracking::win_level, Record());
  // Checked without a single frame in between: with no bar to fly to, the one landing and the
  // credit happen inside the call.
  EXPECT_THAT(landings, ElementsAre(Pair(0, 1)));
  EXPECT_EQ(SavedCoins(), coins + 250);
  EXPECT_EQ(GameData::Instance()->CoinFake, coins + 250);
}

TEST_F(Rewards, EveryKindOfFlightLandsInOrderAndClearsUp) {
  StartAtHome(2);
  AddItemEffect& flights = *AddItemEffect::Instance();
  flights.ShowCoinAnim(3, LocationTracking::win_level, Record());
  Wait(1.35);
  // None has landed after 1.35 seconds, and all three have by 1.7.
  EXPECT_TRUE(landings.empty());
  Wait(0.35);
  EXPECT_THAT(landings, ElementsAre(Pair(0, 3), Pair(1, 3), Pair(2, 3)));
  EXPECT_FALSE(Sees("AddItemEffectPopup"));

  flights.ShowStarHome(2, {0, 0}, {100, 100}, {0, 500}, Canvas(), Record());
  Wait(2);
  EXPECT_THAT(landings, ElementsAre(Pair(0, 2), Pair(1, 2)));
  flights.ShowPiggyCoinHome(1, {0, 0}, {100, 100}, {0, 500}, Canvas(), Record());
  Wait(3);
  // An amount of 1 still sends five pieces, so the count here is that of the pieces.
  EXPECT_THAT(landings, ElementsAre(Pair(0, 5), Pair(1, 5), Pair(2, 5), Pair(3, 5), Pair(4, 5)));
  // No pooled piece may stay behind once the flights are over.
  EXPECT_FALSE(Sees(Query::Component("BasePooling")));

  Node& block = Canvas().AddChild("Block");
  bool arrived = false;
  flights.ShowBlockHome(block, {0, 0}, {0.2F, 0.8F}, {1, 1}, Canvas(), Unowned([&] { arrived = true; }));
  WaitUntil([&] { return arrived; }, 2);
  // The block ends at the top edge, half the canvas height above the centre.
  EXPECT_NEAR(block.LocalPosition().y, Canvas().Size().y / 2, 1);
}

// No pointer gets past the ad's own shield, so the clicks are raised directly.
TEST_F(Rewards, AWinPaysOnceHoweverManyClicksGetThrough) {
  StartInLevel(2);
  const int coins = SavedCoins();
  WinLevel();
  WaitFor("Next");
  const auto popup = UIFeature::BasicPopup::Scripts::VictoryPopup::Instance();
  // Three clicks in the same frame, one of them on the other button. The first decides: the game
  // goes on to level 3 and pays its 20 coins once.
  for (const auto& button : {popup->_nextButton, popup->_homeButton, popup->_nextButton}) button->onClick.Emit();
  WaitForLevel(3);
  EXPECT_EQ(SavedCoins(), coins + 20);
}

TEST_F(Rewards, AWinIsPaidOnceAndLeftEvenWhenItsCoinsCannotFly) {
  StartInLevel(2);
  const int coins = SavedCoins();
  WinLevel();
  WaitFor("Next");
  // Removes the place the coins fly to, so the flight fails as soon as it asks for it. Both the
  // payment and the way to the next level must do without it.
  CurrencyManager::Instance()->posCoin->Destroy();
  // Has to be announced before the tap that causes it.
  ExpectFault("dead handle");
  TapOn("Next");
  WaitForLevel(3);
  EXPECT_EQ(SavedCoins(), coins + 20);
}

TEST_F(Rewards, EveryPoolHasItsTemplate) {
  StartAtHome(2);
  for (const JsonView& row : Resources::ReadJson("PoolingTable")["Serializers"].Items()) {
    EXPECT_TRUE(PoolingManager::Instance()->GetObject(row["key"].As<ePrefabPool>(), &Canvas()))
        << row["key"].As<std::string>();
  }
  // Draws a frame with an object from every pool on the canvas, so one that can be made but not
  // drawn shows up too.
  Draw();
}

TEST_F(Rewards, TheChestOpensLikeTheGiftAndTellsOfItsClosingOnce) {
  StartInLevel(2);
  std::vector<bool> closings;
  const auto chest = CanvasManager::Instance()->Push<CollectChestStar>(eUIName::CollectChestStar);
  chest->Show({{ItemResourceType::UnlimitedHeart, 3600}}, LocationTracking::none,
              Unowned([&](bool doubled) { closings.push_back(doubled); }));
  chest->SetRankChest(2);
  chest->OpenChest();
  // The 3600 seconds of the reward are shown as one hour.
  WaitFor(Query::Text("1h"));
  TapOn("Continue");
  // A second attempt to close while the popup may still be leaving. The callback must have run
  // once all the same, with false because the reward was not doubled.
  Back();
  WaitUntilGone("CollectChestStar");
  EXPECT_THAT(closings, ElementsAre(false));
}

TEST_F(Rewards, AnAdButtonGrantsItsItems) {
  StartAtHome(2);
  const int coins = SavedCoins();
  Node& node = Canvas().Instantiate([](Node& root) {
    auto& offer = root.Add<ProjectTemplate::CollectAds>();
    offer._btn = root.Add<Button>();
    offer._listCurrencyInfo = {{ItemResourceType::Coin, 70}};
  });
  node.Get<Button>()->onClick.Emit();
  WaitFor(Query::Text("Reward earned!"));
  // The items come after the ad is closed, not when the reward is announced, and may need some
  // frames more.
  TapOn(Query("Close").Under("FullScreenAd"));
  WaitUntil([&] { return SavedCoins() == coins + 70; });
  EXPECT_EQ(TextOf("CurrencyBar/Coins/Count"), std::to_string(coins + 70));
}

TEST_F(Rewards, TheTypewriterNeverSplitsALetter) {
  Launch();
  auto& label = Canvas().AddChild("Story").Add<Label>();
  const RoutineHandle typing = label.StartRoutine(ProjectTemplate::Typewrite(label, "Zoë!", 0.01F, 0));
  std::vector<std::string> texts;
  // The text is read before each step and only while the routine runs, so the finished text must
  // be up for a frame before the routine ends.
  for (; typing.IsRunning(); Step()) {
    if (texts.empty() || texts.back() != label.Text()) texts.push_back(label.Text());
  }
  // The whole text is there from the start and only the invisible part shrinks, letter by letter.
  // The ë takes two bytes in UTF-8, so moving the tag byte by byte would cut it in half and give
  // six texts instead of five.
  EXPECT_THAT(texts, ElementsAre("<alpha=#00>Zoë!", "Z<alpha=#00>oë!", "Zo<alpha=#00>ë!", "Zoë<alpha=#00>!", "Zoë!"));
}

}  // namespace
