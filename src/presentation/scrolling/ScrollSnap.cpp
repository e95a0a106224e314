/*
 * Runs a pager on top of PageStrip: it places or eases the container and reports the page.
 * InitStart finds the scroll view and container that the rest relies on. A drag stops the easing,
 * its end picks a page through LerpToPage, and Tick then closes the distance.
 */
#include "presentation/scrolling/ScrollSnap.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace TovixUlts::UI_Utility {

void ScrollSnap::InitStart() {
  // Only the first call adds the handlers, or a repeated InitStart would turn several pages for
  // one click.
  if (!_scrollRectComponent) {
    if (_nextButton) _nextButton->onClick.Add(Bind(&ScrollSnap::NextScreen));
    if (_prevButton) _prevButton->onClick.Add(Bind(&ScrollSnap::PreviousScreen));
  }
  _scrollRectComponent = GetNode().Get<ScrollView>();
  _container = _scrollRectComponent->content;
  ReInit();
}

void ScrollSnap::ReInit() {
  if (!_scrollRectComponent) return;
  _pages.LayOut(GetNode(), *_container, _horizontal);
  if (PageCount() > 0) SetPage(_pages.Clamp(_startingPage));
}

void ScrollSnap::SetPage(int page) {
  if (!_scrollRectComponent) return;
  _container->SetAnchoredPosition(_pages.PositionOf(page));
  _lerping = false;
  TurnTo(page);
}

void ScrollSnap::LerpToPage(int page) {
  if (PageCount() == 0) return;
  page = _pages.Clamp(page);
  _lerpTo = _pages.PositionOf(page);
  _lerping = true;
  TurnTo(page);
}

void ScrollSnap::OnBeginDrag(const PointerEvent& /*event*/) {
  _pages.BeginDrag();
  _lerping = false;
}

void ScrollSnap::OnDrag(const PointerEvent& /*event*/) { _pages.Drag(); }

void ScrollSnap::OnEndDrag(const PointerEvent& /*event*/) {
  const int swipe = _pages.EndDrag(_fastSwipeThresholdTime, _fastSwipeThresholdDistance);
  // A swipe counts from the current page, so it turns even when that page is still the nearest.
  LerpToPage(swipe != 0 ? _currentPage + swipe : GetNearestPage());
}

void ScrollSnap::Tick() {
  if (!_canLerp || !_lerping) return;
  // At a rate of 10, a frame of 0.02 seconds covers a fifth of the way. One of 0.2 would give 2,
  // and the clamp stops it at the target.
  const float share = std::clamp(_decelerationRate * Time::RealDelta(), 0.0F, 1.0F);
  const Vec2 position = glm::mix(_container->AnchoredPosition(), _lerpTo, share);
  // Steps that shrink with the distance would hardly ever arrive, so the last unit is jumped.
  _lerping = glm::distance(position, _lerpTo) >= 1;
  _container->SetAnchoredPosition(_lerping ? position : _lerpTo);
  if (!_lerping) _scrollRectComponent->velocity = {0, 0};
}

void ScrollSnap::TurnTo(int page) {
  // Set before the event, whose listeners read CurrentPageIndex.
  _currentPage = page;
  if (_nextButton) _nextButton->SetActive(page != PageCount() - 1);
  if (_prevButton) _prevButton->SetActive(page != 0);
  _onPageChangeEvent.Emit();
}

}  // namespace TovixUlts::UI_Utility
