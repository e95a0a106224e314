/*
 * Shows a pager's current page as a row of dots, each swapping two sets of nodes; the controller
 * updates them all whenever the pager raises its page event.
 */
#include "presentation/scrolling/ScrollSnapDot.h"

#include "engine/scene/Node.h"
#include "presentation/scrolling/ScrollSnap.h"

namespace TovixUlts::UI_Utility {

void ScrollSnapDot::Switch(bool isOn) {
  _isOn = isOn;
  RefreshUI();
}

void ScrollSnapDot::RefreshUI() {
  for (const Ref<Node>& node : _listOn) node->SetActive(_isOn);
  for (const Ref<Node>& node : _listOff) node->SetActive(!_isOn);
}

void ScrollSnapDotController::OnCreate() {
  _scrollSnap->OnPageChangeEvent().Add(Bind(&ScrollSnapDotController::FollowPage));
}

void ScrollSnapDotController::FollowPage() {
  // A page index beyond the list leaves every dot off.
  for (int i = 0; i < std::ssize(_listDots); ++i) _listDots[i]->Switch(i == _scrollSnap->CurrentPageIndex());
}

}  // namespace TovixUlts::UI_Utility
