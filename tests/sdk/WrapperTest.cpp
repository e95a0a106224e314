#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "content/standins/StandInCards.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "host/standins/StandIns.h"
#include "sdk/PavoSDK.h"
#include "sdk/base/PVSDKConfigObject.h"
#include "sdk/base/PVSDKSingleton.h"
#include "sdk/track/PVSDKTrackManager.h"
#include "support/EngineTest.h"

namespace {

using namespace testing;
using platform::AdFormat;
using platform::AdViewPosition;
using Kind = platform::AdEvent::Kind;
using enum platform::AdFormat;

class Wrapper : public EngineTest {
 protected:
  Wrapper() { content::RegisterStandInCards(Content()); }

  static PavoSDK& Sdk() { return PavoSDK::SharedIntance(); }
  static PavoSDKDelegate& Delegate() { return *Sdk().pavoSDKDelegate; }
  // Overwrites the shared configuration in place. It has to run before StartSdk, because the start
  // decides from it which trackers come up.
  static void Configure(std::string_view text) { *PVSDKConfigObject::_pavoConfig = PVSDKConfigObject::FromText(text); }

  // Three frames are enough for the start: the first brings the initialization event and the
  // second the messaging token.
  void StartSdk() {
    Sdk().InitSDK();
    Step(3);
  }

