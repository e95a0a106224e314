#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "content/scenes/PersistentRoot.h"
#include "content/scenes/SceneFrame.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "host/standins/StandIns.h"
#include "player/GameData.h"
#include "presentation/buttons/AndroidBackButton.h"
#include "services/ads/API.h"
#include "services/ads/APIPlayerSetting.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MaxManager.h"
#include "services/ads/NativeFull.h"
#include "services/ads/StubManagers.h"
#include "services/analytics/TrackingManager.h"
#include "services/app/ATT.h"
#include "services/app/ATTPopup.h"
#include "services/app/CanvasDetechBanner.h"
#include "services/app/GDPRPopup.h"
#include "services/app/TimeManager.h"
#include "support/PlayTest.h"

namespace {

using namespace ZazeVaze;
using AnalyticID::AdsType;
using AnalyticID::LocationTracking;
using host::AdsMode;
using host::FirebaseMode;
using platform::AdFormat;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;
using ZazeVazeSample::GameData;
using Kind = platform::AdEvent::Kind;

// Interstitial, rewarded and app-open ads share this card, so one CloseAd serves all three.
constexpr const char* kAd = "FullScreenAd";
constexpr const char* kNoAdToast = "Video Ads is unavailable at the moment";
constexpr AdsTypeElement kInterstitials{MediationType::Applovin, AdsType::interstitial};
constexpr AdsTypeElement kRewarded{MediationType::Applovin, AdsType::rewarded};

/// The real persistent root and stand-ins, over a "game" that is one large button.
class AdsTest : public PlayTest {
 protected:
  // One entry per callback, in the order they came.
  std::vector<bool> answers;
  int gamePresses = 0;

  static API& Api() { return *API::Instance(); }

  /// Up to, but not including, the first frame.
  void Open() {
    Catalog catalog = content::MakeCatalog();
    // A bare scene is enough here: the consent test merely has to see that it was reached.
    catalog.scenes["Home"] = [](Node& scene) { content::AddSceneFrame(scene, kit::Sky); };
    catalog.scenes["Game"] = [this](Node& scene) {
      content::AddPersistentRoot(scene);
      Node& game = kit::MakeBlocker(content::AddSceneFrame(scene, kit::Sky).canvas, "Board").GetNode();
      game.Add<Button>().onClick.Add(Unowned([this] { ++gamePresses; }));
      // Lets the board answer the back key although it is no popup, so PokeGame can count taps and
      // back presses alike.
      game.Add<AndroidBackButton>().topPopupOnly = false;
    };
    Boot(std::move(catalog));
    Start("Game");
    // A test may open several times, so each launch begins with no answers on record.
    answers.clear();
  }

  /// Until the first ads have loaded.
  void StartUp(const std::function<void(ZazeVazeSettings&)>& change = [](ZazeVazeSettings&) {}) {
    Open();
    // Works on a copy and puts it in place before the first frame, so that the managers start with
    // the changed values.
    ZazeVazeSettings settings = ZazeVazeSettings::Instance();
    change(settings);
    APIPlayerSetting::Instance().SetZazeVazeSetting(settings);
    // Long enough for the consent wait and the first loads: nothing is loaded after 1.9 seconds,
    // but a rewarded ad is ready after 2.5.
    Wait(2.5);
  }

  // Lifts the two default gates, level 10 and 90 seconds, through remote configuration. It has to
  // be called before Open or StartUp. The doubled braces are fmt escapes: an interval of 0 gives
  // {"InterstitialInterval":0}.
  void AllowInterstitials(int interval = 0) {
    options.services.remoteConfig = {{"start_show_inter", "1"},
                                     {"ApiInfor", fmt::format(R"({{"InterstitialInterval":{}}})", interval)}};
  }

  AdCallback Record() {
    return Unowned([this](bool success) { answers.push_back(success); });
  }

  /// False when no ad came.
  bool SitThroughInterstitial() {
    answers.clear();
    Api().ShowFull(Record());
    // Looks without stepping a frame, so an ad that can be shown has to be up as soon as ShowFull
    // returns.
    const bool shown = Sees(kAd);
    if (shown) CloseAd();
    Step(3);
    // Ties the answer to what was on screen: exactly one callback, true if the ad appeared and
    // false if not.
    EXPECT_THAT(answers, ElementsAre(shown));
    return shown;
  }

