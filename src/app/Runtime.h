#pragma once

#include "app/Options.h"
#include "engine/Engine.h"
#include "host/common/Device.h"
#include "host/standins/StandIns.h"

namespace app {

/// One run of the game: a device, the stand-ins for the outside services and an engine, put together. The window,
/// `drive` and every test start the game through this.
class Runtime {
 public:
  /// Starts with an empty scene.
  Runtime(host::Device& device, Catalog catalog, const Options& options);

  void Start(std::string_view scene) { _engine.Start(scene); }
  /// Runs one frame that lasted this long.
  void Update(double seconds) { _engine.Update(seconds); }
  void Draw() { _engine.Draw(); }

  host::StandIns& StandIns() { return _standIns; }

 private:
  host::StandIns _standIns;
  Engine _engine;
};

}  // namespace app
