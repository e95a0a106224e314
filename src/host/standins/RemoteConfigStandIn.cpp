/*
 * Keeps three sets of values: a fetch copies the services file's values aside, activation puts
 * them in force, and a look-up tries those before the defaults. One mutex guards all three, and
 * callbacks go to a worker thread.
 */
#include "host/standins/RemoteConfigStandIn.h"

#include "engine/Engine.h"
#include "platform/Workers.h"

namespace host {

using platform::FetchResult;

void RemoteConfigStandIn::Fetch(int /*cacheExpirationSeconds*/, std::function<void(const FetchResult&)> done) {
  FetchResult result{FetchResult::Outcome::Faulted, FetchResult::Status::Error};
  // In any other mode the faulted result stands and the values of an earlier fetch are kept.
  if (_settings.firebase == FirebaseMode::ok) {
    const std::scoped_lock lock(_mutex);
    _fetched = _settings.remoteConfig;
    result = {FetchResult::Outcome::Completed, FetchResult::Status::Success, "just now"};
  }
  // Queued once the lock is released, so `done` may call Activate without a deadlock.
  Engine::Host().workers.Run([result, done = std::move(done)] { done(result); });
}

void RemoteConfigStandIn::Activate() {
  const std::scoped_lock lock(_mutex);
  _active = _fetched;
}

void RemoteConfigStandIn::SetDefaults(platform::TextPairs defaults, std::function<void()> done) {
  {
    const std::scoped_lock lock(_mutex);
    _defaults = std::move(defaults);
  }
  Engine::Host().workers.Run(std::move(done));
}

std::string RemoteConfigStandIn::GetString(const std::string& key) const {
  const std::scoped_lock lock(_mutex);
  for (const platform::TextPairs* values : {&_active, &_defaults}) {
    for (const auto& [name, value] : *values) {
      if (name == key) return value;
    }
  }
  return {};
}

}  // namespace host