  void CloseAd() { TapOn(Query("Close").Under(kAd)); }

  /// How many of a tap and a back key get through.
  int PokeGame() {
    // 0 means that both inputs are blocked and 2 that both get through. A result of 1 would reveal
    // a shield that stops one kind of input and lets the other pass.
    gamePresses = 0;
    Tap({20, 400});
    Back();
    return gamePresses;
  }

  // Checks the overlays, the clock, the sound and real input separately, because an ad flow can
  // restore one and forget another.
  void ExpectGameRunning() {
    EXPECT_FALSE(Sees(kAd));
    EXPECT_FALSE(Sees("API/Loading"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_EQ(PokeGame(), 2);
  }

  /// Collects the game times at which a format fails to load.
  std::shared_ptr<std::vector<double>> WatchLoadFailures(AdFormat format) {
    // Shared ownership, because the listener stays registered after this function returns and
    // keeps its own copy of the pointer.
    const auto times = std::make_shared<std::vector<double>>();
    StandIns().ads.AddAdListener(format, [times](const platform::AdEvent& event) {
      if (event.kind == Kind::LoadFailed) times->push_back(Time::Now());
    });
    return times;
  }

  static std::vector<float> Gaps(const std::vector<double>& times) {
    std::vector<float> gaps;
    // Times of 3, 4 and 6 give gaps of 1 and 2. The loop starts at 1, so an empty or single-entry
    // list gives no gaps.
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(static_cast<float>(times[i] - times[i - 1]));
    return gaps;
  }
};

// Start-up.

TEST_F(AdsTest, AdsOpenAfterTheConsentWaitHoweverFirebaseFares) {
  for (const FirebaseMode mode : {FirebaseMode::ok, FirebaseMode::fetch_fails, FirebaseMode::unavailable}) {
    SCOPED_TRACE(NameOf(mode));
    options.services.firebase = mode;
    Open();
    // Just short of the consent wait: the API has started, but no ad has been loaded.
    Wait(1.9);
    EXPECT_TRUE(Api().APIStarted());
    // The launch flag is saved, so the later passes of this loop are no longer first launches.
    EXPECT_EQ(Api().IsFirstOpenTime(), mode == FirebaseMode::ok) << "only the first of the three launches";
    EXPECT_FALSE(Api().AdsConfigLoaded());
    EXPECT_FALSE(Api().IsRewardLoaded());
    Api().ShowBanner();

    Wait(0.6);
    EXPECT_TRUE(Api().IsRewardLoaded());
    EXPECT_TRUE(Api().AdsConfigLoaded());
    EXPECT_FALSE(Sees("Banner")) << "an early request is not remembered";
    // A failed configuration fetch still yields a messaging token; it is missing only when
    // Firebase itself is unavailable.
    EXPECT_EQ(Api().FirebaseMessagingToken().empty(), mode == FirebaseMode::unavailable);
    ExpectGameRunning();
  }
  EXPECT_EQ(Device().screen.targetFrameRate, 60);
  // Keys and the push token have to stay out of both the log and the analytics, whichever way
  // Firebase behaved.
  for (const char* secret : {"fake-mediation-sdk-key", "fake-appsflyer-dev-key", "test-push-token"}) {
    EXPECT_FALSE(Logged(secret));
    EXPECT_THAT(Analytics(secret), IsEmpty());
  }
}

TEST_F(AdsTest, LogStaysOnOnlyIfForcedHereOrAskedForRemotely) {
  for (const auto& [forced, remote] : {std::pair{true, false}, {false, true}, {false, false}}) {
    // fmt prints a bool as true or false, which is already valid JSON.
    options.services.remoteConfig = {{"ApiInfor", fmt::format(R"({{"IsEnableDebug":{}}})", remote)}};
    Open();
    // Forced before the first frame, so the remote value arrives later and must not switch off a
    // log that was forced on.
    Api().SetIsDebug(forced);
    Wait(1);
    EXPECT_EQ(Log::IsEnabled(), forced || remote) << forced << remote;
  }
}

TEST_F(AdsTest, OfflineStartWaitsBehindItsPopupUntilARetrySucceeds) {
  options.services.online = false;
  Open();
  Wait(3);
  // Still offline, so this tap must leave the popup, the pause and the shield over the game in
  // place.
  TapOn("Retry");
  EXPECT_TRUE(Sees("NoInternetPopup"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Api().IsDoneUmp());
  EXPECT_EQ(PokeGame(), 0);

  Device().SetOnline(true);
  TapOn("Retry");
  // The consent wait begins only now: the three seconds spent offline did not count towards it.
  Wait(2.5);
  EXPECT_TRUE(Api().IsRewardLoaded());
  ExpectGameRunning();

  // Coming back twice while offline must not pause twice.
  Device().SetOnline(false);
  SetFocus(true);
  SetFocus(true);
  EXPECT_EQ(Time::Scale(), 0);
  Device().SetOnline(true);
  // One successful retry has to lift the entire pause, although focus came back twice.
  TapOn("Retry");
  ExpectGameRunning();
}

TEST_F(AdsTest, UpdatePopupComesOnlyForAnUnlistedVersionAndOpensOnlyHttps) {
  const auto startWith = [&](const std::string& version, const char* link, bool force) {
    options.services.remoteConfig = {
        {"StoreConfig",
         fmt::format(R"({{"ListVersion":["{}"],"GooglePlayLinkGame":"{}","ForceUpdate":{}}})", version, link, force)}};
    Open();
    Wait(1);
  };
  // The installed version is listed, so no popup comes even with the update forced.
  startWith(Device().Info().appVersion, "", true);
  EXPECT_FALSE(Sees("NewVersionPopup"));

  startWith("99", "https://store.example/cats", false);
  EXPECT_EQ(Time::Scale(), 0);
  // The back key declines an optional update and is reported as "no_thanks".
  Back();
  EXPECT_THAT(Analytics(R"("action":"no_thanks")"), testing::SizeIs(1));
  ExpectGameRunning();

  // A link that is not https opens nothing, yet the tap still closes the optional popup and the
  // game goes on.
  startWith("99", "file:///etc/passwd", false);
  TapOn("Update");
  EXPECT_THAT(Device().system.openedUrls, IsEmpty());
  ExpectGameRunning();

  // A forced update offers no way out: there is no Later button, the back key does nothing, and
  // the popup stays even after the store has opened.
  startWith("99", "https://store.example/cats", true);
  EXPECT_FALSE(Sees("Later"));
  EXPECT_EQ(PokeGame(), 0);
  TapOn("Update");
  EXPECT_THAT(Device().system.openedUrls, ElementsAre("https://store.example/cats"));
  EXPECT_TRUE(Sees("NewVersionPopup"));
}

// Rewarded ads.

TEST_F(AdsTest, WatchedRewardIsAnsweredASecondAfterItClosesWithTheGameShieldedUntilThen) {
  StartUp();
  std::vector<std::string> order;
  // Both events write to the same list as the caller's callback, so the order among the three can
  // be checked.
  RegisterListener(EventID::UpdateData, Unowned([&] { order.emplace_back("update"); }));
  RegisterListener(EventID::ShowToast, Unowned([&] { order.emplace_back("toast"); }));
  Api().ShowReward(Unowned([&](bool earned) { order.emplace_back(earned ? "earned" : "lost"); }),
                   LocationTracking::x2_chest);
  // Long enough to earn the reward. The 3.2 seconds are later expected as an AdDuration of 3.
  Wait(3.2);
  EXPECT_EQ(AudioListener::Volume(), 0);
  CloseAd();

  // The answer is due one second after closing. At 0.8 seconds nothing has been answered and the
  // game is still shielded; the 0.3 seconds waited further down cross the line.
  Wait(0.8);
  EXPECT_EQ(PokeGame(), 0);
  Api().ShowReward(Record());
  EXPECT_THAT(answers, ElementsAre(false)) << "a second request does not take the first one's place";
  EXPECT_EQ(PokeGame(), 0);
  EXPECT_THAT(order, IsEmpty());

  Wait(0.3);
  // The caller hears first, then the listeners for new data, then the toast. Data changed by the
  // caller is thus in place when the update event goes out.
  EXPECT_THAT(order, ElementsAre("earned", "update", "toast"));
  EXPECT_TRUE(Sees(Query::Text("Success Reward")));
  EXPECT_EQ(GameData::Instance()->rv_count(), 1);
  EXPECT_EQ(Api().AdDuration, 3);
  ExpectGameRunning();

  // The next ad starts before the first one's time for a "quit" report has come.
  Api().ShowReward(Record());
  Wait(1);
  EXPECT_THAT(Analytics("ad_rv_success"), ElementsAre(HasSubstr(R"("end_type":"done")")));
  // Takes the first entry, because the second rewarded ad may report an impression of its own.
  EXPECT_THAT(Analytics(R"("event":"ad_impression",)").at(0),
              HasSubstr(R"({"level":"1","ad_platform":"AppLovin","ad_source":"Test network",)"
                        R"("ad_unit_name":"fake-rewarded-unit","ad_format":"REWARDED","value":0.02,"play_mode":"main",)"
                        R"("location":"x2_chest","currency":"USD"})"));
}

TEST_F(AdsTest, RewardLeftEarlyIsRefusedAndReportedAsQuit) {
  StartUp();
  Api().ShowReward(Record());
  EXPECT_EQ(TrackingManager::Instance()->AdsType(), AdsType::rewarded);
  // Closed at once, before the reward is earned.
  CloseAd();
  // Covers both the second before the answer and the later report that the ad was quit.
  Wait(2);
  EXPECT_EQ(TrackingManager::Instance()->AdsType(), AdsType::none);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(GameData::Instance()->rv_count(), 0);
  EXPECT_THAT(Analytics("ad_rv_success"), ElementsAre(HasSubstr(R"("end_type":"quit")")));
  EXPECT_TRUE(Api().IsRewardLoaded());
  ExpectGameRunning();
}

TEST_F(AdsTest, RewardThatCannotBeShownIsRefusedOnce) {
  const struct {
    const char* name;
    AdsMode mode;
    std::function<void(ZazeVazeSettings&)> change;
    // Expected where a listed rewarded source has no ad to offer. An ad that fails while being
    // shown, or a list without a usable rewarded source, is refused without a toast.
    bool toast;
  } cases[] = {
      {"unfilled", AdsMode::no_fill, [](auto&) {}, true},
      {"fails to show", AdsMode::fail_to_show, [](auto&) {}, false},
      {"no unit", AdsMode::fill, [](auto& s) { s.applovinRewardVideoID = ""; }, true},
      {"no source", AdsMode::fill, [](auto& s) { s.listAdsFullMediation = {kInterstitials}; }, false},
      {"a network without a library", AdsMode::fill,
       [](auto& s) {
         // The network is listed and has a manager, but that manager cannot serve ads, so the
         // request must be refused rather than left unanswered.
         s.listAdsFullMediation = {{MediationType::Admob, AdsType::rewarded}};
         Api().SetListAdsManager({Api().GetNode().Add<AdmobManager>()});
       },
       false},
      {"sources that repeat", AdsMode::no_fill,
       [](auto& s) {
         // Both sources appear twice and neither has an ad. The search through the list still has
         // to end, and with a single refusal.
         s.useBackfill = true;
         s.listAdsFullMediation = {kRewarded, kInterstitials, kRewarded, kInterstitials};
       },
       true},
      {"backfill whose interval has not passed", AdsMode::fill,
       [](auto& s) {
         // The interstitial source could stand in for the missing rewarded ad, but its interval
         // counts from the start and has not passed, so backfill has to respect it and refuse.
         s.useBackfill = true;
         s.applovinRewardVideoID = "";
         s.listAdsFullMediation = {kRewarded, kInterstitials};
       },
       true},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.name);
    options.services.ads = one.mode;
    StartUp(one.change);
    // Puts the loading overlay up first, so that the final check shows a refusal taking it down
    // again.
    Api().ActiveLoading(true);
    Api().ShowReward(Record());
    Step(3);
    EXPECT_EQ(Sees(Query::Text(kNoAdToast)), one.toast);
    Wait(2);
    // Checked two seconds later, so that a late second answer would be caught as well.
    EXPECT_THAT(answers, ElementsAre(false));
    ExpectGameRunning();
  }
}

TEST_F(AdsTest, AnswerToAScreenThatIsGoneIsDropped) {
  StartUp();
  Node& screen = Scenes::Active().AddChild("Screen");
  // Bind ties the callback to the button, unlike the Unowned ones elsewhere. When the screen is
  // destroyed the callback goes with it, and the success toast is dropped too.
  Api().ShowReward(screen.Add<Button>().Bind([this](bool earned) { answers.push_back(earned); }));
  screen.Destroy();
  Wait(3.2);
  CloseAd();
  Wait(1.2);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(Sees(Query::Text("Success Reward")));
  ExpectGameRunning();
}

TEST_F(AdsTest, ClosingAnAdLeavesAnotherOverlaysPauseAndStillCountsItsDuration) {
  AllowInterstitials();
  StartUp();
  // Two overlays are open, one slowing the game to half speed and one stopping it. The stop wins
  // until it is removed, after which 0.5 applies.
  TimeManager::Instance()->Add(0.5F);
  TimeManager::Instance()->Add(0);
  EXPECT_TRUE(SitThroughInterstitial());
  Api().ShowReward(Record());
  Wait(4.2);
  CloseAd();
  Wait(1.2);
  EXPECT_THAT(answers, ElementsAre(true, true));
  // The ad ran while the game clock stood still, so its 4 seconds have to be measured in unscaled
  // time.
  EXPECT_EQ(Api().AdDuration, 4);
  EXPECT_EQ(Time::Scale(), 0);

  TimeManager::Instance()->Remove(0);
  EXPECT_EQ(Time::Scale(), 0.5F);
}

// Interstitials.

TEST_F(AdsTest, ByDefaultInterstitialsWaitForLevelTenAndNinetySeconds) {
  StartUp();
  GameData::Instance()->SetCurrentLevel(10);
  EXPECT_FALSE(SitThroughInterstitial()) << "the interval counts from the start, too";
  // Together with the 2.5 seconds of StartUp this passes 90, so the refusal at level 9 is due to
  // the level alone.
  Wait(88);
  GameData::Instance()->SetCurrentLevel(9);
  EXPECT_FALSE(SitThroughInterstitial());
  GameData::Instance()->SetCurrentLevel(10);
  EXPECT_TRUE(SitThroughInterstitial());
  ExpectGameRunning();

  Wait(89);
  EXPECT_FALSE(SitThroughInterstitial());
  // The refused attempt after 89 seconds must not restart the interval: one more second is enough.
  Wait(1);
  EXPECT_TRUE(SitThroughInterstitial());
}

TEST_F(AdsTest, InterstitialThatCannotBeShownIsRefusedOnce) {
  // Removes the level and interval gates, so the refusals below come from the ad mode.
  AllowInterstitials();
  for (const AdsMode mode : {AdsMode::no_fill, AdsMode::fail_to_show}) {
    SCOPED_TRACE(NameOf(mode));
    options.services.ads = mode;
    StartUp();
    Api().ActiveLoading(true);
    EXPECT_FALSE(SitThroughInterstitial());
    ExpectGameRunning();
  }
}

TEST_F(AdsTest, InterstitialAskedForDuringAnotherDoesNotTakeItsAnswer) {
  AllowInterstitials();
  StartUp();
  Api().ShowFull(Record());
  Wait(0.5);
  // The later request is refused through its own callback. The first one keeps its place and gets
  // its single true once its ad closes.
  Api().ShowFull(Unowned([](bool shown) { EXPECT_FALSE(shown); }));
  Wait(0.5);
  EXPECT_EQ(AudioListener::Volume(), 0);
  CloseAd();
  Step(3);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, BackfillServesAnInterstitialWithTheNextSourcesRewardedAd) {
  AllowInterstitials();
  for (const bool backfill : {false, true}) {
    StartUp([&](ZazeVazeSettings& settings) {
      settings.useBackfill = backfill;
      settings.applovinInterstitialID = "";
      // Interstitials have no unit id here and are listed twice. With backfill on, the search
      // passes both entries and reaches the rewarded one; with it off, the request is refused.
      settings.listAdsFullMediation = {kInterstitials, kInterstitials, kRewarded};
    });
    Api().ShowFull(Record());
    Wait(3.2);
    if (backfill) CloseAd();
    Wait(1.2);
    EXPECT_THAT(answers, ElementsAre(backfill));
    ExpectGameRunning();
  }
  EXPECT_TRUE(Logged("warning: interstitialID is empty! Nedd to add your interstitialID "));
}

TEST_F(AdsTest, RemovingAdsLeavesOnlyRewardedOnesAndGivesTheBannersRoomBack) {
  AllowInterstitials();
  StartUp();
  Node& panel = kit::MakeRect(Scenes::Active(), "Panel", kit::Fill(0, 0, 0, kit::kBannerHeight));
  // Inactive while it is being set up, so that the component has its rectTransform by the time it
  // becomes active.
  panel.SetActive(false);
  panel.Add<CanvasDetechBanner>().rectTransform = panel;
  panel.SetActive(true);
  Api().ShowBanner({}, BannerPosition::Center);
  Step();
  // The banner sits on the bottom edge of a screen 2340 high, so its top lies one banner height
  // above that.
  EXPECT_FLOAT_EQ(std::round(Get("Banner/View").rect.y), 2340 - kit::kBannerHeight);
  Api().HideBanner();
  // Hiding alone keeps the room reserved. It is given back by a hide after ads have been removed,
  // as the next step shows.
  EXPECT_EQ(panel.OffsetMin().y, kit::kBannerHeight);

  Api().SetIsRemoveAds(true);
  Api().HideBanner();
  EXPECT_EQ(panel.OffsetMin().y, 0);

  // Boots again without repeating the purchase flag: the removal is saved. Banners and
  // interstitials stay away, while a rewarded ad still opens.
  StartUp();
  Api().ShowBanner();
  EXPECT_FALSE(Sees("Banner"));
  EXPECT_FALSE(SitThroughInterstitial());
  Api().ShowReward(Record());
  EXPECT_TRUE(Sees(kAd));
}

// Formats that no screen asks for.

TEST_F(AdsTest, MrecShowsOnlyWhileAdsAreAllowedButCanAlwaysBeHidden) {
  Open();
  // Asked for before the ad has loaded. Like an early banner request, it is not remembered.
  Api().ShowMrec();
  Wait(2.5);
  EXPECT_FALSE(Sees("Mrec"));

  Api().ShowMrec();
  Step(2);
  EXPECT_EQ(std::round(Get("Mrec/View").rect.Max().y), Device().screen.size.y);
  EXPECT_THAT(Analytics(R"("event":"ad_impression",)"),
              ElementsAre(HasSubstr(R"("ad_format":"MREC","value":0.001,"play_mode":"main","currency":"USD"})")));
  // A collapse triggers a fresh load, so the loaded event is logged a second time.
  StandIns().ads.Report(AdFormat::Mrec, ZazeVazeSettings::Instance().applovinMrecID, Kind::Collapsed);
  Step(3);
  EXPECT_EQ(TimesLogged("MrecAdLoadedEvent"), 2);

  // Ads are removed while the ad is on screen. Hiding has to work even so, or it would be stuck
  // there; showing is refused.
  Api().SetIsRemoveAds(true);
  Api().HideMrec();
  Api().ShowMrec();
  Step(2);
  EXPECT_FALSE(Sees("Mrec"));
}

TEST_F(AdsTest, AppOpenAdIsReportedWithoutAPlaceAndReplacedOnceDismissed) {
  StartUp();
  const std::string unit = ZazeVazeSettings::Instance().applovinAppOpenID;
  StandIns().ads.Show(AdFormat::AppOpen, unit);
  Step(3);
  EXPECT_THAT(Analytics(R"("event":"ad_impression",)"),
              ElementsAre(HasSubstr(R"("ad_format":"APPOPEN","value":0.005,"play_mode":"main","currency":"USD"})")));
  EXPECT_FALSE(StandIns().ads.IsReady(AdFormat::AppOpen, unit));
  CloseAd();
  Step(3);
  EXPECT_TRUE(StandIns().ads.IsReady(AdFormat::AppOpen, unit));
  ExpectGameRunning();
}

// Reloading.

TEST_F(AdsTest, FailedLoadsBackOffUpToALimitAndStartOverAfterASuccess) {
  options.services.ads = AdsMode::no_fill;
  // Open instead of StartUp, so that the listeners are in place before the first load fails.
  Open();
  const auto interstitial = WatchLoadFailures(AdFormat::Interstitial), rewarded = WatchLoadFailures(AdFormat::Rewarded);
  const auto banner = WatchLoadFailures(AdFormat::Banner), mrec = WatchLoadFailures(AdFormat::Mrec);
  Wait(100);
  const auto near = [](std::vector<float> seconds) { return Pointwise(FloatNear(0.06F), seconds); };
  // The waits double from 1 second to a limit of 32. These seven add up to 95 seconds, which with
  // the start fits into the 100 waited; the next would not.
  EXPECT_THAT(Gaps(*interstitial), near({1, 2, 4, 8, 16, 32, 32}));
  EXPECT_THAT(Gaps(*rewarded), near({1, 2, 4, 8, 16, 32, 32}));
  EXPECT_THAT(Gaps(*mrec), near({2, 4, 8, 16, 32, 32}));
  // Banner failures come in pairs at the same moment, hence a 0 before each wait.
  EXPECT_THAT(Gaps(*banner), near({0, 1, 0, 2, 0, 4, 0, 8, 0, 16, 0, 32, 0, 32, 0}));

  StandIns().settings.ads = AdsMode::fill;
  // A retry may be up to 32 seconds away, so the wait allows slightly more than that.
  WaitUntil([] { return Api().IsRewardLoaded(); }, 33);
  StandIns().settings.ads = AdsMode::no_fill;
  rewarded->clear();
  Api().ShowReward(Record());
  CloseAd();
  // After the success the failures fall at about 0, 1 and 3 seconds, giving gaps of 1 and 2. The
  // next would come at 7, outside this wait.
  Wait(4);
  EXPECT_THAT(Gaps(*rewarded), near({1, 2}));
}

TEST_F(AdsTest, ComingBackRetriesTheAppOpenAdButNeverShowsIt) {
  options.services.ads = AdsMode::no_fill;
  StartUp();
  StandIns().settings.ads = AdsMode::fill;
  // The first return loads the ad that failed at the start. The second finds it ready and loads
  // nothing, so success is logged once.
  for (int i = 0; i < 2; ++i) {
    SetPaused(true);
    SetPaused(false);
    Step(2);
  }
  EXPECT_EQ(TimesLogged("MAX: OnAoaAdLoadFailedEvent"), 1);
  EXPECT_EQ(TimesLogged("MAX: OnAoaAdLoadedEvent"), 1);
  ExpectGameRunning();
}

// Placeholders.

TEST_F(AdsTest, EditorShowsPlaceholdersAndOnlyTheFullScreenOnePauses) {
  // Has to be set before the start, like the options.
  Device().Info().authoringEditor = true;
  AllowInterstitials();
  StartUp();
  Api().ShowBanner();
  EXPECT_EQ(TextOf("BannerAdsFake"), "Banner Ads");
  ExpectGameRunning();
  Api().HideBanner();
  EXPECT_FALSE(Sees("BannerAdsFake"));

  Api().fakeInterWaitingTime = 2;
  Api().ShowFull(Record());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_EQ(PokeGame(), 0);
  Api().ShowReward(Record());
  // Refused at once while the placeholder is open. The interstitial's own answer follows when that
  // closes, giving false and then true.
  EXPECT_THAT(answers, ElementsAre(false)) << "the placeholder is taken";
  // Half a second of the two is left: the time reads 1 and Close is not offered yet.
  Wait(1.5);
  EXPECT_EQ(TextOf("Panel/Time"), "1");
  EXPECT_FALSE(Sees("Close"));
  TapOn("FullScreenAdsFake/Close");
  EXPECT_THAT(answers, ElementsAre(false, true));
  ExpectGameRunning();
}

TEST_F(AdsTest, TestSwitchRewardsThroughThePlaceholderEvenIfTheCallerThrows) {
  StartUp();
  Api().SetIsRemoveAdsFull(true);
  // Announces the exception before it is thrown. The reward is granted, the caller's handler
  // throws, and the placeholder still has to close and release the game.
  ExpectFault("earned");
  Api().ShowReward(Unowned([](bool earned) { throw std::runtime_error(earned ? "earned" : "lost"); }));
  WaitFor(Query::Text("SUCCESSFULLY"));
  TapOn("FullScreenAdsFake/Close");
  ExpectGameRunning();
}

TEST_F(AdsTest, NativePageClosesAtOnceForWantOfAnAd) {
  StartUp();
  NativeFull::ShowNativeFull({}, Unowned([this] { answers.push_back(true); }));
  // Regaining focus while the page is closing must not answer the caller a second time.
  SetFocus(true);
  Wait(3.5);
  EXPECT_THAT(answers, SizeIs(1));
  EXPECT_FALSE(Logged("DETECT SHOW()"));
  ExpectGameRunning();
}

// The rest.

TEST_F(AdsTest, LaterDelayedHideOfTheOverlayReplacesTheEarlier) {
  StartUp();
  Api().ActiveLoading(true, "Connecting...");
  Api().DisableLoadingWithTime(1);
  // Restarts the delay instead of adding to it: the overlay is still up at 1.5 seconds, past the
  // first deadline, and gone at 2.1.
  Api().DisableLoadingWithTime(2);
  Wait(1.5);
  EXPECT_EQ(TextOf("API/Loading"), "Connecting...");
  EXPECT_EQ(PokeGame(), 0);
  Wait(0.6);
  ExpectGameRunning();
}

TEST_F(AdsTest, ConsentIsSavedAndLeadsHome) {
  StartUp();
  Scenes::Active().AddChild("Consent").Add<GDPRPopup>().ButtonGDPR(false);
  WaitForScene("Home", 1);
  // Boots again to read the choice back from saved data. Having been asked and having agreed are
  // stored separately, so a refusal is not asked for again.
  Open();
  EXPECT_TRUE(GameData::Instance()->GDPRShowed());
  EXPECT_FALSE(GameData::Instance()->GDPR());
}

TEST_F(AdsTest, TrackingIsExplainedOnlyWhereTheSystemAsksAndUntilThatIsOnRecord) {
  const auto explain = [this] {
    Node& node = Scenes::Active().AddChild("Tracking");
    auto& popup = node.Add<ATTPopup>();
    popup.attPreObject = node.AddChild("Explanation");
    popup.attPreObject->SetActive(false);
    // The callback records whether the explanation is still visible when the caller continues. It
    // runs from NextClick, and only if the explanation was due.
    const bool due = popup.CheckATTReadly(Unowned([this] { answers.push_back(Sees("Explanation")); }));
    EXPECT_EQ(Sees("Explanation"), due);
    popup.NextClick();
    return due;
  };
  Open();
  EXPECT_FALSE(explain());
  EXPECT_THAT(answers, IsEmpty());

  Open();
  *ATT::_isOSready = true;
  EXPECT_TRUE(explain());
  EXPECT_THAT(answers, ElementsAre(false)) << "it has gone by the time the caller goes on";
  // Saved across launches, so the last run does not explain again although the system is ready to
  // ask.
  ATTPopup::SetShowedATT(true);

  Open();
  *ATT::_isOSready = true;
  EXPECT_FALSE(explain());
}

TEST_F(AdsTest, SettingsToolFitsTheManagersToTheNetworksInUse) {
  Open();
  APIPlayerSetting& tool = APIPlayerSetting::Instance();
  const std::vector<Ref<AdsManager>> shipped = Api().ListAdsManager();
  // With unchanged settings the tool must leave the scene's managers as they are, in the same
  // order.
  tool.CheckComponent();
  EXPECT_EQ(Api().ListAdsManager(), shipped) << "the scene and the settings have drifted apart";

  // Fields not named here take their defaults, so these two networks are the only ones in use.
  tool.SetZazeVazeSetting(
      {.listAdsFullMediation = {{MediationType::IronSource, AdsType::rewarded}}, .aoaMediation = MediationType::Admob});
  tool.CheckComponent();
  // Gives the removal of the old manager a frame to take effect before the node is searched.
  Step();
  const Node& node = Api().GetNode();
  // The second network serves app-open ads alone and is not in the mediation list, yet it still
  // gets a manager, placed after the listed one.
  EXPECT_THAT(Api().ListAdsManager(), ElementsAre(node.Find<IronScrManager>(), node.Find<AdmobManager>()));
  EXPECT_FALSE(node.Find<MaxManager>());
  EXPECT_TRUE(node.Find<AppOpenAdManager>());
  EXPECT_THAT(tool.ApplyDefines(), ElementsAre("USE_ADMOB_APPOPEN", "USE_ADMOB_ADS", "USE_IRS_ADS"));
}

}  // namespace
