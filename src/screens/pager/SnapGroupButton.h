#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class LayoutGroup;

namespace SnapScroll {

class HomeButton;
class ScrollSnapRect2;

/// A pager's tab bar, in which the selected tab is the wide one. A layout group sizes the tabs until the first
/// selection has been measured; from then on the bar moves them itself.
class SnapGroupButton : public Component {
 public:
  // Set by the template.
  Ref<ScrollSnapRect2> _scrollSnap;
  /// Anchored to the bar's left edge.
  Ref<Image> _bgSelected;
  Ref<LayoutGroup> _horizontalLayoutGroup;
  /// One for each page.
  std::vector<Ref<HomeButton>> _listHomeBtn;
  int _startIndex = 0;
  float _maxDuration = 0.1F;
  /// The selected tab's width, in equal shares of the bar.
  float _scaleOn = 1.656015F;
  float _lineWidth = 4;

  /// Turns to the page and selects its tab.
  void ButtonClick(int index);
  /// Selects the tab alone.
  void ChangeButtonState(int index);
  /// Selects the tab of the pager's page. Bound to the pager's event, it makes the bar follow swipes.
  void CheckButtonIndex();
  /// Slides the background under a tab.
  void UpdateBgSelected(int indexCache, bool imediate);
  /// Gives the tabs their widths without the layout group.
  void SetPreWithOffElements();

  float FlexWidthOn() const { return _flexWidth * _scaleOn; }
  float OffSetBgSelected() const;
  /// From the left edge of a node of that width to its pivot.
  static float GetOffSet(const Node& node, float width);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine SelectStartTab();
  Routine LeaveLayout();
  bool IsLaidOutByGroup() const { return _flexWidthOff == 0; }
  void Narrow(HomeButton& tab, float leftEdge);
  void Widen(HomeButton& tab, float leftEdge);
  void Slide(HomeButton& tab, float leftEdge, float width) const;
  void ChangeFace(const HomeButton& tab, bool selected) const;

  float _duration = 0;
  int _preIndex = -1;
  float _flexWidth = 0;
  float _flexWidthOff = 0;
};

}  // namespace SnapScroll
