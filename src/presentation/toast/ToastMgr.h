#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/events/Args.h"
#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVazeSample {

class ToastDisplayItemController;

/// Shows one-line messages for a second each, also those posted as ShowToast.
class ToastMgr : public ZazeVaze::SceneSingleton<ToastMgr> {
 public:
  // Set by the scene.
  Ref<Node> posSpawnToast;
  /// With a ToastDisplayItemController at its root.
  Template toastDisplayItemPrefab;

  /// Shows the first of the texts: `Show({"Successful purchase"})`.
  void Show(const std::vector<std::string>& mess);

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnShowToast(Component* sender, const Args& args);
  ToastDisplayItemController& FreeItem();

  std::vector<Ref<ToastDisplayItemController>> listToastDisplayItem;
};

}  // namespace ZazeVazeSample
