#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TovixUlts::UI_Utility {

class ScrollSnap;

/// One dot of a page indicator.
class ScrollSnapDot : public Component {
 public:
  // Set by the template.
  /// What it shows while it is on, and while it is off.
  std::vector<Ref<Node>> _listOn, _listOff;

  virtual void Switch(bool isOn);
  virtual void RefreshUI();

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool isOn) { _isOn = isOn; }

 private:
  bool _isOn = false;
};

/// Switches on the dot of a pager's current page.
class ScrollSnapDotController : public Component {
 public:
  // Set by the template.
  /// One for each page.
  std::vector<Ref<ScrollSnapDot>> _listDots;
  Ref<UI_Utility::ScrollSnap> _scrollSnap;

  const std::vector<Ref<ScrollSnapDot>>& ListDots() const { return _listDots; }
  Ref<UI_Utility::ScrollSnap> ScrollSnap() const { return _scrollSnap; }

 private:
  void OnCreate() override;
  void FollowPage();
};

}  // namespace TovixUlts::UI_Utility
