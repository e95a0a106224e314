/*
 * Keeps a list of requested time scales and applies the smallest after each change. Each Add needs
 * its own Remove with the same value.
 */
#include "services/app/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Time.h"

namespace ZazeVaze {
namespace {

bool Approximately(float a, float b) {
  constexpr float kSmallest = 8 * std::numeric_limits<float>::denorm_min();
  // The tolerance is a millionth of the larger value. For 0 against 0 that would be 0, and the
  // strict comparison would fail, so kSmallest keeps a floor under it and lets Remove(0) find its
  // request.
  return std::abs(a - b) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), kSmallest);
}

}  // namespace

void TimeManager::Add(float value) {
  _listTime.push_back(value);
  CheckTimeScale();
}

void TimeManager::Remove(float value) {
  const auto request = std::ranges::find_if(_listTime, [=](float other) { return Approximately(other, value); });
  // Erases one match only: after two Add(0) calls, one Remove(0) leaves the game stopped. A value
  // that is not found changes nothing.
  if (request != _listTime.end()) _listTime.erase(request);
  CheckTimeScale();
}

// The minimum of an empty list is undefined, hence the test. Requests 0 and 0.5 give 0, and
// withdrawing the 0 gives 0.5.
void TimeManager::CheckTimeScale() const { Time::SetScale(_listTime.empty() ? 1 : std::ranges::min(_listTime)); }

}  // namespace ZazeVaze
