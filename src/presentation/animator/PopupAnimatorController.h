#pragma once

#include <string>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"
#include "platform/Geometry.h"

class Animator;

namespace TovixUlts {

/// Opens and closes a popup through two flags of its animator, and swallows clicks while it moves.
class PopupAnimatorController : public Component {
 public:
  // Set by the template.
  Ref<Animator> animator;
  Ref<Node> blockClickObj;
  Ref<Node> mainContentRect;
  std::string openBool = "open", closeBool = "close";

  void OpenAnimator() { Restart(true); }
  void CloseAnimator() { Restart(false); }
  /// Switches the animator's own updating.
  void SetEnableAnimator(bool value);
  /// Shakes the content about its anchors.
  void Shake(float duration, Vec2 strength, int vibratio, float randomness, Curve easeMove);

  void SetEventStartAnimOpenPopup(Action action) { eventStartAnimOpenPopup = std::move(action); }
  void SetEventEndAnimOpenPopup(Action action) { eventEndAnimOpenPopup = std::move(action); }
  void SetEventStartAnimClosePopup(Action action) { eventStartAnimClosePopup = std::move(action); }
  void SetEventEndAnimClosePopup(Action action) { eventEndAnimClosePopup = std::move(action); }

  // Each is called by the clip event of its own name.
  void StartEventAnimOpenPopup();
  void EndEventAnimOpenPopup();
  void StartEventAnimClosePopup();
  void EndEventAnimClosePopup();

 private:
  void OnCreate() override;
  void OnHidden() override;
  void OnClipEvent(const std::string& name);
  void Restart(bool open);

  Action eventStartAnimOpenPopup, eventEndAnimOpenPopup, eventStartAnimClosePopup, eventEndAnimClosePopup;
};

}  // namespace TovixUlts
