#pragma once

#include <string>

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVazeSample {

/// Refills the lives by the device's clock, and says whether a level may start. It lives for the whole run.
class HeartManager : public ZazeVaze::SceneSingleton<HeartManager> {
 public:
  /// Answers at once whether the player has a life, or needs none.
  void CheckHeart(const Callback<bool>& callback) const;
  /// The same, and offers a refill after a "no". It spends nothing.
  void UseHeart(const Callback<bool>& callback) const;

  bool IsFullHeart() const;
  bool IsInfinityHeart() const;

  /// In the largest whole unit: "59s", "30m", "2h", "1d".
  static std::string FormatTime(int seconds);

 private:
  void OnCreate() override;
  void OnOneSecUpdate();
};

}  // namespace ZazeVazeSample
