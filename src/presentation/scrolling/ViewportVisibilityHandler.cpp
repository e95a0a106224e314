/*
 * Compares each item of a scroll view with the viewport on every tick, and switches the item's
 * children to match.
 */
#include "presentation/scrolling/ViewportVisibilityHandler.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"

namespace TovixUlts::UI_Utility {

bool ViewportVisibilityHandler::IsVisibleInViewport(const Node& item) const {
  return item.WorldRect().Overlaps(viewPort->WorldRect());
}

// The item itself is left alone, so its rectangle can still be tested when it scrolls back.
void ViewportVisibilityHandler::SetChildrenActive(const Node& item, bool active) {
  for (int i = 0; i < item.ChildCount(); ++i) item.Child(i).SetActive(active);
}

void ViewportVisibilityHandler::OnFirstFrame() {
  if (!scrollRect) return Log::Error("ScrollRect is not assigned!");
  viewPort = scrollRect->viewport ? scrollRect->viewport : scrollRect->GetNode();
  content = scrollRect->content;
}

void ViewportVisibilityHandler::Tick() {
  // Without a scroll view, content stays empty and the loop does nothing.
  for (int i = 0; content && i < content->ChildCount(); ++i) {
    SetChildrenActive(content->Child(i), IsVisibleInViewport(content->Child(i)));
  }
}

}  // namespace TovixUlts::UI_Utility
