#pragma once

#include <cstdint>
#include <span>

namespace ZazeVaze::Vibration {

enum class ImpactFeedbackStyle { Heavy, Medium, Light, Rigid, Soft };
enum class NotificationFeedbackStyle { Error, Success, Warning };

/// The phone's vibrator. Before Init, and on anything but a phone, every pulse does nothing.
struct Vibration {
  /// Only the first call of a run counts.
  static void Init();

  static void VibrateNormal() { VibrateAndroid(30); }
  static void VibratePop() { VibrateAndroid(100); }
  static void VibratePeek() { VibrateAndroid(150); }
  static void VibrateNope();
  /// The long buzz that a phone gives by default.
  static void Vibrate() { VibrateAndroid(500); }
  static void VibrateAndroid(std::int64_t milliseconds);
  /// Pauses and pulses in turn; `repeat` is the index to loop from, or -1.
  static void VibrateAndroid(std::span<const std::int64_t> pattern, int repeat);
  static void CancelAndroid();
  static bool HasVibrator();
  /// The API level; 0 off Android, and when the system's text does not give one.
  static int AndroidVersion();

  // Android has no such feedback.
  static void VibrateIOS(ImpactFeedbackStyle /*style*/) {}
  static void VibrateIOS(NotificationFeedbackStyle /*style*/) {}
  static void VibrateIOS_SelectionChanged() {}
};

}  // namespace ZazeVaze::Vibration
