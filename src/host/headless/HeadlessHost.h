#pragma once

#include "host/common/Device.h"
#include "host/common/EventQueue.h"
#include "host/common/SdlRasterizer.h"
#include "host/headless/FaultyFiles.h"
#include "host/headless/HeadlessScreen.h"
#include "host/headless/LoopbackNetwork.h"
#include "host/headless/RecordingSound.h"
#include "host/headless/RecordingSystem.h"
#include "host/headless/RecordingVibrator.h"
#include "host/headless/SteppedWorkers.h"
#include "host/headless/VirtualClock.h"

namespace host {

/// A device with no window, no sound and a virtual clock, on which a run repeats exactly. Its parts lie open, to be set
/// up and looked into.
class HeadlessHost final : public Device {
 public:
  HeadlessScreen screen;
  SdlRasterizer rasterizer;
  EventQueue controls;
  RecordingSound sound;
  FaultyFiles files;
  VirtualClock clock;
  LoopbackNetwork network;
  RecordingVibrator vibrator;
  RecordingSystem system;
  SteppedWorkers workers;

  explicit HeadlessHost(const std::string& dataFolder, std::uint64_t seed = 1, bool verbose = false);

  platform::Host Platform() override;
  platform::SystemInfo& Info() override { return system.info; }
  void SetOnline(bool online) override { network.SetOnline(online); }

  /// Lets a frame's time pass for the clock, the voices and the workers.
  void BeginFrame(double seconds);
  void EndFrame() { workers.EndFrame(); }
  /// Drops what dies with the game's process. The settings, the clock and the records stay.
  void EndRun();
};

}  // namespace host
