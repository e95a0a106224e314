#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

constexpr std::string_view NameOf(WebResult result) {
  constexpr std::string_view kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                         "DataProcessingError"};
  return kNames[static_cast<int>(result)];
}

struct WebRequest {
  std::string url;
  int timeoutSeconds = 30;
  std::string accept;
};

struct WebResponse {
  WebResult result = WebResult::InProgress;
  std::vector<std::pair<std::string, std::string>> headers;  ///< Names in lower case.
  std::string body;
};

/// The network. Every call but IsReachable blocks, and is safe on a worker thread.
class Network {
 public:
  virtual ~Network() = default;

  virtual bool IsReachable() const = 0;
  /// An HTTP GET, with certificates verified.
  virtual WebResponse Get(const WebRequest& request) = 0;
  /// The IPv4 addresses of a name, as text. Throws std::runtime_error when the look-up fails.
  virtual std::vector<std::string> Resolve(const std::string& name) = 0;
  /// Sends one UDP datagram and returns the answer. Throws std::runtime_error when none comes.
  virtual std::string Exchange(const std::string& address, int port, std::string_view datagram,
                               int timeoutMilliseconds) = 0;
  virtual std::string HostName() const = 0;
};

}  // namespace platform
