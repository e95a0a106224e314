/*
 * Show fills the popup from the booster's entry in the collection and remembers the button that
 * asked for it. Take then sends the picture to that button and closes the popup, so Show has to
 * run before the player can tap.
 */
#include "screens/boosters/UnlockBooster.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/items/BoosterInfoCollection.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "screens/boosters/ItemBooster.h"

using namespace ZazeVaze;

namespace ProjectTemplate {

void UnlockBooster::OnShown() { _animator->Play("OpenPopup"); }

void UnlockBooster::OnFirstFrame() { getButton->onClick.Add(Bind(&UnlockBooster::Take)); }

void UnlockBooster::Show(ZazeVazeSample::ItemResourceType type, ItemBooster& button) {
  boosterType = type;
  itemBooster = button;

  const BoosterInfo& info = BoosterInfoCollection::Instance().Collection()[boosterType];
  boosterIcon->sprite = info.SpriteUnlock;
  if (boosterNameIcon) {
    boosterNameIcon->sprite = info.NameSprite;
    // Follows the sprite change, as the native size is taken from the current sprite.
    boosterNameIcon->SetNativeSize();
  }
  if (_txtName) _txtName->SetText(info.Name);
  _txtUsing->SetText(info.UsingInfo);

  AudioManager::Instance()->Shot(eSoundName::Unlock);
  Vibration::VibrationManager::Instance()->Vibrate(Vibration::HapticType::Hard);
}

void UnlockBooster::Take() {
  // Must come before Pop: the flight reads its starting position and size from this popup's icon.
  itemBooster->BoosterFlyTo();
  Pop();
}

}  // namespace ProjectTemplate
