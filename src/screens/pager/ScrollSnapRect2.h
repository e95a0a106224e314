#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"
#include "presentation/scrolling/PageStrip.h"

class Button;
class Image;
class ScrollView;

namespace SnapScroll {

/// Turns the scroll view on its node into a pager that always comes to rest on a whole page. A page's first child is
/// its content, which is on only while it can be seen.
class ScrollSnapRect2 : public Component, public DragHandler {
 public:
  // Set by the template.
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3F;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  /// Optional.
  Ref<Button> prevButton, nextButton;
  /// Optional: the two looks of a page's icon, and the parent of one icon for each page.
  Sprite unselectedPage, selectedPage;
  Ref<Node> pageSelectionIcons;
  /// Optional. A dot's second child is its mark.
  std::vector<Ref<Node>> pageDots;

  /// Raised after every request for a page, even for the one that is shown.
  Signal<> onPageChangeEvent;
  Signal<> onChangeThresholdDistanceEvent;

  int CurrentPageIndex() const { return _currentPage; }
  /// Places the page at once. It must exist.
  void SetPage(int page);
  /// Slides to the page, or to the nearest one that exists.
  virtual void LerpToPage(int page);
  void NextScreen() { TurnBy(1); }
  void PreviousScreen() { TurnBy(-1); }
  void MoveAnchor() {}

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnFirstFrame() override;
  void Tick() override;
  void TurnBy(int pages);
  void Settle();
  void UpdateButtons();
  int IncomingPage() const;
  void CheckSetActiveContent() { ShowContents(IncomingPage()); }
  void ShowContents(int besideCurrent);
  void InitPageSelection();
  void SetPageSelection(int page);
  void SetDots(int page);

  Ref<ScrollView> _scrollRectComponent;
  Ref<Node> _container;
  TovixUlts::UI_Utility::PageStrip _pages;
  bool _horizontal = true;
  int _currentPage = 0;
  bool _lerp = false;  // A slide has been asked for, and starts with the next frame.
  Vec2 _lerpTo{0, 0};
  int _previousPageSelectionIndex = -1;
  std::vector<Ref<Image>> _pageSelectionImages;  // Empty while icons are not in use.
};

}  // namespace SnapScroll
