/*
 * Sends pulses to the phone's vibrator through a pointer that Init fills once per run and that
 * stays null off a phone. The pulse and cancel calls test that pointer, while DeviceForm picks the
 * form of each pulse from the Android API level.
 */
#include "presentation/haptics/Vibration.h"

#include <charconv>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/PerRun.h"
#include "platform/System.h"
#include "platform/Vibrator.h"

namespace ZazeVaze::Vibration {
namespace {

using platform::Vibrator;

constexpr int kFirstLevelWithEffects = 26;

struct Device {
  bool initialized = false;
  Vibrator* vibrator = nullptr;
};

PerRun<Device> device;

bool OnPhone() {
  const platform::SystemInfo& info = Engine::Host().system.Info();
  return info.family != platform::Family::Other && !info.authoringEditor;
}

Vibrator::Form DeviceForm() {
  // AndroidVersion gives 0 off Android, so other phones get the Plain form.
  return Vibration::AndroidVersion() >= kFirstLevelWithEffects ? Vibrator::Form::Effect : Vibrator::Form::Plain;
}

}  // namespace

void Vibration::Init() {
  // The flag is set before the phone test, so a first call off a phone also uses up the only
  // attempt.
  if (!std::exchange(device->initialized, true) && OnPhone()) device->vibrator = &Engine::Host().vibrator;
}

void Vibration::VibrateNope() {
  // Starts with no pause, then pulses, pauses and pulses again; the -1 below plays it once.
  static constexpr std::int64_t kPattern[] = {0, 50, 50, 50};
  VibrateAndroid(kPattern, -1);
}

void Vibration::VibrateAndroid(std::int64_t milliseconds) {
  if (device->vibrator) device->vibrator->Pulse(milliseconds, DeviceForm());
}

void Vibration::VibrateAndroid(std::span<const std::int64_t> pattern, int repeat) {
  if (device->vibrator) device->vibrator->Pattern(pattern, repeat, DeviceForm());
}

void Vibration::CancelAndroid() {
  if (device->vibrator) device->vibrator->Cancel();
}

// Asks the host directly, so it works before Init.
bool Vibration::HasVibrator() { return OnPhone() && Engine::Host().vibrator.Exists(); }

int Vibration::AndroidVersion() {
  constexpr std::string_view kMark = "API-";
  const platform::SystemInfo& info = Engine::Host().system.Info();
  const std::size_t mark = info.operatingSystem.find(kMark);
  if (info.family != platform::Family::Android || mark == std::string::npos) return 0;

  // Two characters are read, and parsing stops at the first that is not a digit: "API-33" gives
  // 33, and text with no digit there leaves the level at 0.
  const std::string_view digits = std::string_view(info.operatingSystem).substr(mark + kMark.size(), 2);
  int level = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), level);
  return level;
}

}  // namespace ZazeVaze::Vibration
