#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

namespace platform {
class Network;
}

namespace TovixUlts::DateTimeScripts {

/// Asks one server for the time in UTC. The requests block, so they belong on a worker; a failure is logged.
struct NetworkTime {
  static std::optional<DateTime> RequestTimeNTP(platform::Network& network, const std::string& server, int port,
                                                int timeoutMilliseconds);
  static std::optional<DateTime> RequestTimeHttps(platform::Network& network, const std::string& url,
                                                  int timeoutSeconds);

  /// The transmit time of an answer. Throws std::runtime_error when it is short or holds no time.
  static DateTime ParseNtpAnswer(std::string_view answer);
  /// Exactly the form "Mon, 01 Jan 2024 00:00:00 GMT". Throws std::runtime_error for any other.
  static DateTime ParseHttpDate(std::string_view text);
};

}  // namespace TovixUlts::DateTimeScripts
