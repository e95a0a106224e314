/*
 * Records the rating on opening, then branches on the stars: a 4 swaps the content for a thank-you
 * that stays three seconds, while a 5 opens the store page built from the app's own identifier.
 */
#include "screens/starter/RatePopup.h"

#include "engine/Engine.h"
#include "platform/System.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"

namespace ZazeVazeSample {
namespace {

constexpr int kTopRating = 5;
constexpr double kThanksSeconds = 3;
constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=";

}  // namespace

void RatePopup::OnShown() {
  GameData::Instance()->SetRated(true);
  thankYouPopup->SetActive(false);
  // Thank leaves the content switched off, so a later showing has to bring it back.
  content->SetActive(true);
  currentIndex = 0;
  _animator->Play("OpenPopup");
}

void RatePopup::RateUs(int star) {
  if (star < kTopRating) {
    StartRoutine(Thank());
    return;
  }
  platform::System& system = Engine::Host().system;
  system.OpenUrl(kStorePage + system.Info().appIdentifier);
}

Routine RatePopup::Thank() {
  thankYouPopup->SetActive(true);
  content->SetActive(false);
  co_await RealSeconds(kThanksSeconds);
  thankYouPopup->SetActive(false);
  Pop();
}

}  // namespace ZazeVazeSample
