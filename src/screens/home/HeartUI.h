#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/time/TimeSpan.h"

class Label;

/// The life counter, with the time until the next life.
class HeartUI : public Component {
 public:
  // Set by the template.
  Ref<Label> _heartCountTxt, _heartRestoreTxt;
  /// Stands in for the number while lives are unlimited.
  Ref<Node> _infinityTxt;

  void CheckHeart();
  /// What is left of an unlimited period; else "MAX", or the wait for the next life.
  static std::string GetText();
  /// "09:41" under an hour, "23h:05" from there on, and "00:00" for a time that has passed.
  static std::string FormatTime(TimeSpan span);

 private:
  void OnShown() override;
  void OnHidden() override;
};
