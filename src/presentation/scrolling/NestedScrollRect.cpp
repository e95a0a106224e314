/*
 * Chooses at the start of each drag whether it goes to this scroll view or to the parent's node,
 * and keeps to that choice until the drag ends. Passing on means calling every DragHandler on the
 * parent's node, so a pager that sits beside the parent scroll view follows the same drag.
 */
#include "presentation/scrolling/NestedScrollRect.h"

#include <glm/common.hpp>

#include "engine/scene/Node.h"

namespace TovixUlts::UI_Utility {

template <class Visit>
void NestedScrollRect::ForEachParentHandler(Visit visit) const {
  if (!m_parentScrollRect) return;
  for (const auto& component : m_parentScrollRect->GetNode().Components()) {
    if (auto* handler = dynamic_cast<DragHandler*>(component.get())) visit(*handler);
  }
}

std::vector<DragHandler*> NestedScrollRect::MParentDragHandlers() const {
  std::vector<DragHandler*> handlers;
  ForEachParentHandler([&](DragHandler& handler) { handlers.push_back(&handler); });
  return handlers;
}

void NestedScrollRect::OnInitializePotentialDrag(const PointerEvent& event) {
  // The direction is not known yet, so both sides prepare for the drag.
  PassToParent(&DragHandler::OnInitializePotentialDrag, event);
  ScrollView::OnInitializePotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
  const Vec2 way = glm::abs(event.delta);
  // Both comparisons are strict, so an exact diagonal stays here. With only vertical on, a delta
  // of (8, -3) goes to the parent and (3, 8) stays.
  m_routeToParent = m_parentScrollRect && ((!horizontal && way.x > way.y) || (!vertical && way.x < way.y));
  if (m_routeToParent) return PassToParent(&DragHandler::OnBeginDrag, event);
  ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
  if (m_routeToParent) return PassToParent(&DragHandler::OnDrag, event);
  ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
  if (std::exchange(m_routeToParent, false)) return PassToParent(&DragHandler::OnEndDrag, event);
  ScrollView::OnEndDrag(event);
}

void NestedScrollRect::PassToParent(void (DragHandler::*phase)(const PointerEvent&), const PointerEvent& event) const {
  ForEachParentHandler([&](DragHandler& handler) { (handler.*phase)(event); });
}

}  // namespace TovixUlts::UI_Utility
