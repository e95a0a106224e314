/*
 * Lets the player drag a cat from its card in the bar onto a seat. OnBeginDrag sends the gesture
 * either to the scrolling bar or to the cat; while a cat is carried, OnDrag and Tick keep
 * _snapping at the nearest free seat, and OnEndDrag judges the drop by it. A right drop goes to
 * Collect, which retires the card and fills the seat. Any other ends in BackToNormal, which flies
 * the cat home, with OnReturned making the card ready again.
 */
#include "gameplay/menu/CharacterItemUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/Camera.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/flow/FirstTimeReport.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/Character.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"
#include "gameplay/menu/GameplayMenu.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/skeletal/SpineUtils.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace ProjectTemplate {
namespace {

constexpr float kFollowRate = 25;
constexpr float kScaleSeconds = 0.1F, kReturnSeconds = 0.25F, kCloseGapSeconds = 0.5F;
/// The cat that the first level's hand teaches.
constexpr int kTaughtCat = 0;

// Ties the first drop of a cat on a level to the saved flag that records it and to the key it is
// reported under. The flag is a pointer to member, so one loop can serve all rows.
struct FirstDrop {
  int level, cat;
  bool DataField::*flag;
  eData key;
};

constexpr std::array<FirstDrop, 6> kFirstDrops{{
    {1, 0, &DataField::ftue1_tutorial_lv1_swipe_cat_0, eData::ftue1_tutorial_lv1_swipe_cat_0},
    {1, 1, &DataField::ftue1_lv1_swipe_cat_1, eData::ftue1_lv1_swipe_cat_1},
    {2, 0, &DataField::ftue1_lv2_swipe_cat_0, eData::ftue1_lv2_swipe_cat_0},
    {2, 1, &DataField::ftue1_lv2_swipe_cat_1, eData::ftue1_lv2_swipe_cat_1},
    {2, 2, &DataField::ftue1_lv2_swipe_cat_2, eData::ftue1_lv2_swipe_cat_2},
    {2, 3, &DataField::ftue1_lv2_swipe_cat_3, eData::ftue1_lv2_swipe_cat_3},
}};

void Pulse() { Vibration::VibrationManager::Instance()->Vibrate(Vibration::HapticType::Sort); }

/// Where a lifted cat is heading.
Vec2 CarryPoint() {
  const Camera& camera = GameplayMenu::Instance()->Camera();
  return camera.ScreenToWorld(Input::PointerPosition()) + Vec2(0, CharacterItemUI::kCarryHeight * camera.View().height);
}

Ref<Seat> NearestFreeSeat(Vec2 place) {
  Ref<Seat> nearest;
  // The snap radius grows with the camera's size, so it covers the same share of the view at any
  // zoom.
  float limit = GameConfig::Instance()->SnapDistance() * GameplayMenu::Instance()->Camera().orthographicSize;
  for (const Ref<Seat>& seat : LevelController::Instance()->ListSeats()) {
    const float distance = glm::distance(seat->GetNode().Position(), place);
    // The limit shrinks to each seat accepted. From a limit of 1, seats at 0.8, 0.5 and 0.6 leave
    // the second one chosen; on a tie the earlier seat stays.
    if (seat->Collected() || distance >= limit) continue;
    nearest = seat;
    limit = distance;
  }
  return nearest;
}

}  // namespace

void CharacterItemUI::OnFirstFrame() {
  // Taken before any drag can move the icon; PutInCard returns it to this spot.
  _startAnchorPos = _pivotIcon->AnchoredPosition();
  RandomIdle();
}

void CharacterItemUI::SetupSkin() {
  if (_charId->mixStringName.empty()) return _spineIcon->SetSkin({_charId->SkinName()});
  Log::Info(_charId->mixStringName);
  _spineIcon->SetSkin({_charId->mixStringName, _charId->SkinName()});
}

// A touch stops a bar that is still gliding.
void CharacterItemUI::OnInitializePotentialDrag(const PointerEvent& event) {
  _parentScrollRect->OnInitializePotentialDrag(event);
}

void CharacterItemUI::OnBeginDrag(const PointerEvent& event) {
  GameManager& game = *GameManager::Instance();
  // Decided once for the whole gesture. A first move of (8, 3) scrolls and (3, -8) lifts the cat,
  // as does a tie. A wincing cat or an ended level can only scroll.
  _routeToScroll = std::abs(event.delta.x) > std::abs(event.delta.y) || _wronging || game.HasEnded();
  if (_routeToScroll) {
    _parentScrollRect->OnBeginDrag(event);
  } else {
    game.SetSwipeCount(game.SwipeCount() + 1);
  }
  // Counts the touch whichever way it was routed.
  game.AddCatCount(std::to_string(_charId->ID));
}

void CharacterItemUI::OnDrag(const PointerEvent& event) {
  if (_routeToScroll) return _parentScrollRect->OnDrag(event);
  if (!_isDragging) Lift();
  GameplayMenu::Instance()->ShowTut(false);
  // Drag events keep coming, and starting the animation on each would hold it at its first frame.
  if (_spineIcon->CurrentAnimationName() != "drag") _spineIcon->SetAnimProtect("drag", true);
  // Measured from the cat, which trails the pointer, so the ghost appears where the cat is seen to
  // be.
  Preview(NearestFreeSeat(_pivotIcon->Position()));
}

void CharacterItemUI::Lift() {
  const GameplayMenu& menu = *GameplayMenu::Instance();
  _isDragging = true;
  Tween::KillAll(*_pivotIcon);  // It may still be on its way back.
  Tween::Scale(*_pivotIcon, menu.Scale(), kScaleSeconds);
  AudioManager::Instance()->Shot(eSoundName::select);
  _pivotIcon->SetParent(menu.ParentIconChar());
}

