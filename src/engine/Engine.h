#pragma once

#include <string_view>

#include "engine/scene/Catalog.h"
#include "platform/Host.h"

/// One run of an app on a host. There is one at a time, and the next starts from nothing.
class Engine {
 public:
  /// Starts with an empty scene.
  Engine(const platform::Host& host, Catalog catalog);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Replaces the scene at once. Throws when the catalogue has no such scene.
  void Start(std::string_view scene);
  /// Runs one frame that lasted this long.
  void Update(double seconds);
  /// Hands the present picture to the host's screen.
  void Draw();

  static bool IsRunning();
  /// Of the running engine.
  static const platform::Host& Host();
  static const Catalog& Content();

 private:
  void HandleInput();

  platform::Host _host;
  Catalog _catalog;
};
