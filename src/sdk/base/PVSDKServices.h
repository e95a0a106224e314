#pragma once

#include <stdexcept>

#include "engine/Engine.h"
#include "platform/services/Services.h"

/// The services that the wrapper drives. They last for the run, as its managers do.
inline platform::Services& PVSDKServices() {
  platform::Services* const services = Engine::Host().services;
  if (!services) throw std::logic_error("PavoSDK needs a host with outside services");
  return *services;
}
