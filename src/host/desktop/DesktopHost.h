#pragma once

#include <optional>
#include <string>

#include "host/common/Device.h"
#include "host/common/FolderLock.h"
#include "host/common/Internet.h"
#include "host/common/LocalSystem.h"
#include "host/common/SdlRasterizer.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Loudspeaker.h"
#include "host/desktop/SystemClock.h"
#include "host/desktop/ThreadPool.h"
#include "host/desktop/Window.h"
#include "host/desktop/WindowControls.h"
#include "host/desktop/WriteBehindFiles.h"
#include "platform/Vibrator.h"

namespace host {

/// The computer as a device: a window, a mouse and a loudspeaker.
class DesktopHost final : public Device {
 public:
  struct Settings {
    /// When empty, cushion-club in $XDG_DATA_HOME.
    std::string dataFolder;
    Vec2 size{};
    bool verbose = false;
    /// Otherwise frames follow each other as fast as they can.
    bool paced = true;
    /// The size was asked for, so the window opens at it if it fits. Otherwise it gives only the shape.
    bool keepSize = true;
  };

  /// Throws std::runtime_error when there is no display, or another copy has the data folder.
  explicit DesktopHost(const Settings& settings);

  platform::Host Platform() override;
  platform::SystemInfo& Info() override { return _system.info; }
  void SetOnline(bool online) override { _network.SetOnline(online); }

  /// Sleeps until a frame is due, which while minimised is only when the game has something to hear. Returns the real
  /// seconds since the last, or nothing when it is time to quit.
  std::optional<double> NextFrame();
  bool IsVisible() const { return !_controls.IsMinimised(); }

 private:
  class DesktopSystem final : public LocalSystem {
    using LocalSystem::LocalSystem;
    void Browse(const std::string& url) override;
  };

  class NoVibrator final : public platform::Vibrator {
    bool Exists() const override { return false; }
    void Pulse(std::int64_t /*milliseconds*/, Form /*form*/) override {}
    void Pattern(std::span<const std::int64_t> /*milliseconds*/, int /*repeat*/, Form /*form*/) override {}
    void Cancel() override {}
  };

  WriteBehindFiles _files;
  FolderLock _lock;
  Loudspeaker _sound;
  Window _window;
  WindowControls _controls{_window};
  SdlRasterizer _rasterizer;
  SystemClock _clock;
  Internet _network;
  NoVibrator _vibrator;
  DesktopSystem _system;
  ThreadPool _workers;
  FramePacer _pacer;
  bool _paced;
};

}  // namespace host
