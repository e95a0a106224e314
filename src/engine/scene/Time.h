#pragma once

#include <cstdint>

/// The frame loop's clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
 public:
  static float Delta();
  static float RealDelta();
  /// Since the start of the run.
  static double Now();
  static double RealNow();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class Engine;
  static void Advance(double realSeconds);
};
