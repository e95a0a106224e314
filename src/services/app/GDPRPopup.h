#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ZazeVaze {

/// The handlers of a consent popup's buttons.
class GDPRPopup : public Component {
 public:
  /// Saves the answer and goes on to the home screen.
  void ButtonGDPR(bool isAccept);
  void OpenLink(const std::string& link) const;
};

/// The slot of a consent form. The facade's start-up waits for a moment in its place.
class UMPManager : public Component {};

}  // namespace ZazeVaze
