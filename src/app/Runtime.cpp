#include "app/Runtime.h"

#include <utility>

#include "platform/Files.h"

namespace app {
namespace {

platform::Host Join(host::Device& device, host::StandIns& standIns) {
  if (standIns.settings.deviceId) device.Info().deviceId = *standIns.settings.deviceId;
  if (!standIns.settings.online) device.SetOnline(false);
  platform::Host host = device.Platform();
  host.services = &standIns.services;
  return host;
}

}  // namespace

// Members are built in declaration order, so `_standIns` is ready when Join points the host at it.
Runtime::Runtime(host::Device& device, Catalog catalog, const Options& options)
    : _standIns(options.services, device.Platform().files.DataFolder()),
      _engine(Join(device, _standIns), std::move(catalog)) {}

}  // namespace app
