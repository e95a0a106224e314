#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/Pointer.h"
#include "presentation/fitting/CameraFitter.h"
#include "presentation/scrolling/PageStrip.h"

class Button;
class ScrollView;

namespace TovixUlts::UI_Utility {

/// Turns the scroll view on its node into a pager that eases to rest on a whole page. It does nothing until InitStart.
class ScrollSnap : public ZazeVaze::CameraFitter, public DragHandler {
 public:
  // Set by the template.
  bool _canLerp = true;
  int _startingPage = 0;
  float _fastSwipeThresholdTime = 0.3F;
  int _fastSwipeThresholdDistance = 100;
  /// The share of the remaining way that it would go in a second.
  float _decelerationRate = 10;
  /// Optional.
  Ref<Button> _prevButton, _nextButton;
  bool _horizontal = true;
  /// Not used: the dots are ScrollSnapDotController's.
  bool _showPageSelection = false;

  /// Call it once the node has its size.
  void InitStart();
  /// Lays the pages out afresh, and goes back to the starting page.
  void ReInit();
  /// Places the page at once. It must exist.
  void SetPage(int page);
  /// Eases to the page, or to the nearest one that exists.
  void LerpToPage(int page);
  void NextScreen() { LerpToPage(_currentPage + 1); }
  void PreviousScreen() { LerpToPage(_currentPage - 1); }
  int GetNearestPage() const { return _pages.Nearest(_currentPage); }

  int PageCount() const { return _pages.Count(); }
  int CurrentPageIndex() const { return _currentPage; }
  bool CanLerp() const { return _canLerp; }
  void SetCanLerp(bool canLerp) { _canLerp = canLerp; }
  /// Raised whenever a page is placed or asked for.
  Signal<>& OnPageChangeEvent() { return _onPageChangeEvent; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Refit() override { ReInit(); }
  void Tick() override;
  void TurnTo(int page);

  Signal<> _onPageChangeEvent;
  Ref<ScrollView> _scrollRectComponent;
  Ref<Node> _container;
  PageStrip _pages;
  int _currentPage = 0;
  bool _lerping = false;
  Vec2 _lerpTo{0, 0};
};

}  // namespace TovixUlts::UI_Utility
