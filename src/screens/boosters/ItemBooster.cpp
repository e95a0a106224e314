/*
 * Draws a booster's button from the level being played, the player's stock and the menu's state,
 * and redraws it on UpdateBooster and after a tap that gets past the lock. Each redraw also starts
 * CheckUnlock, which waits and then opens the unlock popup if the booster is due and not yet
 * presented. When the player takes it there, the popup calls BoosterFlyTo on this button. The
 * stock and the presented flag live in GameData.
 */
#include "screens/boosters/ItemBooster.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/menu/GameplayMenu.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "player/items/BoosterInfoCollection.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/buttons/ButtonScaler.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/toast/ToastMgr.h"
#include "screens/boosters/UnlockBooster.h"
#include "screens/offers/MoreBoosterPopup.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace ProjectTemplate {
namespace {

constexpr float kLockedAlpha = 120.0F / 255;
constexpr float kFlightSeconds = 0.5F;

// The level being played, so that a win does not dress the buttons for the next one.
int PlayedLevel() { return GameManager::Instance()->CurrentLevel(); }

// The dictionary is edited in place through its getter, then handed back to its setter; callers
// make their change first.
void SaveBoosters() { GameData::Instance()->SetDictBoosterData(GameData::Instance()->DictBoosterData()); }

}  // namespace

void ItemBooster::OnShown() {
  RegisterListener(EventID::UpdateBooster, Bind(&ItemBooster::UpdateBoosterData));
  SetData();
}

void ItemBooster::OnFirstFrame() { _btnBooster->onClick.Add(Bind(&ItemBooster::BoosterClick)); }

void ItemBooster::OnHidden() { RemoveListener(EventID::UpdateBooster, Bind(&ItemBooster::UpdateBoosterData)); }

int ItemBooster::UnlockLevel() const { return BoosterInfoCollection::Instance().Collection()[BoosterType].UnlockLevel; }

int ItemBooster::Stock() const { return GameData::Instance()->DictBoosterData()[BoosterType].amount; }

void ItemBooster::SetData() {
  const bool unlocked = PlayedLevel() >= UnlockLevel();
  if (_boosterLockTxt) _boosterLockTxt->SetText(fmt::format("Level\n{}", UnlockLevel()));
  // A locked icon is drawn at 120/255, about 0.47 of full opacity.
  _imgIcon->color = Color().WithAlpha(unlocked ? 1 : kLockedAlpha);
  _lockObj->SetActive(!unlocked);
  _unlockObj->SetActive(unlocked);
  _buttonScaler->SetEnabled(unlocked);
  if (GameConfig::Instance()->IsHard(PlayedLevel())) _unlockObj->sprite = _unlockSpriteHard;

  _countPanel->SetActive(unlocked && Stock() > 0);
  _iconAdd->SetActive(Stock() <= 0);
  _boosterCountTxt->SetText(std::to_string(Stock()));

  const GameplayMenu& menu = *GameplayMenu::Instance();
  // Every type other than Hint follows the menu's erasing state.
  const bool inUse = BoosterType == ItemResourceType::Hint ? menu.Hinting() : menu.Erasing();
  _useContent->SetActive(!inUse);
  _offContent->SetActive(inUse);

  // Several redraws within a second leave several routines waiting; the presented flag lets only
  // one of them open the popup.
  StartRoutine(CheckUnlock());
}

void ItemBooster::BoosterClick() {
  // The lock is tested first, so a locked booster explains itself even when the menu would not
  // accept a move.
  if (PlayedLevel() < UnlockLevel()) {
    return ToastMgr::Instance()->Show({fmt::format("Unlock at level {}", UnlockLevel())});
  }
  if (!GameplayMenu::Instance()->Canplay()) return;

  if (Stock() < 1) {
    CanvasManager::Instance()->Push<Vellum::MoreBoosterPopup>(eUIName::MoreBoosterPoup)->SetUp(BoosterType);
  } else {
    GameplayMenu::Instance()->UseBooster(BoosterType);
  }
  // Redrawn at once, as using the booster may have changed the stock or the menu's state.
  SetData();
  _animator->Play("idle");
  SaveBoosters();
}

bool ItemBooster::IsDueToBePresented() const {
  GameData& data = *GameData::Instance();
  // The level must match exactly: a booster for level 5 is due while the player's unlocked level
  // is 5, not at 6. An open UnlockBooster also holds it back, so that two popups never compete for
  // the single instance.
  return !GameManager::Instance()->HasEnded() && data.LevelUnlocked() == UnlockLevel() &&
         !data.DictBoosterData()[BoosterType].unlocked && !UnlockBooster::IsInstanceValid();
}

Routine ItemBooster::CheckUnlock() {
  co_await Seconds(1);
  // Checked after the wait, not before, since the level may have ended or another button may have
  // opened its popup.
  if (!IsDueToBePresented()) co_return;
  if (GameConfig::Instance()->IsHard(PlayedLevel())) {
    co_await GameplayMenu::Instance()->AnnounceHardLevel();
    // The announcement takes time as well, so everything checked before it may have changed.
    if (!IsDueToBePresented()) co_return;
  }
  CanvasManager::Instance()->Push<UnlockBooster>(eUIName::UnlockBooster)->Show(BoosterType, *this);
  // Set as soon as the popup is up, without waiting for the player to take the booster.
  GameData::Instance()->DictBoosterData()[BoosterType].unlocked = true;
  SaveBoosters();
}

void ItemBooster::BoosterFlyTo() {
  // Reads the popup's picture through its instance, so the popup must still be open.
  const Node& from = UnlockBooster::Instance()->BoosterIcon().GetNode();
  const Node& to = _imgIcon->GetNode();
  Image& image = GameplayMenu::Instance()->ImgBooster();
  image.sprite = _imgIcon->sprite;

  Node& flier = image.GetNode();
  flier.SetParent(*to.Parent());
  flier.SetPosition(from.Position());
  // Comes after SetParent, because the world scale depends on the new parent: a picture 200 wide
  // in the world needs a size of 400 under a scale of 0.5.
  flier.SetSize(from.WorldRect().Size() / flier.WorldScale());
  flier.SetActive(true);
  // Bound through the image, whose node the callback hides once the flight is over.
  Tween::Move(flier, to.Position(), kFlightSeconds).OnComplete(image.Bind([&flier] { flier.SetActive(false); }));
  Tween::SizeDelta(flier, to.Size(), kFlightSeconds);
  _animator->SetAnimation("hint", true);
}

}  // namespace ProjectTemplate
