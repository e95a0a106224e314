/*
 * Stands in for an ad with a title, a countdown and a close button. Init stores the callback and
 * starts the countdown, which reveals the button at zero; CloseButton then hides the node and
 * answers. The full-screen kind also stops the game's time and sound in between.
 */
#include "services/ads/AdsFake.h"

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ads/API.h"
#include "services/app/TimeManager.h"

namespace ZazeVaze {
namespace {

constexpr float kCountdownSize = 150, kDoneSize = 50;

}  // namespace

void AdsFake::OnCreate() {
  if (closeButton) closeButton->onClick.Add(Bind(&AdsFake::CloseButton));
}

// "BannerAdsFake" contains the word and leaves the game running; "FullScreenAdsFake" does not, so
// it pauses.
bool AdsFake::IsFullScreen() const { return GetNode().Name().find("Banner") == std::string::npos; }

void AdsFake::Init(std::string_view title, AdCallback onClosed, int waitingTime) {
  GetNode().SetAsLastSibling();
  closeAction = std::move(onClosed);
  titleAds->SetText(title);
  if (IsFullScreen()) {
    AudioListener::SetVolume(0);
    TimeManager::Instance()->Add(0);
  }
  timeToClose = waitingTime;
  StartRoutine(CountDown());
}

Routine AdsFake::CountDown() {
  // A wait of 3 shows 3, 2 and 1 for a second each, then the button. A wait of 0 skips straight to
  // the button.
  for (; timeToClose > 0; --timeToClose) {
    ShowTime(std::to_string(timeToClose), kCountdownSize, false);
    // Real seconds, because Init may have set the time scale to 0.
    co_await RealSeconds(1);
  }
  ShowTime("SUCCESSFULLY", kDoneSize, true);
}

void AdsFake::ShowTime(std::string_view text, float fontSize, bool canClose) {
  if (closeButton) closeButton->SetActive(canClose);
  if (!timeText) return;
  TextStyle style = timeText->Style();
  style.size = fontSize;
  timeText->SetStyle(style);
  timeText->SetText(text);
}

void AdsFake::CloseButton() {
  API::Instance()->ActiveLoading(false);
  AudioListener::SetVolume(1);
  // Hidden before the callback, which may open this same placeholder again and would be refused
  // while it is active.
  SetActive(false);
  Guard([this] { closeAction(true); });
  if (IsFullScreen()) TimeManager::Instance()->Remove(0);
}

}  // namespace ZazeVaze
