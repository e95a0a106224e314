#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace TovixUlts::UI_Utility {

/// A scroll view that leaves the drags across its own direction to the scroll view around it, and to its pager.
class NestedScrollRect : public ScrollView {
 public:
  // Set by the template.
  Ref<ScrollView> m_parentScrollRect;

  Ref<ScrollView> ParentScrollRect() const { return m_parentScrollRect; }
  void SetParentScrollRect(Ref<ScrollView> parent) { m_parentScrollRect = parent; }
  /// Whether the drag under way goes to the parent.
  bool MRouteToParent() const { return m_routeToParent; }
  // The parent's handlers of each phase of a drag. One interface has all four, so they are the same.
  std::vector<DragHandler*> MParentInitializePotentialDragHandlers() const { return MParentDragHandlers(); }
  std::vector<DragHandler*> MParentBeginDragHandlers() const { return MParentDragHandlers(); }
  std::vector<DragHandler*> MParentDragHandlers() const;
  std::vector<DragHandler*> MParentEndDragHandlers() const { return MParentDragHandlers(); }

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  template <class Visit>
  void ForEachParentHandler(Visit visit) const;
  void PassToParent(void (DragHandler::*phase)(const PointerEvent&), const PointerEvent& event) const;

  bool m_routeToParent = false;
};

}  // namespace TovixUlts::UI_Utility