void CharacterItemUI::Tick() {
  if (!_isDragging) return;
  // Covers a share of the remaining way each frame, about 0.42 at 60 frames a second. From 0.04
  // seconds a frame the share is held at 1, or the cat would shoot past its target.
  _pivotIcon->SetPosition(glm::mix(_pivotIcon->Position(), CarryPoint(), std::min(kFollowRate * Time::Delta(), 1.0F)));
  // A mouse at rest sends no drag events, while the cat is still catching up with it.
  Preview(NearestFreeSeat(_pivotIcon->Position()));
}

bool CharacterItemUI::IsOwn(const Seat& seat) const { return &seat.CharId() == _charId; }

void CharacterItemUI::Preview(Ref<Seat> seat) {
  // Runs every frame of a drag, so an unchanged seat must end here, or the pulse would repeat
  // without pause.
  if (seat == _snapping) return;
  if (_snapping) _snapping->Hide();
  _snapping = seat;
  if (!seat) return;
  Pulse();
  seat->ShowSnap(_spineIcon->SkeletonComponent()->data, _charId->SkinName(), _charId->mixStringName);
}

void CharacterItemUI::OnEndDrag(const PointerEvent& event) {
  if (_routeToScroll) return _parentScrollRect->OnEndDrag(event);
  _isDragging = false;
  // Once the level is over, the drop counts for no seat: the ghost goes, and the cat flies home
  // with no right or wrong noted.
  if (GameManager::Instance()->HasEnded()) Preview(nullptr);

  if (!_snapping) {
    BackToNormal();
  } else if (IsOwn(*_snapping)) {
    DropRight();
  } else {
    DropWrong();
  }
  // Cleared last, because the drop methods above still need the seat.
  _snapping = nullptr;
}

void CharacterItemUI::DropRight() {
  GameManager& game = *GameManager::Instance();
  // Noted before Collect, since seating the last cat may end the level, and its report lists the
  // drops.
  game.ActionSeq.push_back(fmt::format("cat_{}_true", _charId->ID));
  Collect();
  for (const FirstDrop& first : kFirstDrops) {
    // CurrentLevel() still names the level being played, even if Collect has just won it.
    if (first.level != game.CurrentLevel() || first.cat != _charId->ID) continue;
    ReportFirstTime(GameData::Instance()->Data.*first.flag, first.key);
  }
}

void CharacterItemUI::DropWrong() {
  // Noted before OnWrong for the same reason: a report sent from there must include this drop.
  GameManager::Instance()->ActionSeq.push_back(fmt::format("cat_{}_false", _charId->ID));
  // Holds until OnReturned; meanwhile the card can be neither lifted nor tapped.
  _wronging = true;
  _snapping->Hide();
  AudioManager::Instance()->Shot(eSoundName::false_);
  Pulse();
  GameplayMenu::Instance()->OnWrong();

  // Puts the cat exactly where the ghost stood, so that the wince plays on the seat.
  _pivotIcon->SetPosition(_snapping->Character().SpineRdr().GetNode().Position());
  _isSetNewAnim = true;
  _spineIcon->SetAnimProtect("miss_seat1", false, 1, Bind(&CharacterItemUI::BackToNormal));
}

void CharacterItemUI::BackToNormal() {
  // Ends earlier moves and scalings, which would otherwise fight with the new ones.
  Tween::KillAll(*_pivotIcon);
  Tween::Scale(*_pivotIcon, 1, kScaleSeconds);
  _spineIcon->SetAnimProtect("drag", true);

  // It stays above the bar until it lands, or the bar would clip its flight. The card may move meanwhile.
  const auto fly = [this, from = _pivotIcon->Position()](float progress) {
    _pivotIcon->SetPosition(glm::mix(from, _parentIconChar->Position(), progress));
  };
  Tween::Value(*_pivotIcon, 0, 1, kReturnSeconds, Bind(fly)).OnComplete(Bind(&CharacterItemUI::OnReturned));
}

void CharacterItemUI::PutInCard() {
  _pivotIcon->SetParent(*_parentIconChar);
  _pivotIcon->SetAnchoredPosition(_startAnchorPos);
}

void CharacterItemUI::OnReturned() {
  PutInCard();
  // The hand was hidden when the drag began; it returns only while its cat is still to be placed.
  if (_charId->ID == kTaughtCat && !_collected) GameplayMenu::Instance()->ShowTut(true);
  _wronging = false;
  ResumeIdling();
}

void CharacterItemUI::Collect() {
  // A second call, such as a drop after a booster has taken the cat, must not lower CatRemain
  // again.
  if (std::exchange(_collected, true)) return;
  // The cat vanishes with its card, also when a booster takes it in the middle of a wince.
  BackToNormal();
  PutInCard();
  // Blocks touches at once, as the card stays active while its gap closes.
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
  _canvasGroup->alpha = 0;
  Tween::MinSize(*_layoutElement, {0, 0}, kCloseGapSeconds).OnComplete(Bind([this] { SetActive(false); }));

  // Lowered before the seat posts its event, so that listeners read the new count.
  --GameManager::Instance()->CatRemain;
  const LevelController& level = *LevelController::Instance();
  // Without a seat from a drop or from CollectFromUI, the cat's own is looked up. An index of -1
  // would make at() throw.
  const Ref<Seat> seat = _snapping ? _snapping : level.ListSeats().at(level.GetIndexOfCharacter(*_charId));
  seat->Collect();
}

void CharacterItemUI::OnFocus() {
  // Only the end of the wince brings the cat back, so nothing may take its place.
  if (!_wronging) Perform("tap_1");
}

}  // namespace ProjectTemplate
