#include "services/remote/FirebaseRemote.h"

#include <atomic>

#include "engine/scene/JsonView.h"
#include "platform/services/RemoteConfig.h"
#include "services/OutsideServices.h"
#include "services/remote/APIExtention.h"
#include "services/remote/FirebaseInstance.h"

namespace ZazeVaze {
namespace {

using platform::FetchResult;

constexpr char kStartShowInter[] = "start_show_inter";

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

struct FirebaseRemote::Handover {
  std::atomic<bool> fetched = false, read = false;
  RemoteRecords records;
  std::string startShowInter;

  void Read(const platform::RemoteConfig& config) {
    for (const auto& entry : records.ToTexts()) {
      const std::string& key = entry.first;
      TryKey(key, [&] {
        const std::optional<std::string> value = APIExtention::CorrectString(config.GetString(key));
        ApiDebug(fmt::format(" FirebaseRemote - key {}:{}", key, value.value_or("")));
        if (value) records.Parse(key, *value);
      });
    }
    TryKey(kStartShowInter, [&] {
      startShowInter = config.GetString(kStartShowInter);
      ApiDebug(" FirebaseRemote - key start_show_inter :" + startShowInter);
    });
    read.store(true, std::memory_order_release);
  }
};

FirebaseRemote::FirebaseRemote() : _handover(std::make_shared<Handover>()) {}

bool FirebaseRemote::IsFirebaseGetDataCompleted() { return *getDataCompleted; }

bool FirebaseRemote::IsFirebaseFetchCompleted() const { return _handover->fetched.load(std::memory_order_acquire); }

std::string FirebaseRemote::CopyDefaultValue(int index) const { return Defaults().ToTexts().at(index).second; }

void FirebaseRemote::ApiDebug(std::string_view content) { Log::Info("Tag ZazeVaze log {}", content); }

void FirebaseRemote::OnCreate() {
  SceneSingleton::OnCreate();
  _records = Defaults();
  FirebaseInstance::CheckAndTryInit(Bind(&FirebaseRemote::Fetch));
  StartRoutine(ReadWhenFetched());
}

RemoteRecords FirebaseRemote::Defaults() const {
  return {apiInforDF,          storeConfigDF, gameRemoteDF, spinConfigDF,
          dailyRewardConfigDF, skinConfigDF,  iAPConfigDF,  iAPidDF};
}

void FirebaseRemote::Fetch() {
  _fetchStarted = true;
  platform::RemoteConfig& config = OutsideServices().remoteConfig;
  config.Fetch(0, [&config, handover = _handover](const FetchResult& result) {
    Guard([&] { OnFetchEnded(config, result); });
    handover->fetched.store(true, std::memory_order_release);
  });
}

Routine FirebaseRemote::ReadWhenFetched() {
  // A worker's flag is first looked at a frame after it was set to work, so that its speed does not change a run.
  co_await Until([this] { return _fetchStarted; });
  co_await NextFrame;
  co_await Until([this] { return IsFirebaseFetchCompleted(); });

  platform::TextPairs defaults = Defaults().ToTexts();
  defaults.emplace_back(kStartShowInter, start_show_inter);
  Guard([&] { (*OnSetDefault)(defaults); });
  _handover->records = _records;
  _handover->startShowInter = start_show_inter;
  platform::RemoteConfig& config = OutsideServices().remoteConfig;
  config.SetDefaults(std::move(defaults), [&config, handover = _handover] { handover->Read(config); });

  co_await NextFrame;
  co_await Until([this] { return _handover->read.load(std::memory_order_acquire); });
  _records = std::move(_handover->records);
  start_show_inter = std::move(_handover->startShowInter);
  *getDataCompleted = true;
}

}  // namespace ZazeVaze
