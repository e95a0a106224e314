/*
 * Shows a seat as empty, under a ghost, or taken. Both a drop and CollectFromUI reach SitDown by
 * way of the card, which keeps the bar and the picture in step.
 */
#include "gameplay/level/Seat.h"

#include "engine/motion/ParticleSystem.h"
#include "foundation/events/EventDispatcher.h"
#include "gameplay/level/Character.h"
#include "gameplay/menu/CharacterItemUI.h"
#include "gameplay/menu/GameplayMenu.h"
#include "presentation/audio/AudioManager.h"

using namespace ZazeVaze;

namespace ProjectTemplate {

void Seat::SetupStart() {
  // Comes first, while the cat still wears the look it was built with.
  _character->SetMixSkin(charId.mixStringName);
  if (!_collected) {
    Hide();
    _uiNameText->SetActive(false);
  }
  // Shows again what was just hidden, without puff or sound.
  if (_runtimeCollected) SitDown(false);
}

void Seat::SitDown(bool showAnim) {
  // Set before the event goes out, so its listeners find the seat taken.
  _collected = true;
  _character->SetActive(true);
  _uiNameText->SetActive(true);
  _character->Collect(showAnim);
  if (showAnim) {
    _puff->Play();
    AudioManager::Instance()->Shot(eSoundName::true_);
  }
  PostEvent(*this, EventID::DoneOneSeat, {charId.ID});
}

void Seat::CollectFromUI() {
  for (const Ref<CharacterItemUI>& card : GameplayMenu::Instance()->ListCharacterItemUis()) {
    if (card->CharId().ID != charId.ID) continue;
    // Tells the card which seat to fill before Collect reads it. If no card has this id, nothing
    // happens.
    card->SetSnapping(this);
    card->Collect();
    return;
  }
}

void Seat::ShowSnap(const SkeletonData* asset, const std::string& skin, const std::string& mixSkin) {
  _character->ShowSnap(asset, skin, mixSkin);
  _character->SetActive(true);
}

void Seat::Hide() { _character->SetActive(false); }

void Seat::ShowHint(bool show) { _clickHint->SetActive(show); }

void Seat::OnFocus() { _character->OnFocus(); }

void Seat::ShowWinAnim() { _character->Win(); }

}  // namespace ProjectTemplate
