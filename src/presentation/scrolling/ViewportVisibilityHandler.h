#pragma once

#include "engine/scene/Component.h"

class ScrollView;

namespace TovixUlts::UI_Utility {

/// Switches off the insides of a scroll view's items while they lie outside its viewport.
class ViewportVisibilityHandler : public Component {
 public:
  // Set by the template.
  Ref<ScrollView> scrollRect;

  /// Whether the item's rectangle overlaps the viewport.
  bool IsVisibleInViewport(const Node& item) const;
  static void SetChildrenActive(const Node& item, bool active);

 private:
  void OnFirstFrame() override;
  void Tick() override;

  Ref<Node> viewPort, content;
};

}  // namespace TovixUlts::UI_Utility
