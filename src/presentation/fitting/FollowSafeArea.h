#pragma once

#include "engine/scene/Component.h"

class Args;

namespace TovixUlts::UI_Utility {

/// Shrinks its node, in proportion, onto the panel that a SafeArea keeps.
class FollowSafeArea : public Component {
 public:
  // Set by the template.
  Ref<Node> _rectSafe, _rectFull;
  /// Whether the widths, and the heights, limit the scale.
  bool _followX = false, _followY = false;

  void Follow();

 private:
  void OnCreate() override { Follow(); }
  void OnShown() override;
  void OnHidden() override;
  void OnSafeAreaChange(Component* sender, const Args& args);
};

}  // namespace TovixUlts::UI_Utility
