#pragma once

#include <functional>
#include <string>

#include "platform/services/Parameters.h"

namespace platform {

struct FetchResult {
  enum class Outcome { Completed, Cancelled, Faulted };
  /// Failed is a failure that gives no reason.
  enum class Status { Success, Throttled, Error, Failed, Pending };

  Outcome outcome = Outcome::Completed;     ///< Of this call.
  Status status = Status::Pending;          ///< Of the service's last fetch.
  std::string fetchTime, throttledEndTime;  ///< For the log.
};

/// Firebase's remote configuration. It may be called from any thread, and its completions run on worker threads.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  /// Asks the server, unless the values fetched last are younger than the expiration.
  virtual void Fetch(int cacheExpirationSeconds, std::function<void(const FetchResult&)> done) = 0;
  /// Makes the fetched values the ones that GetString reads.
  virtual void Activate() = 0;
  virtual void SetDefaults(TextPairs defaults, std::function<void()> done) = 0;
  /// The activated value, else the default, else empty.
  virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace platform
