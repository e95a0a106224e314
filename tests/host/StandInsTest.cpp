#include "host/standins/StandIns.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "content/standins/StandInCards.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace {

using host::ServicesFile;
using platform::AdFormat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using enum platform::AdEvent::Kind;

// An empty object is enough: what is left out means no device id, online, and ads that fill. The
// second text sets other values, so a member that was not read would show.
TEST(ServicesFile, ReadsEveryMemberAndNeedsNone) {
  const auto plain = JsonView::Parse("{}", "file").As<ServicesFile>();
  EXPECT_TRUE(!plain.deviceId && plain.online && plain.ads == host::AdsMode::fill);

  const auto full = JsonView::Parse(R"({"device": {"id": "abc", "online": false}, "ads": "fail_to_show",
      "store": "decline", "firebase": "fetch_fails", "remoteConfig": {"start_show_inter": "3"}})",
                                    "file")
                        .As<ServicesFile>();
  EXPECT_EQ(full.deviceId, "abc");
  EXPECT_FALSE(full.online);
  EXPECT_EQ(full.ads, host::AdsMode::fail_to_show);
  EXPECT_EQ(full.store, host::StoreMode::decline);
  EXPECT_EQ(full.firebase, host::FirebaseMode::fetch_fails);
  EXPECT_THAT(full.remoteConfig, ElementsAre(std::pair("start_show_inter", "3")));
}

// The message must contain the dotted path of the offending member. A misspelt name is an error
// and not ignored, and a text that is no object, or breaks off, is reported under the file's name.
TEST(ServicesFile, AMalformedOneNamesTheMember) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"ads": "sometimes"})", "ads"},
      {R"({"store": 1})", "store"},
      {R"({"firebse": "ok"})", "firebse"},
      {R"({"device": []})", "device"},
      {R"({"device": {"id": ""}})", "device.id"},
      {R"({"device": {"online": "no"}})", "device.online"},
      {R"({"remoteConfig": {"ApiInfor": {}}})", "remoteConfig.ApiInfor"},
      {"[]", "services.json"},
      {"{", "services.json"},
  };
  const TemporaryFolder folder;
  const std::string path = folder.Path() + "/services.json";
  for (const auto& [text, member] : cases) {
    // The temporary stream truncates the file and closes at the end of the statement, so each load
    // sees just this case's text.
    std::ofstream(path) << text;
    EXPECT_THAT([&] { ServicesFile::Load(path); }, ThrowsMessage<DataError>(HasSubstr(member))) << text;
  }
  EXPECT_THROW(ServicesFile::Load(path + ".missing"), DataError);
  EXPECT_THROW(ServicesFile::Load(folder.Path()), DataError);
  // This file never ends, so loading must give up by itself instead of reading to the end.
  EXPECT_THROW(ServicesFile::Load("/dev/zero"), DataError);
}

class StandInsTest : public EngineTest {
 protected:
  // Runs before the test's body, so the cards are registered before any ad or purchase is asked
  // for.
  StandInsTest() { content::RegisterStandInCards(Content()); }

  platform::AdMediation& Ads() { return StandIns().ads; }
  platform::Store& Store() { return StandIns().store; }

  void StartAds(AdFormat format) {
    // The listener is added before the ads start, so that no event is missed.
    Ads().AddAdListener(format, [this](const platform::AdEvent& event) { events.push_back(event.kind); });
    Ads().Initialize();
    Step();
  }

  void LoadAndShow(AdFormat format) {
    // The load is reported only after a step. Showing sooner would find nothing loaded and end in
    // DisplayFailed.
    Ads().Load(format, "unit");
    Step();
    Ads().Show(format, "unit");
    Step();
  }

  void OpenStore() {
    // Failures to open the store and failures to buy land in the same list, so an empty list rules
    // out both.
    Store().Initialize({{kCoins}, {kNoAds, platform::ProductType::NonConsumable}},
                       {[] {}, [this](const std::string& reason) { failures.push_back(reason); },
                        [this](const platform::Purchase& purchase) { purchases.push_back(purchase); },
                        [this](const platform::PurchaseFailure& failure) { failures.push_back(failure.reason); }});
    Step();
  }

  void Buy(const std::string& id) {
    Store().Buy(id);
    // Asking to buy only brings up the store's dialog. The wait lets it settle before its button
    // is tapped.
    Wait(0.5);
    PressButton("Buy");
  }

  void PressButton(std::string_view name) {
    for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
      if (button->GetNode().Name() != name) continue;
      Tap(button->GetNode());
      // Returns at once, because the tap may have destroyed the buttons this loop goes through.
      return Step();
    }
    ADD_FAILURE() << "There is no button named " << name;
  }

  static constexpr char kCoins[] = "test.cushionclub.coin_1000", kNoAds[] = "test.cushionclub.remove_ads";

  std::vector<platform::AdEvent::Kind> events;
  std::vector<platform::Purchase> purchases;
  std::vector<std::string> failures;
};

