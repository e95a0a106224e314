#pragma once

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVaze {

/// Keeps its node, and all under it, across scene loads. A copy in a later scene removes itself.
class DontDestroy : public SceneSingleton<DontDestroy> {
 private:
  void OnCreate() override {
    SceneSingleton::OnCreate();
    GetNode().KeepAcrossScenes();
  }
};

}  // namespace ZazeVaze
