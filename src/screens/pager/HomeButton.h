#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/Geometry.h"

class Button;
class Label;
class LayoutElement;

namespace SnapScroll {

/// One tab of a SnapGroupButton.
class HomeButton : public Component {
 public:
  // Set by the template.
  Ref<Label> _buttonTxt;
  Ref<Node> _buttonIconOn, _buttonIconOff;
  Ref<Button> _btnClick;
  /// The icon's size and place, selected and not.
  Vec2 _sizeDeltaOn{0, 0}, _sizeDeltaOff{0, 0};
  Vec2 _anchorPosOn{0, 0}, _anchorPosOff{0, 0};
  Ref<::LayoutElement> _layoutElement;
  /// Dividers, and for each the point in the tab where it stands.
  std::vector<Ref<Node>> _listLine, _listPos;

  Label& ButtonTxt() const { return *_buttonTxt; }
  Node& ButtonIconOn() const { return *_buttonIconOn; }
  Node& ButtonIconOff() const { return *_buttonIconOff; }
  Button& BtnClick() const { return *_btnClick; }
  Vec2 SizeDeltaOn() const { return _sizeDeltaOn; }
  Vec2 SizeDeltaOff() const { return _sizeDeltaOff; }
  Vec2 AnchorPosOn() const { return _anchorPosOn; }
  Vec2 AnchorPosOff() const { return _anchorPosOff; }
  ::LayoutElement& LayoutElement() const { return *_layoutElement; }

  /// Moves the dividers onto their points.
  void UpdateLine();

 private:
  void OnCreate() override;
};

}  // namespace SnapScroll