  // Returns the whole journal written so far, one JSON object to a line, start-up lines included.
  // Tests therefore compare an ending, a substring or the part after a remembered size.
  std::string Journal() const { return ReadWholeFile(DataFolder() + "/analytics.jsonl"); }
  // Empty when no card is in the scene, which the tests read as "nothing is shown".
  static ::Ref<host::Card> ShownCard() { return Scenes::Find<host::Card>(); }
};

// Handlers sit on all slots at once while the causes are fired in turn. Expecting a list of
// exactly one name catches a silent slot, a doubled event and an event delivered to the wrong
// slot.
TEST_F(Wrapper, EachSlotHearsItsOwnEventAndNoOther) {
  std::vector<std::string> heard;
  struct Case {
    const char* slot;
    std::function<void()> listen, cause;
  };
  // Builds a cause to be fired later. The inner lambda copies format and kind, because both
  // parameters are gone by the time the loop below calls it.
  const auto ad = [this](AdFormat format, Kind kind) {
    return [this, format, kind] { StandIns().ads.Report(format, "unit", kind); };
  };
// Fills the first two members of a Case from one token: the slot's name as text, and a lambda that
// registers a handler appending the same name. Since both come from Event, the expected name
// cannot drift from the setter being tested.
#define SLOT(Event) #Event, [&] { Delegate().On##Event(Unowned([&] { heard.emplace_back(#Event); })); }
  const Case cases[] = {
      {SLOT(SDKInitializationEvent), nullptr},
      {SLOT(FCMTokenReceivedEvent), nullptr},
      {SLOT(FCMMessageReceivedEvent), [this] { StandIns().firebase.Push({}); }},
      {SLOT(BannerAdLoadedEvent), ad(Banner, Kind::Loaded)},
      {SLOT(BannerAdLoadFailedEvent), ad(Banner, Kind::LoadFailed)},
      {SLOT(BannerAdClickedEvent), ad(Banner, Kind::Clicked)},
      {SLOT(BannerAdRevenuePaidEvent), ad(Banner, Kind::RevenuePaid)},
      {SLOT(BannerAdExpandedEvent), ad(Banner, Kind::Expanded)},
      {SLOT(BannerAdCollapsedEvent), ad(Banner, Kind::Collapsed)},
      {SLOT(InterstitialLoadedEvent), ad(Interstitial, Kind::Loaded)},
      {SLOT(InterstitialLoadFailedEvent), ad(Interstitial, Kind::LoadFailed)},
      {SLOT(InterstitialDisplayedEvent), ad(Interstitial, Kind::Displayed)},
      {SLOT(InterstitialClickedEvent), ad(Interstitial, Kind::Clicked)},
      {SLOT(InterstitialAdRevenuePaidEvent), ad(Interstitial, Kind::RevenuePaid)},
      {SLOT(InterstitialHiddenEvent), ad(Interstitial, Kind::Hidden)},
      {SLOT(InterstitialAdFailedToDisplayEvent), ad(Interstitial, Kind::DisplayFailed)},
      {SLOT(RewardedAdLoadedEvent), ad(Rewarded, Kind::Loaded)},
      {SLOT(RewardedAdLoadFailedEvent), ad(Rewarded, Kind::LoadFailed)},
      {SLOT(RewardedAdDisplayedEvent), ad(Rewarded, Kind::Displayed)},
      {SLOT(RewardedAdClickedEvent), ad(Rewarded, Kind::Clicked)},
      {SLOT(RewardedAdRevenuePaidEvent), ad(Rewarded, Kind::RevenuePaid)},
      {SLOT(RewardedAdHiddenEvent), ad(Rewarded, Kind::Hidden)},
      {SLOT(RewardedAdFailedToDisplayEvent), ad(Rewarded, Kind::DisplayFailed)},
      {SLOT(RewardedAdReceivedRewardEvent), ad(Rewarded, Kind::Rewarded)},
  };
#undef SLOT
  // Compares sizes as a way of counting: 24 rows must equal the number of Callback<> slots that
  // fit into the delegate. A slot added without a row stops the build. This works as long as the
  // delegate holds nothing but Callback<> members.
  static_assert(sizeof(PavoSDKDelegate) == sizeof cases / sizeof(Case) * sizeof(Callback<>), "A slot has no case");

  // Registration has to come after InitSDK, which drops handlers set earlier, but before the first
  // frame, which already delivers the initialization event.
  Sdk().InitSDK();
  for (const Case& each : cases) each.listen();
  // The first two come of the start itself, a frame apart.
  for (const Case& each : cases) {
    heard.clear();
    if (each.cause) each.cause();
    Step();
    EXPECT_THAT(heard, ElementsAre(each.slot));

    // The managers listen from their first call on, and a second banner must not double the events.
    Sdk().CreateBanner("one", {}, AdViewPosition::TopCenter);
    Sdk().DestroyBanner("one");
    Sdk().HasInterstitial("unit");
    Sdk().HasRewardedAd("unit");
    // The two start events have no cause and skip these frames. Stepping further after the first
    // would deliver the second one early, and the next clear() would wipe it out.
    if (each.cause) Step(4);  // Any reload ends.
  }
}

// Three rules in one run: InitSDK discards the handler set before it, a second registration
// replaces the first instead of joining it, and the repeated InitSDK inside StartSdk neither logs
// again nor loses the handler.
TEST_F(Wrapper, ItStartsOnceAndKeepsOnlyTheLastHandlerSetAfterThat) {
  std::string heard;
  Delegate().OnFCMTokenReceivedEvent(Unowned([&] { heard += "too early"; }));
  Sdk().InitSDK();
  Delegate().OnSDKInitializationEvent(Unowned([&] { heard += "replaced"; }));
  Delegate().OnSDKInitializationEvent(Unowned([&] { heard += "ready"; }));
  // Sent before the first frame after InitSDK. The event is dropped, not queued for the trackers
  // that start later.
  Sdk().TrackEvent("before_consent", {});
  StartSdk();
  EXPECT_EQ(heard, "ready");
  EXPECT_EQ(TimesLogged("Pavo SDK Init"), 1);
  EXPECT_THAT(Journal(), Not(HasSubstr("before_consent")));
}

TEST_F(Wrapper, WhatTheConfigurationLacksIsNotStarted) {
  struct Case {
    const char *config, *logged;
    // How many "TrackEvent: nap" lines the two tracking calls below produce together.
    int trackers;
  };
  // Row by row: an ad key alone leaves one tracker; adding a Facebook id makes two, even though
  // the iOS section is a number and fails to read; an AppsFlyer key without the ad key starts no
  // tracker; JSON that breaks off is logged and starts none either.
  const Case cases[] = {
      {R"({"android": {"applovin_configs": {"sdk_key": "secret"}}})", "sdk_key", 1},
      {R"({"ios": 1, "android": {"applovin_configs": {"sdk_key": "secret"}, "facebook_configs": {"app_id": "f"}}})",
       "Exception read iOS json: pavo-services: ios", 2},
      {R"({"android": {"appsflyer_configs": {"dev_key": "secret"}}})", "your FirebaseApp,: Available", 0},
      {R"({"android": {"applovin_configs": {"sdk_key": "secret)", "Exception read Android json: ", 0},
  };
  for (const auto& [config, logged, trackers] : cases) {
    Restart();
    // The log may already hold such lines from the cases before, so the counts are compared as
    // differences.
    const int before = TimesLogged(logged), eventsBefore = TimesLogged("TrackEvent: nap");
    Configure(config);
    StartSdk();
    Sdk().TrackEvent("nap", {});
    Sdk().TrackEventOnlyAppsflyer("nap", {});
    EXPECT_EQ(TimesLogged(logged) - before, 1) << config;
    EXPECT_EQ(TimesLogged("TrackEvent: nap") - eventsBefore, trackers) << config;
  }
  // Covers the broken JSON too: the logged parse error must not quote the text it failed on.
  EXPECT_FALSE(Logged("secret"));

  // A missing resource gives a default configuration and a logged error, so the caller gets an
  // object to read rather than an exception.
  EXPECT_EQ(PVSDKConfigObject::FromResource("nowhere").android.android.applovin_configs.sdk_key, "");
  EXPECT_TRUE(Logged("error: Không tìm thấy file: nowhere"));
}

TEST_F(Wrapper, WithoutFirebaseOnlyItsOwnEventsAreLost) {
  StandIns().settings.firebase = host::FirebaseMode::unavailable;
  StartSdk();
  Sdk().TrackEvent("nap", {});
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: Unavailable"));
  EXPECT_FALSE(Logged("PVSDKFirebaseTrackManager"));
  // The event goes to three services when Firebase is up. AppsFlyer and Facebook still log it
  // here, hence two.
  EXPECT_EQ(TimesLogged("TrackEvent: nap"), 2);
}

TEST_F(Wrapper, PurchasesAndAdRevenueReachEachServiceInItsOwnTerms) {
  StartSdk();
  // The three value types show the conversions: the flag turns into the text "True" for each
  // service, while the numbers stay numbers for Firebase and Facebook and become text for
  // AppsFlyer, as in "0.5" and "9". 0.5 and 0.25 are exact in binary, so their printed form has no
  // stray digits.
  Sdk().TrackPurchase({{"price", 0.5F}, {"coins", std::int64_t{9}}, {"first", true}});
  const PVSDKParams extras{{"unit", "u"}};
  Sdk().TrackAdRevenueForFirebase(extras);
  Sdk().TrackAdRevenueForAppsflyer(extras, "net", platform::MediationNetwork::ApplovinMax, "USD", 0.25);
  Sdk().TrackAdRevenueForFacebook(extras, 0.25);
  EXPECT_THAT(Journal(), EndsWith(R"(
{"service":"firebase","event":"purchase","params":{"price":0.5,"coins":9,"first":"True"}}
{"service":"appsflyer","event":"af_purchase","params":{"price":"0.5","coins":"9","first":"True"}}
{"service":"facebook","event":"fb_mobile_purchase","params":{"price":0.5,"coins":9,"first":"True"}}
{"service":"firebase","event":"ad_impression","params":{"unit":"u"}}
{"service":"appsflyer","event":"ad_revenue","params":{"monetization_network":"net",)"
                                  R"("mediation_network":"ApplovinMax","currency":"USD","revenue":0.25,"unit":"u"}}
{"service":"facebook","event":"AdImpression","params":{"unit":"u","value_to_sum":0.25}}
)"));
  EXPECT_TRUE(Logged("TrackAdRevenue : monetization:net | mediation: ApplovinMax | currency: USD | revenue: 0.25"));
  EXPECT_TRUE(Logged("TrackEvent: AdImpression | params: unit: u | revenue: 0.25"));
}

// One flag sets all three fields: a plain start writes 0, 0, 0 and InitTrack(true) writes 1, 1, 1.
// The second half calls InitTrack directly after Restart, so that the trackers start with consent
// given.
TEST_F(Wrapper, OnlyAPlayerWhoConsentedIsReportedAsUnderTheGdpr) {
  StartSdk();
  EXPECT_THAT(Journal(), HasSubstr(R"({"subjectToGdpr":0,"dataUsage":0,"adsPersonalization":0})"));
  Restart();
  PVSDKTrackManager::SharedIntance().InitTrack(true);
  EXPECT_THAT(Journal(), HasSubstr(R"({"subjectToGdpr":1,"dataUsage":1,"adsPersonalization":1})"));
}

TEST_F(Wrapper, TheConsentFlowOpensOnRequestAndStartsNothingAgain) {
  StartSdk();
  const std::string before = Journal();
  Sdk().LoadAndShowCMPFlow();
  Wait(1);
  EXPECT_EQ(ShownCard()->Part("Title").GetInChildren<Label>()->Text(), "Test consent");
  Tap(ShownCard()->Part("Close"));
  Wait(1);
  EXPECT_FALSE(ShownCard());
  // Comparing the entire journal shows that neither opening nor closing the flow wrote a line,
  // such as a second start would.
  EXPECT_EQ(Journal(), before);
}

TEST_F(Wrapper, OnlyAppsflyerIsStoppedAndGivenTheUsersId) {
  StartSdk();
  PVSDKTrackManager& track = PVSDKTrackManager::SharedIntance();
  const std::size_t before = Journal().size();
  // Three managers are given the id, yet one line is expected below, from AppsFlyer. StopTrack
  // likewise silences AppsFlyer alone, so "nap" still reaches the other two.
  track.firebaseManager->SaveUserId("miso");
  track.appsflyerManager->SaveUserId("miso");
  track.facebookManager->SaveUserId("miso");
  track.StopTrack();
  Sdk().TrackEvent("nap", {});
  track.StartTrack();
  Sdk().TrackEventOnlyAppsflyer("purr", {});
  Sdk().TrackEventOnlyFacebook("yawn", {});
  // Steps back one character to the newline that ends the previous entry, matching the newline
  // that opens the raw string. The start must have written something: with a size of 0 the
  // subtraction would wrap around and substr would throw.
  EXPECT_EQ(Journal().substr(before - 1), R"(
{"service":"appsflyer","call":"SetCustomerUserId","params":{"id":"miso"}}
{"service":"appsflyer","call":"Stop","params":{}}
{"service":"firebase","event":"nap","params":{}}
{"service":"facebook","event":"nap","params":{}}
{"service":"appsflyer","call":"Start","params":{}}
{"service":"appsflyer","event":"purr","params":{}}
{"service":"facebook","event":"yawn","params":{}}
)");
}

TEST_F(Wrapper, ABannerIsSeenOnlyWhileItIsShown) {
  StartSdk();
  // Takes the call as a member pointer, so that show, hide and destroy go through the same two
  // frames before the card is looked for.
  const auto isSeenAfter = [this](void (PavoSDK::*call)(const std::string&)) {
    (Sdk().*call)("unit");
    Step(2);
    return static_cast<bool>(ShownCard());
  };
  Sdk().CreateBanner("unit", {}, AdViewPosition::TopCenter);
  Step(2);
  EXPECT_FALSE(ShownCard());
  // An assertion that ends the test on failure, because the next line reads the card.
  ASSERT_TRUE(isSeenAfter(&PavoSDK::ShowBanner));
  EXPECT_GT(ScreenPoint(ShownCard()->Part("View")).y, 2000);
  EXPECT_FALSE(isSeenAfter(&PavoSDK::HideBanner));
  EXPECT_TRUE(isSeenAfter(&PavoSDK::ShowBanner));
  EXPECT_FALSE(isSeenAfter(&PavoSDK::DestroyBanner));
  // Showing a destroyed banner does not bring it back; it would have to be created again.
  EXPECT_FALSE(isSeenAfter(&PavoSDK::ShowBanner));
}

TEST_F(Wrapper, GameTimeStopsWhileFacebookCoversTheGame) {
  StartSdk();
  // Hidden comes first, so the second pass proves that the clock runs again: scale 0, then 1.
  for (const bool shown : {false, true}) {
    StandIns().facebook.ReportGameShown(shown);
    Step();
    EXPECT_EQ(Time::Scale(), shown ? 1 : 0);
  }
}

TEST_F(Wrapper, AnAdThatEndsOrFailsToShowIsLoadedAgain) {
  StartSdk();
  const std::string appOpen = PVSDKConfigObject::getPlatformConfigObject().applovin_configs.app_open_ad_unit_id;
  EXPECT_FALSE(StandIns().ads.IsReady(AppOpen, appOpen));
  // Showing a unit that was never loaded must not start a load either, as the last check confirms.
  Sdk().ShowInterstitial("never loaded");
  // The event names "other", but the unit that becomes ready is the configured one. Interstitials
  // differ: they reload the unit named in the event.
  StandIns().ads.Report(AppOpen, "other", Kind::Hidden);
  StandIns().ads.Report(Interstitial, "closed", Kind::Hidden);
  StandIns().ads.Report(Interstitial, "failed", Kind::DisplayFailed);
  Step(2);
  EXPECT_TRUE(StandIns().ads.IsReady(AppOpen, appOpen));
  EXPECT_TRUE(Sdk().HasInterstitial("closed"));
  EXPECT_TRUE(Sdk().HasInterstitial("failed"));
  EXPECT_FALSE(Sdk().HasInterstitial("never loaded"));
}

using WrapperThreads = Wrapper;

// The alias above gives the timing and thread tests a suite name to filter by, on the same
// fixture.
TEST_F(WrapperThreads, RetriesWaitTwiceAsLongUpTo64MillisecondsAndStartOverAfterASuccess) {
  StartSdk();
  bool failed = false;
  Delegate().OnRewardedAdLoadFailedEvent(Unowned([&] { failed = true; }));
  // Steps one millisecond at a time, so frames count milliseconds. A failure heard on the third
  // step gives 3 - 1 = 2. If none comes within 100 frames the result is 99, which matches none of
  // the expected delays.
  const auto millisecondsToNextFailure = [&] {
    int frames = 0;
    for (failed = false; !failed && frames < 100; ++frames) Step(1, 0.001);
    return frames - 1;  // The stand-in takes a frame to answer.
  };
  for (int round = 0; round < 2; ++round) {
    StandIns().settings.ads = host::AdsMode::no_fill;
    Sdk().LoadRewardedAd("unit");
    // The 0 is the requested load itself; the waits after it double from 2 to 64. The second 64
    // shows the limit holding, and the second round shows that a success sends the wait back to 2.
    for (const int delay : {0, 2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(millisecondsToNextFailure(), delay);
    StandIns().settings.ads = host::AdsMode::fill;
    // Longer than the longest wait of 64 milliseconds, so the pending retry is sure to have run
    // with ads available.
    Wait(0.2);
    EXPECT_TRUE(Sdk().HasRewardedAd("unit"));
  }
}

TEST_F(WrapperThreads, RetriesComeBackOnTheMainThreadAndEndWithTheRun) {
  Device().workers.overlapFrames = true;
  StandIns().settings.ads = host::AdsMode::no_fill;
  StartSdk();
  int failures = 0;
  // A load from the timer's thread would race with this one inside the service.
  Delegate().OnInterstitialLoadFailedEvent(Unowned([&, main = std::this_thread::get_id()] {
    // Retries are timed on another thread but have to be handed back to this one before they load
    // or report.
    EXPECT_EQ(std::this_thread::get_id(), main);
    ++failures;
  }));
  for (const char* unit : {"a", "b", "c"}) Sdk().LoadInterstitial(unit);
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    StandIns().ads.Load(Interstitial, "a");
  }
  // The loop can account for 120 of the failures at most; the others belong to the three first
  // loads and the retries.
  EXPECT_GT(failures, 120);

  // Restarts with retries still pending. One that outlived its run would ask for "b" within the
  // second waited below.
  Restart();
  StartSdk();
  Wait(1);
  EXPECT_FALSE(Sdk().HasInterstitial("b"));
}

TEST_F(WrapperThreads, ThreadsThatAskAtOnceGetOneInstance) {
  struct Slow {
    // Stretches construction to 20 milliseconds, so that the second thread asks while the first is
    // still building. The type is local to this test, so no instance exists beforehand.
    Slow() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
  };
  // Holds whichever thread arrives first until the other is there, so both ask at nearly the same
  // moment.
  std::latch bothReady(2);
  const auto ask = [&] {
    bothReady.arrive_and_wait();
    return &PVSDKSingleton<Slow>::sharedInstance();
  };
  const Slow* theirs = nullptr;
  std::jthread other([&] { theirs = ask(); });
  const Slow* ours = ask();
  // The join has to come before the comparison: it makes the other thread's write to theirs
  // complete and visible here.
  other.join();
  EXPECT_EQ(ours, theirs);
}

}  // namespace
