/*
 * Sends each request to the answer set for it, when there is one and the network is reachable, and
 * otherwise to the Internet base class.
 */
#include "host/headless/LoopbackNetwork.h"

namespace host {

platform::WebResponse LoopbackNetwork::Get(const platform::WebRequest& request) {
  return onGet && IsReachable() ? onGet(request) : Internet::Get(request);
}

std::vector<std::string> LoopbackNetwork::Resolve(const std::string& name) {
  return onResolve && IsReachable() ? onResolve(name) : Internet::Resolve(name);
}

std::string LoopbackNetwork::Exchange(const std::string& address, int port, std::string_view datagram,
                                      int timeoutMilliseconds) {
  // A set answer is not told the timeout.
  return onExchange && IsReachable() ? onExchange(address, port, datagram)
                                     : Internet::Exchange(address, port, datagram, timeoutMilliseconds);
}

// Names are compared as written, so "LOCALHOST" or "::1" is refused.
bool LoopbackNetwork::MayReach(const std::string& host) const {
  return IsReachable() && (host == "localhost" || host == "127.0.0.1");
}

}  // namespace host
