#include <gmock/gmock.h>

#include <fstream>

#include "content/Content.h"
#include "content/scenes/PersistentRoot.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/EventDispatcher.h"
#include "host/standins/StandIns.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "services/ads/API.h"
#include "services/ads/ZazeVazeSettings.h"
#include "services/analytics/ScreenAnalytics.h"
#include "services/analytics/TrackingManager.h"
#include "services/store/IAPUlts.h"
#include "support/EngineTest.h"

namespace {

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using namespace ZazeVazeSample::AnalyticID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The game's own managers, in a scene with nothing else.
class ManagersTest : public EngineTest {
 protected:
  ManagersTest() {
    Content() = content::MakeCatalog();
    Content().scenes["Managers"] = content::AddPersistentRoot;
  }

  // Options set before this call take effect here. The default of three seconds gives the services
  // time to get ready; a test that needs them unready passes 0.
  void Launch(double seconds = 3) {
    Restart();
    Start("Managers");
    // The list keeps growing across launches, so a test that compares it more than once must empty
    // it in between.
    RegisterListener(EventID::ShowToast,
                     Unowned([this](Component*, const Args& args) { toasts.push_back(args.Get<std::string>(0)); }));
    Wait(seconds);
  }

  // Gives the lines that contain the text anywhere, in the order written. A file that can't be
  // opened gives an empty list, since the first getline fails.
  std::vector<std::string> Journal(std::string_view holding) const {
    std::ifstream file(DataFolder() + "/analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      if (line.find(holding) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  /// The parameters of each event of that name, as they were written.
  std::vector<std::string> Sent(const std::string& event, const std::string& service = "firebase") const {
    // The quote that closes the event's name is part of the prefix, so asking for "game_end"
    // doesn't also find "game_end_main".
    const std::string start = R"({"service":")" + service + R"(","event":")" + event + R"(","params":)";
    std::vector<std::string> sent = Journal(start);
    // Cuts off the prefix and the last brace, which closes the outer object. A line ending in
    // "params":{"level":5}} leaves {"level":5}. This relies on the prefix standing at the very
    // start of the line.
    for (std::string& line : sent) line = line.substr(start.size(), line.size() - start.size() - 1);
    return sent;
  }

  // One value for each time the property was set, oldest first, so a list such as "false", "true"
  // shows a change between launches.
  std::vector<std::string> Property(const std::string& name) const {
    std::vector<std::string> values = Journal(R"("property":")" + name + '"');
    for (std::string& line : values) line = JsonView::Parse(line, name)["value"].As<std::string>();
    return values;
  }

  // Hub and Player ask for the instance at each use, so no reference to a manager is kept across a
  // Launch.
  static TrackingManager& Hub() { return *TrackingManager::Instance(); }
  static GameData& Player() { return *GameData::Instance(); }

  std::vector<std::string> toasts;
};

using AnalyticsTest = ManagersTest;

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndBecomeOneOfThreeKinds) {
  Launch();
  // The kinds are whole number, fraction and text: a bool arrives as "True" and an enum as its
  // name. The whole 2.0 keeps its decimal point, and 1 << 40 would not survive being cut to 32
  // bits. The event's name loses its blank.
  Hub().TrackFirebaseEvent("a test", {{"level", 5},
                                      {"step", 0.5F},
                                      {"whole", 2.0},
                                      {"claim", true},
                                      {"state", GamePlayState::lose},
                                      {"big", std::int64_t{1} << 40},
                                      {"count", "7"}});
  EXPECT_THAT(Sent("atest"), ElementsAre(R"({"level":5,"step":0.5,"whole":2.0,"claim":"True","state":"lose",)"
                                         R"("big":1099511627776,"count":"7"})"));
}

TEST_F(AnalyticsTest, BuildersSendTheirFixedParametersFirstAndEachToItsOwnService) {
  Launch();
  const EventParams extra{{"more", 1}};
  const auto where = LocationTracking::gameplay;
  // The builders turn their fixed values into text, so 30 is sent as "30", while the 1 in extra
  // stays a number.
  Hub().TrackGameEconomy("coin", 30, GameEconomyState::spend, where, extra);
  Hub().TrackGameSkin("hat", 2, GameItemState::trying, where, extra);
  Hub().TrackGameSkill("purr", GameItemState::unlock, where, extra);
  Hub().TrackUserBehavior(UseBehaviourState::app_quit, where, extra);
  Hub().TrackGamePlay(GamePlayEvent::game_end, 4, GameModeName::main, {{"won", false}});
  Hub().TrackLevelFirstSkip(4, GameModeName::story);
  // With the mode none, the name has no part for it: Lv_Replay_4, against Lv_Skip_story_4 above.
  Hub().TrackLevelFirstReplay(4, GameModeName::none);
  Hub().TrackAfEvent("only here", {{"price", 0.99}});
  Hub().TrackAfEvent("bare name");
  Hub().TrackAfIAPRevenue("coins", "USD", "1.99");

  const std::string end = R"("location":"gameplay","more":1})";
  const std::string sent[][3] = {
      {"firebase", "game_economy", R"({"currency":"coin","value":"30","state":"spend",)" + end},
      {"firebase", "game_skin", R"({"type":"hat","id":"2","state":"trying",)" + end},
      {"firebase", "game_skill", R"({"type":"purr","state":"unlock",)" + end},
      {"firebase", "user_behaviour", R"({"state":"app_quit",)" + end},
      {"firebase", "game_end_main", R"({"level":"4","won":"False"})"},
      {"firebase", "Lv_Skip_story_4", "{}"},
      {"firebase", "Lv_Replay_4", "{}"},
      {"appsflyer", "onlyhere", R"({"price":"0.99"})"},
      {"appsflyer", "barename", "{}"},
      {"appsflyer", "af_purchase", R"({"af_revenue":"1.99","af_currency":"USD","af_content_type":"coins"})"}};
  for (const auto& [service, event, parameters] : sent) {
    EXPECT_THAT(Sent(event, service), ElementsAre(parameters)) << event;
    // Sent looks at one service only. This counts the event over the whole journal, so sending it
    // to a second service as well would fail here.
    EXPECT_THAT(Journal(R"("event":")" + event + '"'), SizeIs(1)) << event;
  }
}

TEST_F(AnalyticsTest, WhatComesBeforeFirebaseIsReadyIsDroppedNotQueued) {
  Launch(0);
  Hub().TrackFirebaseEvent("early");
  Hub().SetUserProperty("early", "yes");
  // Time for Firebase to become ready. Had the two calls been queued, they would be written during
  // this wait.
  Wait(1);
  EXPECT_THAT(Journal("early"), IsEmpty());

  options.services.firebase = host::FirebaseMode::unavailable;
  // The journal still holds the first launch, so the second is compared with this copy and not
  // with an empty list.
  const auto before = Journal(R"("service":"firebase")");
  Launch();
  Hub().TrackFirebaseEvent("lost");
  EXPECT_EQ(Journal(R"("service":"firebase")"), before);
  EXPECT_FALSE(Logged("lost"));
  EXPECT_EQ(TimesLogged("FirebaseAnalytics Inited"), 2);
}

TEST_F(AnalyticsTest, OnlyTheFirstLaunchIsReportedAsOneButEachSetsItsProperties) {
  options.services.deviceId = "my-phone";
  Launch();
  // Set between the launches, so the second one reports "true" where the first reported "false".
  Player().SetIAPUser(1);
  Launch();
  EXPECT_THAT(Sent("ftue1_app_launched"), ElementsAre(R"({"connection":"online"})"));
  EXPECT_THAT(Property("is_iap_user"), ElementsAre("false", "true"));
  EXPECT_THAT(Property("connection"), ElementsAre("online", "online"));
  EXPECT_THAT(Journal("SetUserId"), testing::Each(HasSubstr("my-phone")));
  EXPECT_THAT(Journal(R"("service":"facebook","call":"ActivateApp")"), SizeIs(2));
  EXPECT_NE(Player()._first_launched_time(), DateTime());
}

TEST_F(AnalyticsTest, EachReturnToTheGameSaysWhereThePlayerWas) {
  Content().scenes["GamePlay"] = [](Node& scene) { scene.AddChild("Screen").Add<ScreenAnalytics>(ScreenID::gameplay); };
  Launch();
  // Losing focus writes no event; each gain writes one. The later gains come without a loss before
  // them and still count, which brings count_back to 3.
  SetFocus(false);
  SetFocus(true);
  Start("GamePlay");
  // The player is at level 1. With an empty list the level is "easy", and once the list holds 1 it
  // is "hard". On the loading screen, before this, the difficulty is "unknow".
  GameConfig::Instance()->LevelHard = {};
  SetFocus(true);
  GameConfig::Instance()->LevelHard = {1};
  Device().SetOnline(false);
  SetFocus(true);
  EXPECT_THAT(Sent("game_back"), ElementsAre(R"({"level":1,"screen_name":"loading","play_mode":"main",)"
                                             R"("difficulty":"unknow","count_back":1,"connection_type":"online"})",
                                             HasSubstr(R"("gameplay","play_mode":"main","difficulty":"easy")"),
                                             HasSubstr(R"("hard","count_back":3,"connection_type":"offline")")));
}

TEST_F(AnalyticsTest, TrackersReportEveryShowingAndEveryUse) {
  Launch();
  // Two trackers share the node. The one without a button reports the screen each time it is
  // shown, the one with a button reports each click or toggle. Two showings must give two reaches
  // and not four.
  Node& screen = Build([](Node& root) {
    root.Add<ScreenAnalytics>(ScreenID::setting);
    root.Add<ScreenAnalytics>(ScreenID::setting, ButtonID::music);
    root.Add<Button>();
    root.Add<Toggle>();
  });
  Step();
  screen.SetActive(false);
  screen.SetActive(true);
  Step();
  screen.Get<Button>()->onClick.Emit();
  screen.Get<Toggle>()->SetIsOn(!screen.Get<Toggle>()->IsOn());

  const char *reach = R"({"screen_name":"setting"})", *use = R"({"popup_name":"setting","action":"music"})";
  EXPECT_THAT(Sent("screen_reach"), ElementsAre(reach, reach));
  EXPECT_THAT(Sent("client_popup"), ElementsAre(use, use));
}

TEST_F(AnalyticsTest, NoKeyOrTokenIsWrittenDown) {
  Launch(5);
  // Makes sure that the token has been handed over by now; otherwise its absence from the journal
  // would prove nothing.
  ASSERT_THAT(Journal("SetUninstallToken"), SizeIs(1));
  const ZazeVazeSettings& settings = ZazeVazeSettings::Instance();
  for (const std::string& secret :
       {settings.afDevKey, settings.applovinSDKKey, API::Instance()->FirebaseMessagingToken()}) {
    // An empty text is found in every line, so searching for one would say nothing about the
    // secret.
    ASSERT_THAT(secret, Not(IsEmpty()));
    EXPECT_THAT(Journal(secret), IsEmpty());
    EXPECT_FALSE(Logged(secret)) << secret;
  }
}

// Adds purchases to the fixture and measures them as the difference in the player's goods before
// and after.
class StoreTest : public ManagersTest {
 protected:
  // The defaulted comparison lets EXPECT_EQ compare whole stocks, and GoogleTest finds PrintTo by
  // its name to describe a mismatch.
  struct Stock {
    int coins = 0, erasers = 0, hints = 0;
    bool operator==(const Stock&) const = default;
    friend void PrintTo(const Stock& stock, std::ostream* out) {
      *out << stock.coins << " coins, " << stock.erasers << " erasers, " << stock.hints << " hints";
    }
  };

  static IAPManager& Shop() { return *IAPManager::Instance(); }
  static bool OverlayIsUp() { return API::Instance()->loadingObj->IsActiveInScene(); }

  // Without an argument this gives the player's totals, which can be passed back later as the
  // starting point. From 1600 coins to 5600 gives 4000.
  static Stock GainedSince(Stock before = {0, 0, 0}) {
    return {Player().Coin() - before.coins, Player().DictBoosterData()[ItemResourceType::Erase].amount - before.erasers,
            Player().DictBoosterData()[ItemResourceType::Hint].amount - before.hints};
  }

  // Takes the product's name in the catalogue, such as "Coin1000", not its id in the store,
  // "coin_1000". If no button with the answer's name has appeared after the wait, nothing is
  // tapped.
  void Buy(std::string_view product, std::string_view answer = "Buy") {
    Shop().BuyProductID(product, "shop");
    Wait(0.6);
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
      // A tap may destroy buttons found earlier, so each reference is tested before use.
      if (button && button->GetNode().Name() == answer) Tap(button->GetNode());
    }
    Step();
  }
};

TEST_F(StoreTest, EveryProductGivesItsContentsForGood) {
  const struct {
    const char* name;
    Stock stock;
    int unlimitedSeconds = 0;
    bool removesAds = false;
  } products[] = {
      {"RemoveAds", {}, 0, true},
      {"RemoveAdsBundle", {1600, 4, 4}, 0, true},
      {"Beginner", {4000, 10, 10}, 7200},
      {"Great", {4000, 5, 5}, 1800},
      {"Epic", {5000, 10, 10}, 1800},
      {"GiantPack", {11000, 15, 15}, 3600},
      {"MegaPack", {24000, 20, 20}, 7200},
      {"ChampionBundlePack", {50000, 100, 100}, 180000},
      {"GodBundlePack", {100000, 150, 150}, 360000},
      {"Coin1000", {2000}},
      {"Coin2600", {5200}},
      {"Coin5500", {11000}},
      {"Coin12000", {24000}},
      {"Coin25000", {50000}},
      {"Coin65000", {130000}},
      {"Coin125000", {250000}},
  };
  Launch();
  for (const auto& product : products) {
    SCOPED_TRACE(product.name);
    // Cleared for each product, or the ads removed by the first one would count for those after
    // it.
    Player().SetRemoveAds(false);
    const Stock before = GainedSince();
    // Unlimited time is added to an end that still lies ahead, otherwise to the present. When
    // Great follows Beginner, its 1800 seconds start where Beginner's 7200 end.
    const DateTime unlimitedUntil = std::max(Player().TimeEndUnlimitedHeart(), DateTime::Now());
    Buy(product.name);
    EXPECT_FALSE(OverlayIsUp());

    // Checking after a restart shows that the contents were saved and not just held in memory.
    Launch();
    EXPECT_EQ(GainedSince(before), product.stock);
    EXPECT_EQ(API::Instance()->IsRemoveAds(), product.removesAds);
    // For a product without unlimited time the stored end may already have passed. The maximum
    // then makes the extension zero instead of negative.
    const TimeSpan extension = std::max(Player().TimeEndUnlimitedHeart(), unlimitedUntil) - unlimitedUntil;
    EXPECT_NEAR(extension.TotalSeconds(), product.unlimitedSeconds, 1);
    EXPECT_EQ(Player().DictIAP()[Shop().FindProduct(product.name)->key].quantity, 1);
  }
  // One for each of the sixteen products, counted across all the restarts.
  EXPECT_EQ(Player().IAPUser(), 16);
}

TEST_F(StoreTest, APurchaseIsCountedAndReported) {
  Launch();
  EXPECT_EQ(Shop().GetProducePriceFromStore("Coin1000"), "$0.99");
  Buy("Coin1000");
  // The click must be written before the revenue, and no other line may mention the product's id.
  EXPECT_THAT(Journal("coin_1000"), ElementsAre(HasSubstr("iap_click"), HasSubstr("iap_revenue_sdk")));
  EXPECT_THAT(Sent("iap_click"), ElementsAre(R"({"placement":"shop","product_id":"coin_1000","level":1})"));
  // Other earnings may stand in the journal too, so this one is searched for and must occur
  // exactly once.
  EXPECT_THAT(Sent("earn_resource"),
              testing::Contains(R"({"item_id":"Coin","value":2000,"source":"shop_popup","reason":"buy"})").Times(1));
  EXPECT_THAT(
      Sent("iap_revenue_sdk"),
      ElementsAre(R"({"product_id":"coin_1000","source":"shop_popup","value":0.99,"level":1,"currency":"USD"})"));
  EXPECT_THAT(toasts, ElementsAre("Successful purchase"));
  EXPECT_EQ(Player().CoinFake, Player().Coin());

  // The same product can be bought again: its quantity rises to 2 instead of the purchase being
  // refused.
  Buy("Coin1000");
  EXPECT_THAT(Property("iap_count"), ElementsAre("1", "2"));
  EXPECT_EQ(Player().DictIAP()[IAPUlts::Coin1000()->key].quantity, 2);
}

TEST_F(StoreTest, TheStoreStillOwesAPurchaseUntilAllOfItIsGranted) {
  Launch();
  // Loads the ledger afresh on each call, so it shows what the store has recorded at that moment.
  const auto owed = [] { return host::StoreLedger::Load().unfinished.size(); };
  std::vector<std::size_t> owedWhenGranted;
  // Looks at the ledger in the middle of the purchase, when success is announced. One purchase is
  // still unfinished then and none afterwards, so a game that ended in between would not lose it.
  RegisterListener(EventID::ShowToast, Unowned([&] { owedWhenGranted.push_back(owed()); }));
  Buy("Epic");
  EXPECT_THAT(owedWhenGranted, ElementsAre(1));
  EXPECT_EQ(owed(), 0U);
}

TEST_F(StoreTest, APurchaseThatFailsGivesNothingAndLeavesNothingBehind) {
  using enum host::StoreMode;
  const struct {
    host::StoreMode mode;
    const char *product, *answer;
    std::vector<std::string> toasts;
  } cases[] = {
      {ok, "Epic", "Cancel", {}},
      {decline, "Epic", "Buy", {"Failed to purchase"}},
      {unavailable, "Epic", "Buy", {}},
      {ok, "Catnip", "Buy", {}},
  };
  for (const auto& attempt : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", NameOf(attempt.mode), attempt.product, attempt.answer));
    options.services.store = attempt.mode;
    Launch();
    const Stock before = GainedSince();
    Buy(attempt.product, attempt.answer);
    // Empties the list while comparing, so the next case sees only its own toasts.
    EXPECT_EQ(std::exchange(toasts, {}), attempt.toasts);
    EXPECT_FALSE(OverlayIsUp());
    // A failed purchase must not leave the game's time stopped or slowed.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GainedSince(before), Stock());
    EXPECT_EQ(Player().IAPUser(), 0);
  }
  EXPECT_EQ(Shop().GetProducePriceFromStore("Catnip"), "");
}

TEST_F(StoreTest, BuyingFromAStoreThatWasDownTriesToConnectAgain) {
  options.services.store = host::StoreMode::unavailable;
  Launch();
  EXPECT_EQ(Shop().GetProducePriceFromStore("Epic"), "");
  StandIns().settings.store = host::StoreMode::ok;
  // This try still fails for the player, although the store is back: it only sets off the new
  // connection.
  Shop().BuyProductID("Epic", "shop");
  EXPECT_EQ(API::Instance()->loadingInfoText->Text(), "Connecting failed!");
  Wait(0.6);
  EXPECT_FALSE(OverlayIsUp());

  Device().SetOnline(false);
  Buy("Epic");
  // One and not two: the first try bought nothing, and the second succeeds even with the device
  // offline.
  EXPECT_EQ(Player().IAPUser(), 1);
}

TEST_F(StoreTest, RestoringRemovesTheAdsAgainButPaysOutOnlyOnce) {
  Launch();
  Buy("RemoveAdsBundle");
  const Stock bought = GainedSince();
  // Takes the effect away while the record of the purchase stays, so that a restore has something
  // to bring back.
  Player().SetRemoveAds(false);
  toasts.clear();

  // The bundle is already owned, so a second purchase is refused.
  Buy("RemoveAdsBundle");
  EXPECT_THAT(std::exchange(toasts, {}), ElementsAre("Failed to purchase"));
  Shop().RestorePurchases();
  Step();
  EXPECT_TRUE(Logged("Not supported on this platform. Current = Android"));

  Device().Info().family = platform::Family::Apple;
  // On this platform restoring is supported, but with the store down it neither shows a toast nor
  // changes anything.
  StandIns().settings.store = host::StoreMode::unavailable;
  Shop().RestorePurchases();
  Step();
  EXPECT_THAT(toasts, IsEmpty());
  EXPECT_FALSE(API::Instance()->IsRemoveAds());

  StandIns().settings.store = host::StoreMode::ok;
  Shop().RestorePurchases();
  Step();
  EXPECT_THAT(toasts, testing::Contains("Restore Purchases Succesful"));
  EXPECT_TRUE(API::Instance()->IsRemoveAds());
  // The ads are gone again, yet no coins or boosters were added, because the player's record shows
  // the bundle as paid out.
  EXPECT_EQ(GainedSince(bought), Stock());

  // As after a new installation.
  Player().SetDictIAP({});
  // With the record emptied, the same restore pays out 1600 coins and 4 of each booster.
  Shop().RestorePurchases();
  Step();
  EXPECT_EQ(GainedSince(bought), (Stock{1600, 4, 4}));
}

TEST_F(StoreTest, APurchaseOfAnUnknownProductWaitsForACatalogueThatKnowsIt) {
  Launch();
  const Stock before = GainedSince();
  Shop().BuyProductID("Coin1000", "shop");
  // Emptied while the sheet is open, so the payment arrives for a product that can't be looked up.
  // Buy can't be used here, since it starts and answers a purchase in one go.
  Shop().products.clear();
  Wait(0.6);
  Tap(*Scenes::Persistent().Find("PurchaseSheet/Sheet/Panel/Footer/Buy"));
  Step();
  EXPECT_EQ(GainedSince(before), Stock());
  // The payment counts at once, although nothing has been granted for it yet.
  EXPECT_EQ(Player().IAPUser(), 1);
  EXPECT_FALSE(OverlayIsUp());

  // The new launch fills the catalogue again, and the waiting purchase is then granted: 2000 coins
  // and no boosters.
  Launch();
  EXPECT_EQ(GainedSince(before), Stock{2000});
}

}  // namespace