TEST_F(StandInsTest, ARewardTakesThreeRealSecondsThatTheBackKeyCannotCutShort) {
  StartAds(AdFormat::Rewarded);
  LoadAndShow(AdFormat::Rewarded);
  // Game time stands still from here, so the reward can only come from real seconds. At 2.8 it is
  // not yet earned and the back key has done nothing; at 3.2 it is, and the same key closes the
  // ad.
  Time::SetScale(0);
  Back();
  Wait(2.8);
  EXPECT_THAT(events, ElementsAre(Loaded, Displayed, RevenuePaid));
  Wait(0.4);
  Back();
  Step();
  EXPECT_THAT(events, ElementsAre(Loaded, Displayed, RevenuePaid, Rewarded, Hidden));
  EXPECT_THAT(Scenes::Persistent().Children(), IsEmpty());
  // An ad is used up by being shown, and the next one needs a load of its own.
  EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded, "unit"));
}

TEST_F(StandInsTest, AnAdLeftEarlyNeverRewards) {
  StartAds(AdFormat::Rewarded);
  LoadAndShow(AdFormat::Rewarded);
  PressButton("Close");
  // Waits past the three seconds, so that a reward still under way would show up.
  Wait(4);
  EXPECT_THAT(events, ElementsAre(Loaded, Displayed, RevenuePaid, Hidden));
}

TEST_F(StandInsTest, AdsFailOnRequestAndNeverInsideTheCall) {
  StartAds(AdFormat::Interstitial);
  StandIns().settings.ads = host::AdsMode::no_fill;
  Ads().Load(AdFormat::Interstitial, "unit");
  Ads().Show(AdFormat::Interstitial, "unit");
  // Both requests have already failed, but a listener must not be called from within Load or Show.
  // The two failures arrive with the next step.
  EXPECT_THAT(events, IsEmpty());
  Step();

  StandIns().settings.ads = host::AdsMode::fail_to_show;
  LoadAndShow(AdFormat::Interstitial);
  EXPECT_THAT(events, ElementsAre(LoadFailed, DisplayFailed, Loaded, DisplayFailed));
  EXPECT_THAT(Scenes::Persistent().Children(), IsEmpty());
}

TEST_F(StandInsTest, ABannerShowsOnlyWhileItIsBothLoadedAndWanted) {
  StartAds(AdFormat::Banner);
  Ads().CreateView(AdFormat::Banner, "unit", platform::AdViewPosition::BottomCenter);
  Ads().SetViewVisible("unit", true);
  // The banner is wanted but not loaded yet, so nothing may be on the screen.
  EXPECT_FALSE(Scenes::Find<Label>());
  Step(2);
  EXPECT_NEAR(ScreenPoint(Scenes::Find<Label>()->GetNode()).y, 70, 1);

  Ads().MoveView("unit", platform::AdViewPosition::TopCenter);
  // Heights count up from the bottom of a screen 2340 high. The move takes effect without a step
  // and, like hiding, reports no event.
  EXPECT_NEAR(ScreenPoint(Scenes::Find<Label>()->GetNode()).y, 2340 - 70, 1);
  Ads().SetViewVisible("unit", false);
  Step();
  EXPECT_FALSE(Scenes::Find<Label>());
  EXPECT_THAT(events, ElementsAre(Loaded, RevenuePaid));
}

TEST_F(StandInsTest, APurchaseIsDeliveredAtEveryStartUntilItIsFinished) {
  OpenStore();
  Buy(kCoins);
  Restart();
  OpenStore();
  // One purchase, delivered twice: when it was bought and again at the second start, with the same
  // transaction id. Once finished, it is not delivered at the third start and the count stays at
  // 2.
  ASSERT_EQ(purchases.size(), 2U);
  EXPECT_EQ(purchases[1].transactionId, purchases[0].transactionId);
  EXPECT_EQ(purchases[1].product.priceText, "$0.99");

  Store().Finish(purchases[1].transactionId);
  Restart();
  OpenStore();
  EXPECT_EQ(purchases.size(), 2U);
}

TEST_F(StandInsTest, TheStoreSellsNothingThatItCannotRecord) {
  OpenStore();
  // The next write fails, so the purchase cannot be recorded and must be reported as declined, not
  // delivered.
  Device().files.FailAt(1, host::FaultyFiles::Fault::FullDisk);
  Buy(kNoAds);
  EXPECT_THAT(purchases, IsEmpty());
  EXPECT_THAT(failures, ElementsAre("PaymentDeclined"));

  Device().files.Mend();
  // The text breaks off and its member has the wrong type. The store must start afresh from it and
  // still be able to sell.
  std::ofstream(DataFolder() + "/store.json") << R"({"owned": 5)";
  Restart();
  OpenStore();
  Buy(kNoAds);
  EXPECT_EQ(purchases.size(), 1U);
}

TEST_F(StandInsTest, TheJournalStaysBoundedAndSurvivesBrokenText) {
  // Thirty events of 100,000 characters are about three times the limit of 1,048,576 bytes, so old
  // ones must go. Each remaining line has to parse by itself, although the text holds a line break
  // and a byte that is not UTF-8.
  for (int i = 0; i < 30; ++i) StandIns().firebase.LogEvent("long", {{"text", std::string(100'000, 'x') + "\xFF\n"}});
  EXPECT_LE(std::filesystem::file_size(DataFolder() + "/analytics.jsonl"), 1U << 20);

  std::ifstream file(DataFolder() + "/analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    EXPECT_EQ(JsonView::Parse(line, "line")["event"].As<std::string>(), "long");
  }
}

}  // namespace
