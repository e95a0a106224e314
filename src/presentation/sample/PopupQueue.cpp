#include "presentation/sample/PopupQueue.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kUnitsPerFrame = 5;
constexpr float kExtraFadePerFrame = 0.005F;

}  // namespace

void PopupQueue::Enqueue(Node& popup) {
  popup.SetActive(false);
  popupQueue.emplace_back(popup);
  if (!currentPopup) ShowNext();
}

void PopupQueue::ShowNext() {
  if (popupQueue.empty()) return;
  currentPopup = popupQueue.front();
  popupQueue.pop_front();
  currentPopup->SetActive(true);
  StartRoutine(Animate());
}

Routine PopupQueue::Animate() {
  const Vec2 initPosition = currentPopup->AnchoredPosition();
  Log::Info("({}, {})", initPosition.x, initPosition.y);
  while (Animates() && currentPopup->AnchoredPosition().x < 0) {
    currentPopup->SetAnchoredPosition(currentPopup->AnchoredPosition() + Vec2(kUnitsPerFrame, 0));
    co_await NextFrame;
  }

  co_await Seconds(displayTime);

  const Ref<CanvasGroup> group = currentPopup->Get<CanvasGroup>();
  while (Animates() && group->alpha > 0) {
    currentPopup->SetAnchoredPosition(currentPopup->AnchoredPosition() + Vec2(0, kUnitsPerFrame));
    group->alpha = std::max(0.0F, group->alpha - Time::Delta() - kExtraFadePerFrame);
    co_await NextFrame;
  }
  Retire(*std::exchange(currentPopup, nullptr), initPosition);
  ShowNext();
}
