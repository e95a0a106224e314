/*
 * Fills the game's configuration with defaults, then replaces them with the values that Firebase
 * Remote Config returns. OnCreate sets the defaults, asks for the Firebase check and starts
 * ReadWhenFetched, a routine that steps through the rest. The fetch and the reading report through
 * two atomic flags in Handover, and the routine waits for each before it goes on. Defaults are
 * registered only after the fetch has ended, and the parsed values move into the component
 * together at the end.
 */
#include "services/remote/FirebaseRemote.h"

#include <atomic>
#include <map>

#include "engine/OutsideServices.h"
#include "engine/scene/JsonView.h"
#include "platform/services/RemoteConfig.h"
#include "services/remote/APIExtention.h"
#include "services/remote/FirebaseInstance.h"

namespace ZazeVaze {
namespace {

using platform::FetchResult;

/// A key whose value is one plain text.
struct SingleKey {
  const char* name;
  std::string FirebaseRemote::*text;
};

constexpr std::initializer_list<SingleKey> kSingleKeys = {
    // Generated: single keys.
    {"start_show_inter", &FirebaseRemote::start_show_inter},
    // End of the generated lines.
};

PerRun<bool> getDataCompleted;

const char* Describe(FetchResult::Outcome outcome) {
  if (outcome == FetchResult::Outcome::Cancelled) return "Fetch canceled.";
  return outcome == FetchResult::Outcome::Faulted ? "Fetch encountered an error." : "Fetch completed successfully!";
}

void OnFetchEnded(platform::RemoteConfig& config, const FetchResult& result) {
  FirebaseRemote::ApiDebug(Describe(result.outcome));
  switch (result.status) {
    case FetchResult::Status::Success:
      config.Activate();
      return FirebaseRemote::ApiDebug("Remote data loaded and ready (last fetch time " + result.fetchTime + ").");
    case FetchResult::Status::Throttled:
      return FirebaseRemote::ApiDebug("Fetch throttled until " + result.throttledEndTime);
    case FetchResult::Status::Error:
      return FirebaseRemote::ApiDebug("Fetch failed for unknown reason");
    case FetchResult::Status::Pending:
      return FirebaseRemote::ApiDebug("Latest Fetch call still pending.");
    case FetchResult::Status::Failed:
      return;
  }
}

/// A bad value is the sender's slip and no fault of the game's, and it costs only its own key.
void TryKey(const std::string& key, auto read) {
  try {
    read();
  } catch (const std::exception& error) {
    Log::Warning("The remote value of {} was ignored: {}", key, error.what());
  }
}

}  // namespace

// Access passes back and forth: the routine fills records and singles before Read starts, and
// touches them again only once read is set. Holding it by shared_ptr lets a late callback write
// here after the component is gone.
struct FirebaseRemote::Handover {
  std::atomic<bool> fetched = false, read = false;
  RemoteRecords records;
  std::map<std::string, std::string> singles;

  void Read(const platform::RemoteConfig& config) {
    // ToTexts serves here only for its keys; it returns a copy, so Parse may change records during
    // the loop.
    for (const auto& entry : records.ToTexts()) {
      const std::string& key = entry.first;
      TryKey(key, [&] {
        const std::optional<std::string> value = APIExtention::CorrectString(config.GetString(key));
        ApiDebug(fmt::format(" FirebaseRemote - key {}:{}", key, value.value_or("")));
        // An empty value is skipped and leaves the default in place, while a JSON object replaces
        // the whole record.
        if (value) records.Parse(key, *value);
      });
    }
    for (const SingleKey& key : kSingleKeys) {
      TryKey(key.name, [&] {
        singles[key.name] = config.GetString(key.name);
        ApiDebug(fmt::format(" FirebaseRemote - key {} :{}", key.name, singles[key.name]));
      });
    }
    read.store(true, std::memory_order_release);
  }
};

FirebaseRemote::FirebaseRemote() : _handover(std::make_shared<Handover>()) {
  // Kind to the player: no interstitial before level 10, and a minute and a half between two.
  start_show_inter = "10";
  apiInforDF.InterstitialInterval = 90;
}

bool FirebaseRemote::IsFirebaseGetDataCompleted() { return *getDataCompleted; }

bool FirebaseRemote::IsFirebaseFetchCompleted() const { return _handover->fetched.load(std::memory_order_acquire); }

// Index 0 is ApiInfor and 7 is IAPId; at() throws for anything outside.
std::string FirebaseRemote::CopyDefaultValue(int index) const { return Defaults().ToTexts().at(index).second; }

void FirebaseRemote::ApiDebug(std::string_view content) { Log::Info("Tag ZazeVaze log {}", content); }

void FirebaseRemote::OnCreate() {
  SceneSingleton::OnCreate();
  _records = Defaults();
  // Fetch is called even when Firebase is unavailable, because the routine started below would
  // otherwise wait for ever on _fetchStarted.
  FirebaseInstance::CheckAndTryInit(Bind(&FirebaseRemote::Fetch));
  StartRoutine(ReadWhenFetched());
}

RemoteRecords FirebaseRemote::Defaults() const {
  RemoteRecords records;
  // Generated: default copy.
  records.apiInfor = apiInforDF;
  records.storeConfig = storeConfigDF;
  records.gameRemote = gameRemoteDF;
  records.spinConfig = spinConfigDF;
  records.dailyRewardConfig = dailyRewardConfigDF;
  records.skinConfig = skinConfigDF;
  records.iAPConfig = iAPConfigDF;
  records.iAPid = iAPidDF;
  // End of the generated lines.
  return records;
}

void FirebaseRemote::Fetch() {
  _fetchStarted = true;
  platform::RemoteConfig& config = OutsideServices().remoteConfig;
  config.Fetch(0, [&config, handover = _handover](const FetchResult& result) {
    Guard([&] { OnFetchEnded(config, result); });
    // Raised for every status, after Activate has had its turn; the release pairs with the acquire
    // in IsFirebaseFetchCompleted.
    handover->fetched.store(true, std::memory_order_release);
  });
}

Routine FirebaseRemote::ReadWhenFetched() {
  // A worker's flag is first looked at a frame after it was set to work, so that its speed does not change a run.
  co_await Until([this] { return _fetchStarted; });
  co_await NextFrame;
  co_await Until([this] { return IsFirebaseFetchCompleted(); });

  platform::TextPairs defaults = Defaults().ToTexts();
  for (const SingleKey& key : kSingleKeys) defaults.emplace_back(key.name, this->*key.text);
  // A listener can alter a default text here, but a key that it adds is only registered: Read goes
  // through the records and kSingleKeys alone.
  Guard([&] { (*OnSetDefault)(defaults); });
  // Copied over before the reading starts, so a record whose remote value is empty or malformed
  // keeps its default.
  _handover->records = _records;
  for (const SingleKey& key : kSingleKeys) _handover->singles[key.name] = this->*key.text;
  platform::RemoteConfig& config = OutsideServices().remoteConfig;
  config.SetDefaults(std::move(defaults), [&config, handover = _handover] { handover->Read(config); });

  co_await NextFrame;
  co_await Until([this] { return _handover->read.load(std::memory_order_acquire); });
  // The acquire above makes the worker's writes visible, and it writes nothing after setting the
  // flag, so moving out needs no lock.
  _records = std::move(_handover->records);
  for (const SingleKey& key : kSingleKeys) this->*key.text = std::move(_handover->singles[key.name]);
  *getDataCompleted = true;
}

}  // namespace ZazeVaze
