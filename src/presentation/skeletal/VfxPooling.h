#pragma once

#include "presentation/pool/BasePooling.h"
#include "presentation/skeletal/VfxPlayer.h"

namespace TovixUlts {

/// A pooled particle effect that plays each time it is handed out.
class VfxPooling : public PlaysVfx<ZazeVaze::BasePooling> {
 protected:
  void OnHidden() override {
    BasePooling::OnHidden();
    // Hidden along with a parent, it would otherwise come back and play while it lies in the pool.
    SetActive(false);
  }
};

}  // namespace TovixUlts
