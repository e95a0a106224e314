#pragma once

#include "engine/scene/Callback.h"

namespace TovixUlts {

/// Drops stale completions: a request keeps the key it began with, and counts only while that key is current.
class CallbackUlts {
 public:
  int CurrentKeyProtect() const { return _currentKeyProtect; }
  /// Makes every request under way stale.
  void CancelAllCallbackNonProtect() { _currentKeyProtect = AddCheckProtect(_currentKeyProtect); }
  /// The key that follows this one.
  static int AddCheckProtect(int check) { return check < kLastKey ? check + 1 : 0; }
  /// Runs the callback if the key is still current.
  void CallNonProtect(const Action& callBack, int keyProtect) const {
    if (keyProtect == _currentKeyProtect) callBack();
  }

 private:
  static constexpr int kLastKey = 2'147'482'648;

  int _currentKeyProtect = 0;
};

}  // namespace TovixUlts
