/*
 * Snaps a scroll view to whole pages. Swipes, arrow buttons and outside calls end in LerpToPage,
 * which only records the target; the next Tick starts the slide, and Settle finishes it.
 * _currentPage is the page being headed for, so it can differ from the one in view. OnFirstFrame
 * has to lay out the pages before anything else can use them, and a pager without pages stays
 * idle.
 */
#include "screens/pager/ScrollSnapRect2.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace SnapScroll {
namespace {

constexpr float kSlideSeconds = 0.18F;

bool Approximately(float a, float b) {
  // The tolerance grows with the values: around 1000, a gap below 0.001 counts as equal. The tiny
  // floor lets two zeros pass the strict comparison.
  return std::abs(a - b) <
         std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

void Dress(const Ref<Image>& icon, Sprite sprite) {
  if (!icon) return;
  icon->sprite = sprite;
  icon->SetNativeSize();
}

}  // namespace

void ScrollSnapRect2::OnFirstFrame() {
  _scrollRectComponent = GetNode().Get<ScrollView>();
  _container = _scrollRectComponent->content;
  // Equal flags name no single direction, so _horizontal keeps the value it had.
  if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
    Log::Warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  } else {
    _horizontal = _scrollRectComponent->horizontal;
  }

  _pages.LayOut(GetNode(), *_container, _horizontal);
  if (_pages.Count() == 0) return;
  // The starting page must be a valid index, as it is used here without Clamp.
  SetPage(startingPage);
  // Collects the icons before the first SetPageSelection, which does nothing while the list is
  // empty.
  InitPageSelection();
  SetPageSelection(startingPage);
  if (nextButton) nextButton->onClick.Add(Bind(&ScrollSnapRect2::NextScreen));
  if (prevButton) prevButton->onClick.Add(Bind(&ScrollSnapRect2::PreviousScreen));
}

void ScrollSnapRect2::SetPage(int page) {
  _container->SetAnchoredPosition(_pages.PositionOf(page));
  _currentPage = page;
  ShowContents(page);
  UpdateButtons();
  SetDots(page);
}

void ScrollSnapRect2::LerpToPage(int page) {
  if (_pages.Count() == 0) return;
  // Clamped here, so TurnBy may ask for a step past either end.
  _currentPage = _pages.Clamp(page);
  _lerpTo = _pages.PositionOf(_currentPage);
  // Several requests before the next Tick lead to a single slide, to the last target.
  _lerp = true;
  UpdateButtons();
  onPageChangeEvent.Emit();
}

void ScrollSnapRect2::TurnBy(int pages) {
  LerpToPage(_currentPage + pages);
  // Reads _currentPage after LerpToPage has clamped it. The dots are set here as well because
  // SetPageSelection returns early in a pager without icons.
  SetDots(_currentPage);
}

void ScrollSnapRect2::Tick() {
  if (!std::exchange(_lerp, false)) return;
  // Ends the earlier slide, so that two tweens do not pull at the container together.
  Tween::KillAll(*_container);
  Tween::AnchoredMove(*_container, _lerpTo, kSlideSeconds)
      .SetEase(Ease::Linear)
      .OnUpdate(Bind(&ScrollSnapRect2::CheckSetActiveContent))
      .OnComplete(Bind(&ScrollSnapRect2::Settle));
  SetPageSelection(_pages.Nearest(_currentPage));
}

void ScrollSnapRect2::Settle() {
  ShowContents(_currentPage);
  // Leftover scroll speed would carry the container away from the page it has just reached.
  _scrollRectComponent->velocity = {0, 0};
  _container->SetAnchoredPosition(_lerpTo);
  SetPageSelection(_currentPage);
}

void ScrollSnapRect2::OnBeginDrag(const PointerEvent& /*event*/) {
  _pages.BeginDrag();
  // Drops a request that Tick has not started yet. A slide already under way is stopped in OnDrag.
  _lerp = false;
  CheckSetActiveContent();
}

void ScrollSnapRect2::OnDrag(const PointerEvent& /*event*/) {
  if (_pages.Drag()) {
    Tween::KillAll(*_container);
  } else {
    SetPageSelection(_pages.Nearest(_currentPage));
  }
  CheckSetActiveContent();
}

void ScrollSnapRect2::OnEndDrag(const PointerEvent& /*event*/) {
  // A fast swipe gives the number of pages to turn. Zero means none, and the pager goes to the
  // nearest page.
  if (const int swipe = _pages.EndDrag(fastSwipeThresholdTime, fastSwipeThresholdDistance)) return TurnBy(swipe);
  LerpToPage(_pages.Nearest(_currentPage));
}

void ScrollSnapRect2::UpdateButtons() {
  // With a single page both conditions fail, so both arrows are hidden.
  if (nextButton) nextButton->SetActive(_currentPage != _pages.Count() - 1);
  if (prevButton) prevButton->SetActive(_currentPage != 0);
}

// Names the neighbour coming into view even before it is the nearest. If page 1 rests at x = -800
// and the container stands at -900, progress is 900 against 800, so the answer is page 2. Pulled
// beyond either end, it may return -1 or the page count.
int ScrollSnapRect2::IncomingPage() const {
  const int nearest = _pages.Nearest(_currentPage);
  if (nearest != _currentPage || _pages.Count() == 0) return nearest;
  const auto progress = [this](Vec2 position) { return _horizontal ? -position.x : position.y; };
  const float now = progress(_container->AnchoredPosition());
  const float atRest = progress(_pages.PositionOf(_currentPage));
  if (Approximately(now, atRest)) return _currentPage;
  return now > atRest ? _currentPage + 1 : _currentPage - 1;
}

void ScrollSnapRect2::ShowContents(int besideCurrent) {
  for (int i = 0; i < _pages.Count(); ++i) {
    // An index outside the range matches no page, which leaves just the current one shown. The
    // page's first child is switched and not the page itself.
    _container->Child(i).Child(0).SetActive(i == _currentPage || i == besideCurrent);
  }
}

void ScrollSnapRect2::InitPageSelection() {
  if (!unselectedPage || !selectedPage) return;
  // Page numbers index the icons directly, so the counts must match. Otherwise the list stays
  // empty and no icon is ever marked.
  if (!pageSelectionIcons || pageSelectionIcons->ChildCount() != _pages.Count()) {
    Log::Warning("Different count of pages and selection icons - will not show page selection");
    return;
  }
  Log::Warning("Init");
  for (int i = 0; i < _pages.Count(); ++i) {
    const Ref<Image> icon = pageSelectionIcons->Child(i).Get<Image>();
    if (!icon) Log::Warning("Page selection icon at position {} is missing Image component", i);
    // A missing image is stored as null to keep the later icons at their page's index, and Dress
    // skips it.
    _pageSelectionImages.push_back(icon);
  }
}

void ScrollSnapRect2::SetPageSelection(int page) {
  if (_pageSelectionImages.empty() || page == _previousPageSelectionIndex) return;
  // A negative index means that no icon has been marked yet.
  if (_previousPageSelectionIndex >= 0) Dress(_pageSelectionImages[_previousPageSelectionIndex], unselectedPage);
  Dress(_pageSelectionImages[page], selectedPage);
  _previousPageSelectionIndex = page;
  SetDots(page);
}

void ScrollSnapRect2::SetDots(int page) {
  // Each dot needs at least two children, and the second is shown only for the given page.
  for (int i = 0; i < std::ssize(pageDots); ++i) pageDots[i]->Child(1).SetActive(i == page);
}

}  // namespace SnapScroll
