#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/editor/Markers.h"
#include "foundation/events/Args.h"
#include "presentation/pool/ePrefabPool.h"

namespace ZazeVaze {

/// The component at the root of a pooled object. Hiding it, by any means, returns it to its pool.
class BasePooling : public Component {
 public:
  // Set by the manager.
  ePrefabPool poolName = ePrefabPool::None;
  TovixUlts::Ults::HideInNormalInspector<std::string> poolNameString;
  /// Which of its key's templates it was made from.
  TovixUlts::Ults::HideInNormalInspector<int> index = 0;
  Ref<Node> parrentTrans;

  /// Runs each time the object is handed out, when it is in place.
  virtual void Init(const Args& /*args*/) {}
  virtual void Disable() { SetActive(false); }
  /// After that much game time, unless it is hidden sooner.
  virtual void Disable(float time) { StartRoutine(WaitDisable(time)); }

  bool IsInPool() const { return _isInPool; }
  void SetParrentTrans(Node& trans);
  /// Moves it back under its pool's container.
  void ResetToParrent();
  /// Reads `poolName` again from `poolNameString`, which outlasts a renumbering of the keys.
  void CheckEnum();

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  friend class PoolingManager;

  Routine WaitDisable(float time);

  float _templateRotation = 0;
  bool _isInPool = false;
};

}  // namespace ZazeVaze
