#pragma once

#include <functional>

#include "host/common/Internet.h"

namespace host {

/// A network that reaches this computer and nothing else. Whoever sets an answer below plays the rest of the world,
/// on the thread that asks, for as long as the network is online.
class LoopbackNetwork final : public Internet {
 public:
  std::function<platform::WebResponse(const platform::WebRequest&)> onGet;
  std::function<std::vector<std::string>(const std::string& name)> onResolve;
  std::function<std::string(const std::string& address, int port, std::string_view datagram)> onExchange;

  platform::WebResponse Get(const platform::WebRequest& request) override;
  std::vector<std::string> Resolve(const std::string& name) override;
  std::string Exchange(const std::string& address, int port, std::string_view datagram,
                       int timeoutMilliseconds) override;
  std::string HostName() const override { return "localhost"; }

 private:
  bool MayReach(const std::string& host) const override;
};

}  // namespace host
