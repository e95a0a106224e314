#pragma once

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVaze {

/// Brings up the update popup when the remote configuration says that this version is out of date.
class NewVersionChecker : public SceneSingleton<NewVersionChecker> {
 public:
  // Set by the scene.
  Ref<Node> newVersionUpdatePopup;

  void CheckNewVersion() const;

 private:
  void OnFirstFrame() override { StartRoutine(CheckOnceConfigured()); }
  Routine CheckOnceConfigured();
};

}  // namespace ZazeVaze
