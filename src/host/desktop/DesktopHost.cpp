/*
 * Puts the desktop's devices together and drives them frame by frame. The constructor settles the
 * data folder and locks it before it opens the window, then starts the sound and sets the icon.
 * After that the caller asks NextFrame for the time that has passed, until it returns nothing.
 */
#include "host/desktop/DesktopHost.h"

#include <malloc.h>

#include <cstdlib>
#include <random>

#include "engine/scene/Log.h"

namespace host {
namespace {

constexpr const char* kIcon = "/Art/app_icon.svg";
constexpr int kIconSize = 128;

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over in favour of HOME.
  if (data && *data == '/') return std::string(data) + "/cushion-club";
  const char* home = std::getenv("HOME");
  if (home && *home != '\0') return std::string(home) + "/.local/share/cushion-club";
  throw std::runtime_error("There is no home folder to keep the saves in: name one with --data-dir");
}

std::uint64_t RandomSeed() {
  std::random_device chance;
  return std::uniform_int_distribution<std::uint64_t>()(chance);
}

/// Left to itself, the C library learns from the first large picture to keep all that are freed after it.
void GiveLargeBlocksBack() {
  // Setting a threshold also ends its automatic growth: blocks from 512 KiB up get a mapping of
  // their own, which goes back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
}

}  // namespace

DesktopHost::DesktopHost(const Settings& settings)
    : _files(settings.dataFolder.empty() ? DefaultDataFolder() : settings.dataFolder),
      _lock(_files.DataFolder()),
      _window(settings.size, settings.keepSize, settings.paced),
      _system(_files, RandomSeed(), settings.verbose),
      _paced(settings.paced) {
  GiveLargeBlocksBack();
  _sound.Open();
  const std::string icon = _files.AssetFolder() + kIcon;
  const std::optional<std::string> picture = _files.Read(icon);
  if (!picture) throw std::runtime_error(icon + " is missing: the assets must lie beside the program");
  _window.SetIcon(_rasterizer.RasterizeSvg(*picture, kIconSize, kIconSize));
}

platform::Host DesktopHost::Platform() {
  return {_window, _rasterizer, _controls, _sound, _files, _clock, _workers, _network, _vibrator, _system};
}

std::optional<double> DesktopHost::NextFrame() {
  if (_paced) _pacer.Sleep(_window.TargetFrameRate());
  _controls.Pump();
  double seconds = _pacer.Lap();
  _sound.Update(seconds);
  // Follows Update, which may just have taken over a newly opened card that has yet to be told.
  _sound.SetSuspended(_controls.IsMinimised());
  while (_controls.IsMinimised() && _controls.IsEmpty() && !_controls.WantsToQuit()) {
    _controls.Wait();
    // Time spent waiting is returned to the caller but not passed to _sound.
    seconds += _pacer.Lap();
  }
  if (!_controls.WantsToQuit()) return seconds;

  // The game may still have to wait for a worker, and the player should not.
  _window.Hide();
  return std::nullopt;
}

void DesktopHost::DesktopSystem::Browse(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace host
