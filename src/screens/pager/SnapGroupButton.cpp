/*
 * Keeps a row of tabs in step with a pager: a click asks the pager for a page and marks that tab,
 * which widens while the others narrow. The first selection goes through the layout group with no
 * animation time, so that the group works out the narrow width. LeaveLayout then stores that width
 * in _flexWidthOff and switches the group off, and later selections slide the tabs to edges that
 * ChangeButtonState adds up. Selections are ignored until SelectStartTab has measured a tab.
 */
#include "screens/pager/SnapGroupButton.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/pager/HomeButton.h"
#include "screens/pager/ScrollSnapRect2.h"

namespace SnapScroll {
namespace {

constexpr float kNone = -1;
constexpr float kBackgroundOverlap = 4;

void AskForWidth(LayoutElement& element, float preferred, float flexible) {
  element.SetPreferredSize({preferred, element.PreferredSize().y});
  element.SetFlexibleSize({flexible, element.FlexibleSize().y});
}

void SetWidth(Node& node, float width) { node.SetSizeDelta({width, node.SizeDelta().y}); }

}  // namespace

void SnapGroupButton::OnCreate() {
  for (int i = 0; i < std::ssize(_listHomeBtn); ++i) {
    _listHomeBtn[i]->BtnClick().onClick.Add(Bind([this, i] { ButtonClick(i); }));
    // _duration is still 0 here, so the labels vanish at once; ChangeFace fades the selected one
    // back in.
    Tween::Fade(_listHomeBtn[i]->ButtonTxt(), 0, _duration);
  }
}

void SnapGroupButton::OnFirstFrame() { StartRoutine(SelectStartTab()); }

Routine SnapGroupButton::SelectStartTab() {
  co_await NextFrame;
  Layout::Rebuild(_horizontalLayoutGroup->GetNode());
  // Nothing is selected yet, so this is the plain share that FlexWidthOn scales. ButtonClick must
  // come later, and the list must not be empty, as at(0) throws.
  _flexWidth = _listHomeBtn.at(0)->GetNode().Size().x;
  SetWidth(_bgSelected->GetNode(), FlexWidthOn() + kBackgroundOverlap);
  _scrollSnap->SetPage(_startIndex);
  ButtonClick(_startIndex);
}

Routine SnapGroupButton::LeaveLayout() {
  co_await NextFrame;
  Layout::Rebuild(_horizontalLayoutGroup->GetNode());
  // Measures a tab that is not selected; only a bar with a single tab falls back on the wide one.
  const bool firstIsWide = _preIndex == 0 && _listHomeBtn.size() > 1;
  _flexWidthOff = _listHomeBtn[firstIsWide ? 1 : 0]->GetNode().Size().x;
  _duration = _maxDuration;
  _horizontalLayoutGroup->SetEnabled(false);
  SetPreWithOffElements();
}

void SnapGroupButton::SetPreWithOffElements() {
  for (int i = 0; i < std::ssize(_listHomeBtn); ++i) {
    HomeButton& tab = *_listHomeBtn[i];
    AskForWidth(tab.LayoutElement(), kNone, kNone);
    SetWidth(tab.GetNode(), i == _preIndex ? FlexWidthOn() : _flexWidthOff);
    tab.UpdateLine();
  }
  UpdateBgSelected(_preIndex, true);
}

void SnapGroupButton::ButtonClick(int index) {
  _scrollSnap->LerpToPage(index);
  ChangeButtonState(index);
}

void SnapGroupButton::CheckButtonIndex() { ChangeButtonState(_scrollSnap->CurrentPageIndex()); }

void SnapGroupButton::ChangeButtonState(int index) {
  // A selection before the tabs have been measured would fix the wide one at no width at all.
  if (_flexWidth == 0) return;
  const int previous = std::exchange(_preIndex, index);
  float leftEdge = 0;
  for (int i = 0; i < std::ssize(_listHomeBtn); ++i) {
    HomeButton& tab = *_listHomeBtn[i];
    const bool selected = i == index;
    tab.ButtonTxt().SetActive(selected);
    tab.ButtonIconOn().SetActive(selected);
    tab.ButtonIconOff().SetActive(!selected);
    if (!selected) Narrow(tab, leftEdge);
    if (selected && i != previous) Widen(tab, leftEdge);
    // True only for the tab that gains the selection and the one that loses it, so choosing the
    // same tab again leaves the faces alone.
    if (selected != (i == previous)) ChangeFace(tab, selected);
    // Adds up the edges of the final arrangement: with widths 160 and 100 and tab 1 selected, the
    // tabs start at 0, 100 and 260.
    leftEdge += selected ? FlexWidthOn() : _flexWidthOff;
  }
  if (index != previous) UpdateBgSelected(index, false);
}

void SnapGroupButton::Narrow(HomeButton& tab, float leftEdge) {
  if (!IsLaidOutByGroup()) return Slide(tab, leftEdge, _flexWidthOff);
  AskForWidth(tab.LayoutElement(), kNone, 1);
}

void SnapGroupButton::Widen(HomeButton& tab, float leftEdge) {
  if (!IsLaidOutByGroup()) return Slide(tab, leftEdge, FlexWidthOn());
  LayoutElement& element = tab.LayoutElement();
  AskForWidth(element, tab.GetNode().Size().x, kNone);
  Tween::PreferredSize(element, {FlexWidthOn(), element.PreferredSize().y}, _duration)
      .SetEase(Ease::Linear)
      .OnComplete(Bind([this] {
        // A widening that ends after the bar has left the group must not measure again.
        if (IsLaidOutByGroup()) StartRoutine(LeaveLayout());
      }));
}

// Turns the left edge into a pivot position: edge 100, width 160 and pivot 0.5 give 180. Both
// tweens are linear and equally long, so neighbouring edges stay together on the way.
void SnapGroupButton::Slide(HomeButton& tab, float leftEdge, float width) const {
  Node& node = tab.GetNode();
  const Action updateLine = tab.Bind(&HomeButton::UpdateLine);
  Tween::AnchoredMoveX(node, leftEdge + GetOffSet(node, width), _duration).SetEase(Ease::Linear);
  Tween::SizeDelta(node, {width, node.SizeDelta().y}, _duration)
      .SetEase(Ease::Linear)
      .OnUpdate(updateLine)
      .OnComplete(updateLine);
}

void SnapGroupButton::ChangeFace(const HomeButton& tab, bool selected) const {
  Tween::Fade(tab.ButtonTxt(), selected ? 1 : 0, _duration);
  // The icon that comes on starts as the other one ended, so that they read as one.
  Node& icon = selected ? tab.ButtonIconOn() : tab.ButtonIconOff();
  icon.SetAnchoredPosition(selected ? tab.AnchorPosOff() : tab.AnchorPosOn());
  icon.SetSizeDelta(selected ? tab.SizeDeltaOff() : tab.SizeDeltaOn());
  Tween::AnchoredMove(icon, selected ? tab.AnchorPosOn() : tab.AnchorPosOff(), _duration);
  Tween::SizeDelta(icon, selected ? tab.SizeDeltaOn() : tab.SizeDeltaOff(), _duration);
}

void SnapGroupButton::UpdateBgSelected(int indexCache, bool imediate) {
  Node& background = _bgSelected->GetNode();
  Tween::KillAll(background);
  // Tabs before the selected one are all narrow, so with a narrow width of 100 tab 2 starts at
  // 200. During the first selection that width is still 0, and SetPreWithOffElements places the
  // background again.
  Tween::AnchoredMoveX(background, OffSetBgSelected() + _flexWidthOff * static_cast<float>(indexCache),
                       imediate ? 0 : _duration);
}

float SnapGroupButton::OffSetBgSelected() const { return GetOffSet(_bgSelected->GetNode(), FlexWidthOn()); }

float SnapGroupButton::GetOffSet(const Node& node, float width) {
  return std::clamp(node.Pivot().x, 0.0F, 1.0F) * width;
}

}  // namespace SnapScroll
