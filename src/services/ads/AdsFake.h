#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/AdRequest.h"

class Button;
class Label;

namespace ZazeVaze {

/// A placeholder where an ad would be. Unless its node's name says "Banner", it pauses and mutes the game.
class AdsFake : public Component {
 public:
  // Set by the template. A banner needs only the title.
  Ref<Label> titleAds;
  Ref<Label> timeText;
  Ref<Button> closeButton;

  /// Offers its close button after that many real seconds. Closing always reports success.
  void Init(std::string_view title, AdCallback onClosed, int waitingTime);
  void CloseButton();

 private:
  void OnCreate() override;
  bool IsFullScreen() const;
  Routine CountDown();
  void ShowTime(std::string_view text, float fontSize, bool canClose);

  AdCallback closeAction;
  int timeToClose = 5;
};

}  // namespace ZazeVaze
