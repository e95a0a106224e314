#pragma once

#include <vector>

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVaze {

/// Lets several overlays slow or stop the game at once: the time scale is the smallest pending request, or 1.
class TimeManager : public SceneSingleton<TimeManager> {
 public:
  void Add(float value);
  /// Withdraws one request of that value, whoever made it.
  void Remove(float value);
  void CheckTimeScale() const;

 private:
  std::vector<float> _listTime;
};

}  // namespace ZazeVaze
