#pragma once

#include <atomic>

#include "platform/Network.h"

namespace host {

/// The real network, through libcurl and sockets.
class Internet : public platform::Network {
 public:
  /// While off, every call fails as it would without a connection.
  void SetOnline(bool online) { _online = online; }

  /// A computer is not asked for its connections: the game needs none here, and would only refuse to be played.
  bool IsReachable() const override { return _online; }
  platform::WebResponse Get(const platform::WebRequest& request) override;
  std::vector<std::string> Resolve(const std::string& name) override;
  std::string Exchange(const std::string& address, int port, std::string_view datagram,
                       int timeoutMilliseconds) override;
  std::string HostName() const override;

 protected:
  /// Whether a name or an address may be spoken to.
  virtual bool MayReach(const std::string& /*host*/) const { return _online; }

 private:
  void ExpectReachable(const std::string& host) const;

  std::atomic<bool> _online = true;
};

}  // namespace host
