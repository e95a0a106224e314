#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "host/standins/StandIns.h"
#include "services/remote/FirebaseInstance.h"
#include "services/remote/FirebaseRemote.h"
#include "support/EngineTest.h"

namespace {

using namespace ZazeVaze;
using host::FirebaseMode;
using testing::ElementsAre;

class RemoteTest : public EngineTest {
 protected:
  // The services are set before the restart and the component is built after it, so its fetch
  // meets the wanted values. The reference belongs to this run of the game; a loop must take a new
  // one from each call.
  FirebaseRemote& Begin(platform::TextPairs values, FirebaseMode mode = FirebaseMode::ok) {
    options.services = {.firebase = mode, .remoteConfig = std::move(values)};
    Restart();
    return *Build([](Node& root) {
              // A default that differs from any remote list in these tests, so that it can be
              // recognised later.
              root.Add<FirebaseRemote>().storeConfigDF.ListVersion = {"1.0"};
            }).Get<FirebaseRemote>();
  }

  // A failed ASSERT leaves only this function; the calling test carries on with its own checks.
  void Finish() { ASSERT_TRUE(StepUntil(FirebaseRemote::IsFirebaseGetDataCompleted, 1)); }
};

TEST_F(RemoteTest, StartUpEndsWithTheRemoteValuesOrTheDefaults) {
  const struct {
    FirebaseMode mode;
    bool available;
    float interval;
    const char *firstLevel, *line;
  } cases[] = {
      {FirebaseMode::ok, true, 30, "3", "Tag ZazeVaze log Fetch completed successfully!"},
      {FirebaseMode::fetch_fails, true, 90, "10", "Tag ZazeVaze log Fetch failed for unknown reason"},
      {FirebaseMode::unavailable, false, 90, "10", "error: Could not resolve all Firebase dependencies: Unavailable"},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(NameOf(expected.mode));
    const FirebaseRemote& remote =
        Begin({{"ApiInfor", R"({"InterstitialInterval": 30})"}, {"start_show_inter", "3"}}, expected.mode);
    // Nothing may be fetched while the component is being built, so for now the defaults are in
    // force in all three modes.
    EXPECT_FALSE(remote.IsFirebaseFetchCompleted() || FirebaseRemote::IsFirebaseGetDataCompleted());
    EXPECT_EQ(remote.GetApiInfor().InterstitialInterval, 90);
    EXPECT_FALSE(Logged(expected.line));

    // Being done means that start-up has settled, not that it succeeded: the two failing modes get
    // here as well.
    Finish();
    EXPECT_EQ(FirebaseInstance::HasInstance(), expected.available);
    EXPECT_EQ(remote.GetApiInfor().InterstitialInterval, expected.interval);
    EXPECT_EQ(remote.start_show_inter, expected.firstLevel);
    EXPECT_THAT(remote.GetStoreConfig().ListVersion, ElementsAre("1.0"));
    EXPECT_TRUE(Logged(expected.line));
  }
}

TEST_F(RemoteTest, ARemoteRecordReplacesItsDefaultWhole) {
  const FirebaseRemote& remote = Begin({{"ApiInfor", R"({"IsEnableDebug": true, "NewInALaterVersion": 1})"},
                                        {"StoreConfig", "{\"GooglePlayLinkGame\":\r\n\"https://example.com/\r\"}"},
                                        {"SpinConfig", R"({"ListPercentageSpin": [0.5, 2], "ListValueSpin": [7]})"},
                                        {"IAPId", R"({"Coin125000": "most"})"},
                                        {"start_show_inter", "soon\r"}});
  Finish();
  EXPECT_TRUE(remote.GetApiInfor().IsEnableDebug);
  // The default is 90, but the remote record doesn't mention the field. It becomes 0, as records
  // are replaced and not merged.
  EXPECT_EQ(remote.GetApiInfor().InterstitialInterval, 0);
  // The carriage return inside the string, which JSON forbids, is gone. A plain value such as
  // start_show_inter keeps its own.
  EXPECT_EQ(remote.GetStoreConfig().GooglePlayLinkGame, "https://example.com/");
  EXPECT_THAT(remote.GetSpinConfig().ListPercentageSpin, ElementsAre(0.5F, 2));
  EXPECT_EQ(remote.GetIAPId().Coin125000, "most");
  EXPECT_EQ(remote.start_show_inter, "soon\r");
}

TEST_F(RemoteTest, ABadValueCostsOnlyItsOwnKey) {
  // Some of these aren't JSON, others are JSON but no record. The second to last has a good first
  // field and a wrong second one, and must not be taken by half. The last would exhaust the stack
  // of a reader that recurses without a limit.
  const std::string cases[] = {
      "", "\r", "{", "null", "[1]", "\xFF", R"({"ForceUpdate": true, "ListVersion": [1]})", std::string(100'000, '[')};
  for (const std::string& bad : cases) {
    SCOPED_TRACE(bad.substr(0, 50));
    const FirebaseRemote& remote = Begin({{"StoreConfig", bad}, {"IAPConfig", R"({"CoinPackAmount": 5})"}});
    Finish();
    EXPECT_FALSE(remote.GetStoreConfig().ForceUpdate);
    EXPECT_THAT(remote.GetStoreConfig().ListVersion, ElementsAre("1.0"));
    EXPECT_EQ(remote.GetIAPConfig().CoinPackAmount, 5);
  }
}

TEST_F(RemoteTest, AThrottledFetchStillEndsInTheValuesActivatedBefore) {
  // Answers from inside Fetch itself, so the caller must cope with a callback that runs before
  // Fetch returns.
  struct Throttled : platform::RemoteConfig {
    void Fetch(int, std::function<void(const platform::FetchResult&)> done) override {
      done({.status = platform::FetchResult::Status::Throttled, .throttledEndTime = "noon"});
    }
    void Activate() override { ADD_FAILURE() << "There is nothing new to activate"; }
    void SetDefaults(platform::TextPairs, std::function<void()> done) override { done(); }
    std::string GetString(const std::string& key) const override { return key == "start_show_inter" ? "7" : ""; }
  } throttled;
  // The fixture's own game must end first, as this test runs an engine of its own with a single
  // service exchanged.
  Quit();
  host::StandIns rest({}, DataFolder());
  platform::Services services{rest.ads,  rest.store,    rest.firebase,  rest.firebase,
                              throttled, rest.firebase, rest.appsFlyer, rest.facebook};
  // A copy, so the fixture's device keeps its services. It holds only a pointer to them; they are
  // declared before the engine and so outlive it.
  platform::Host device = Device().Platform();
  device.services = &services;
  Engine engine(device, {});

  const auto& remote = Scenes::Active().AddChild("Remote").Add<FirebaseRemote>();
  for (int frame = 0; frame < 10; ++frame) engine.Update(kFrameSeconds);
  EXPECT_TRUE(Logged("Fetch throttled until noon"));
  EXPECT_TRUE(FirebaseRemote::IsFirebaseGetDataCompleted());
  EXPECT_EQ(remote.start_show_inter, "7");
}

TEST_F(RemoteTest, OneWhoAsksAgainOnHearingOfAFailureGetsANewCheck) {
  StandIns().settings.firebase = FirebaseMode::unavailable;
  bool available = false;
  FirebaseInstance::CheckAndTryInit(Unowned([&] {
    StandIns().settings.firebase = FirebaseMode::ok;
    // Asks from within the callback of the failed check. That check must already count as over, or
    // this request would join it and hear of the same failure.
    FirebaseInstance::CheckAndTryInit(Unowned([&] { available = FirebaseInstance::HasInstance(); }));
  }));
  Step(3);
  EXPECT_TRUE(available);
}

TEST_F(RemoteTest, ThoseWhoAskDuringACheckShareItAndAFailedCheckIsTriedAgain) {
  std::string order;
  // Adds a letter when the answer comes, so the text shows who has been answered, and in which
  // order.
  const auto ask = [&](char who) { FirebaseInstance::CheckAndTryInit(Unowned([&order, who] { order += who; })); };
  StandIns().settings.firebase = FirebaseMode::unavailable;
  ask('a');
  ask('b');
  EXPECT_EQ(order, "");
  Step(2);
  EXPECT_EQ(order, "ab");
  // Two asked but the failure is logged once, so both shared a single check.
  EXPECT_EQ(TimesLogged("Could not resolve"), 1);

  StandIns().settings.firebase = FirebaseMode::ok;
  ask('c');
  Step();
  // Answered within the call, without another step, since Firebase is known to be available by
  // now.
  ask('d');
  EXPECT_EQ(order, "abcd");
}

class RemoteThreads : public RemoteTest {
 protected:
  RemoteThreads() { Device().workers.overlapFrames = true; }
};

TEST_F(RemoteThreads, AReaderSeesTheDefaultsUntilItSeesEveryRemoteValue) {
  // Whether a reader meets the change halfway is a matter of timing, so one run would prove
  // little.
  for (int run = 0; run < 20; ++run) {
    const FirebaseRemote& remote =
        Begin({{"StoreConfig", R"({"ListVersion": ["2.0", "2.1"]})"}, {"start_show_inter", "3"}});
    struct Reader : Component {
      void Tick() override {
        const FirebaseRemote& read = *FirebaseRemote::Instance();
        // Read once, and both values are held to it. Seeing the new list beside the old level
        // would fail.
        const bool done = FirebaseRemote::IsFirebaseGetDataCompleted();
        EXPECT_EQ(read.GetStoreConfig().ListVersion.back(), done ? "2.1" : "1.0");
        EXPECT_EQ(read.start_show_inter, done ? "3" : "10");
      }
    };
    remote.GetNode().Add<Reader>();
    Finish();
    // One more frame, so that the reader also runs after completion.
    Step();
  }
}

TEST_F(RemoteThreads, ADuplicateThatDiesDuringItsFetchChangesNothing) {
  const FirebaseRemote& remote = Begin({});
  Finish();
  // Within a frame, as a scene is loaded. Made between two, it would live through one, and might see its fetch end.
  struct Loader : Component {
    // The 99 marks the duplicate: it would show up below if its values reached the surviving
    // instance or the defaults.
    void OnFirstFrame() override { GetNode().AddChild("Duplicate").Add<FirebaseRemote>().start_show_inter = "99"; }
  };
  Build([](Node& root) { root.Add<Loader>(); });
  Step(10);
  // One from the first component and one from the duplicate, whose fetch therefore did finish
  // after its owner was gone.
  EXPECT_EQ(TimesLogged("Fetch completed successfully!"), 2);
  EXPECT_EQ(FirebaseRemote::Instance(), &remote);
  EXPECT_EQ(remote.start_show_inter, "10");
  EXPECT_EQ(StandIns().remoteConfig.GetString("start_show_inter"), "10");
}

}  // namespace
