#pragma once

#include <stdexcept>

#include "engine/Engine.h"
#include "platform/services/Services.h"

/// The ads, the store and the analytics of the running engine's host. They last for the whole run.
inline platform::Services& OutsideServices() {
  platform::Services* const services = Engine::Host().services;
  if (!services) throw std::logic_error("The host has no outside services");
  return *services;
}
