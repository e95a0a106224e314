#pragma once

#include "platform/Host.h"
#include "platform/System.h"

namespace host {

/// What every host is to the app that starts a game on it.
class Device {
 public:
  virtual ~Device() = default;

  /// Its parts, without the outside services.
  virtual platform::Host Platform() = 0;
  /// What it tells the game about itself.
  virtual platform::SystemInfo& Info() = 0;
  /// While off, the network is out of reach.
  virtual void SetOnline(bool online) = 0;
};

}  // namespace host
