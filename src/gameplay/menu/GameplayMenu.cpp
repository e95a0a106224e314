/*
 * Runs one attempt at a level. The first frame styles the screen, builds the level, fills the card
 * bar from its seats and the list from its clues, and then takes a heart. From there on finished
 * clues arrive through OnDoneClue and wrong drops through OnWrong, and the two counts they keep
 * lead to Victory or Lose. Hint and erase are modes that one call enters and the next leaves; the
 * booster is spent only when a tap in the mode picks an empty seat or an unfinished clue. Both
 * modes share one instruction panel and post UpdateBooster when they end.
 */
#include "gameplay/menu/GameplayMenu.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Input.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/math/Saturating.h"
#include "foundation/routines/CoroutineUtils.h"
#include "foundation/scene/UIHelper.h"
#include "gameplay/flow/FirstTimeReport.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"
#include "gameplay/menu/CharacterItemUI.h"
#include "gameplay/menu/ClueItem.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/canvas/CanvasManager.h"
#include "services/ads/API.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace ProjectTemplate {
namespace {

using ZazeVazeSample::AnalyticID::GamePlayState;
using ZazeVazeSample::AnalyticID::LocationTracking;

// A hard level 10 gets the hard look without the banner; a hard level 11 gets both.
constexpr int kLastUnannouncedLevel = 10;
constexpr float kHandRaised = 1.1F;

void CountBoosterUse() {
  int& uses = GameManager::Instance()->LevelPlayData().countBooster;
  uses = SaturatingAdd(uses, 1);
}

}  // namespace

void GameplayMenu::OnCreate() {
  SceneSingleton::OnCreate();
  CanvasManager::Instance()->Push(eUIName::BgBanner);
  _btnOffErase->onClick.Add(Bind(&GameplayMenu::OffErase));
  OpenOnClick(*_btnSetting, eUIName::SettingPopup);
  OpenOnClick(*_removeAdsBtn, eUIName::RemoveAdsPopup);
  RegisterListener(EventID::BuyRemoveAds, Bind(&GameplayMenu::RefreshRemoveAds));
}

void GameplayMenu::OnFirstFrame() {
  const int level = GameManager::Instance()->CurrentLevel();
  // Has to come before BuildClueList, because each row takes ClueColor and NameColor as it is
  // built.
  if (GameConfig::Instance()->IsHard(level)) StyleHardLevel();
  _levelTxt->SetText(fmt::format("Level {}", level));
  RefreshRemoveAds();
  // A level that fails to build ends the set-up here. The bar, the clues and the hand all read
  // _levelController, which is still null, and no heart has been spent yet.
  if (!CreateLevel()) return _missingLevelNotice->SetActive(true);

  BuildCardBar();
  BuildClueList();
  ShowTut(true);
  // OnDoneClue gives this heart back on a victory, so a win costs nothing and any other end costs
  // one.
  GameData::Instance()->SpendItem({ItemResourceType::Heart, 1}, true, LocationTracking::gameplay, false);
}

void GameplayMenu::OpenOnClick(Button& button, eUIName screen) {
  // The check runs at the click, not at the set-up, so these buttons open nothing once the attempt
  // has ended. The handler outlives this call and therefore holds its own copy of screen.
  button.onClick.Add(Bind([screen] {
    if (!GameManager::Instance()->HasEnded()) CanvasManager::Instance()->Push(screen);
  }));
}

void GameplayMenu::RefreshRemoveAds() { _removeAdsBtn->SetActive(!API::Instance()->IsRemoveAds()); }

// The level.

void GameplayMenu::StyleHardLevel() {
  clueBGUI->sprite = clueBGSprite;
  handleImage->color = handleImageColor;
  NameColor = "B854FF";
  ClueColor = hardClueColor;
  onHardLevel.Emit();
  if (GameManager::Instance()->CurrentLevel() > kLastUnannouncedLevel) {
    TovixUlts::CoroutineUtils::DelayedCall(*this, 1, Bind([this] { StartRoutine(AnnounceHardLevel()); }));
  }
}

Routine GameplayMenu::AnnounceHardLevel() {
  AudioManager::Instance()->Shot(eSoundName::HardLevel);
  hardUI->SetActive(true);
  co_await Seconds(3.5);
  hardUI->SetActive(false);
}

bool GameplayMenu::CreateLevel() {
  const std::string path = fmt::format("Level/Level {}", GameManager::Instance()->CurrentLevel());
  // Declared outside the try so that the handler can tell whether the level already existed when
  // SetupLevel threw, and destroy what was half built.
  Ref<LevelController> level;
  try {
    level = _stage->Instantiate<LevelController>(Resources::LoadTemplate(path));
    level->SetupLevel();
  } catch (const std::exception& error) {
    Log::Error("{} cannot be played: {}", path, error.what());
    if (level) level->GetNode().Destroy();
    return false;
  }
  // Set only after a complete set-up, so CanUseBooster, which tests this reference, stays false
  // when the level failed.
  _levelController = level;
  // Fits the reference length to this level's cats while _posref1 stays put: ends 2 apart become 1
  // apart at a catScale of 0.5. Scale measures this length, so its result suits the level only
  // after this line.
  _posref2->SetPosition(_posref1->Position() + (_posref2->Position() - _posref1->Position()) * level->catScale);
  return true;
}

void GameplayMenu::BuildCardBar() {
  for (const Ref<Seat>& seat : _levelController->ListSeats()) {
    // Seats that are already filled get no card, so an index into the cards need not match one
    // into ListSeats.
    if (seat->Collected() || seat->RuntimeCollected()) continue;
    auto& card = _containerCharacterUIItems->Instantiate<CharacterItemUI>(_characterItemPrefab, "Card " + seat->Name());
    card.SetNameString(seat->Name());
    card.NameText().SetText(seat->Name());
    card.SetCharId(seat->CharId());
    card.SetupSkin();
    card.SetParentScrollRect(_scroll);
    _listCharacterItemUis.emplace_back(card);
  }
  // The new cards must be laid out before GotoCharacter can centre the bar on one of them.
  Layout::Rebuild(_scroll->GetNode());
  GotoCharacter(_listCharacterItemUis.at(0)->NameString(), false);
}

void GameplayMenu::BuildClueList() {
  for (const ClueDataConfig& clue : _levelController->LevelClue().ListClues()) {
    auto& row = _containerClueItems->Instantiate<ClueItem>(_cluePrefab, fmt::format("Clue {}", _listClueItem.size()));
    // The style is read, changed and written back, so that only the colour departs from the
    // template. Names get NameColor instead, from the markup that SetTextData writes.
    TextStyle style = row._text->Style();
    style.color = ClueColor;
    row._text->SetStyle(style);
    row.SetTextData(clue);
    _listClueItem.emplace_back(row);
  }
}

void GameplayMenu::GotoCharacter(const std::string& name, bool anim) {
  const auto card = std::ranges::find(_listCharacterItemUis, name, &CharacterItemUI::NameString);
  // An active card comes first; the seat is tried only when the card is missing or switched off.
  // Without anim that second path does nothing, as there is no bar to scroll for a seated cat.
  if (card != _listCharacterItemUis.end() && (*card)->GetNode().IsActive()) {
    _scroll->CenterOn((*card)->GetNode());
    if (anim) (*card)->OnFocus();
    return;
  }
  const std::vector<Ref<Seat>>& seats = _levelController->ListNormalSeats();
  const auto seat = std::ranges::find(seats, name, &Seat::Name);
  if (anim && seat != seats.end() && (*seat)->GetNode().IsActive()) (*seat)->OnFocus();
}

void GameplayMenu::CollectList(std::vector<int> ids) {
  for (const Ref<CharacterItemUI>& card : _listCharacterItemUis) {
    if (std::ranges::find(ids, card->CharId().ID) != ids.end()) card->Collect();
  }
}

std::optional<std::string> GameplayMenu::GetNameString(const CharId& charId) const {
  for (const Ref<CharacterItemUI>& card : _listCharacterItemUis) {
    // Compares addresses, not ids: the caller must pass the very record the card was given, and a
    // copy with the same ID finds nothing.
    if (&card->CharId() == &charId) return card->NameString();
  }
  return std::nullopt;
}

float GameplayMenu::Scale() const {
  // With reference ends 3 apart and card ends 2 apart the result is 1.5. The two card ends must
  // not coincide, as their distance is the divisor.
  return glm::distance(_posref1->Position(), _posref2->Position()) /
         glm::distance(_pos1->Position(), _pos2->Position());
}

bool GameplayMenu::Canplay() const {
  return CanUseBooster() && !CanvasManager::Instance()->IsHaveUIShowing(eUIType::Popup);
}

bool GameplayMenu::CanUseBooster() const {
  const GameManager& game = *GameManager::Instance();
  return _levelController && !game.HasEnded() &&
         (game.IsGamePlayStatus(GamePlayState::playing) || game.IsGamePlayStatus(GamePlayState::none));
}

// Hearts, and the win.

void GameplayMenu::OnWrong() {
  // Cats can still be dropped before the revive offer opens, and that must not eat into the hearts it sells.
  if (_heart > 0 && --_heart < std::ssize(_hearts)) {
    // After the decrement _heart is the index of the icon just lost: going from 2 to 1 pulses
    // _hearts[1]. A count still at or above the number of icons has none to pulse. The sprite
    // changes only when the pulse is over.
    Tween::Scale(_hearts[_heart]->GetNode(), 1.1F, 0.2F)
        .SetLoops(2, Tween::Loop::Yoyo)
        .OnComplete(Bind(&GameplayMenu::RefreshHearts));
  }
  if (_heart == 0) GameManager::Instance()->Lose();
}

void GameplayMenu::Revive(bool isAds, int amount) {
  if (GameManager::Instance()->HasEnded()) return;
  _heart += GameConfig::Instance()->ReviveHeart();
  RefreshHearts();
  GameManager::Instance()->Revive(isAds, amount);
}

void GameplayMenu::RefreshHearts() {
  // Icons below the count are lit: a count of 1 lights only _hearts[0], and one above the number
  // of icons lights them all.
  for (int i = 0; i < std::ssize(_hearts); ++i) _hearts[i]->sprite = i < _heart ? _heartSpriteOn : _heartSpriteOff;
}

void GameplayMenu::OnDoneClue() {
  // Counted even after the attempt has ended, because the rows read CluesDone to place themselves.
  // Only the win is held back: with 3 clues it comes on the third call, and not if the attempt is
  // already over.
  ++_cluesDone;
  if (_cluesDone < std::ssize(_listClueItem) || GameManager::Instance()->HasEnded()) return;
  GameManager::Instance()->Victory();
  GameData::Instance()->CollectItem({ItemResourceType::Heart, 1}, true, LocationTracking::victory_popup, false);
}

void GameplayMenu::ShowWinEff() {
  _blockClick->SetActive(true);
  AudioManager::Instance()->Shot(eSoundName::CollectionMusic);
  StartRoutine(PlayFireworks());
}

Routine GameplayMenu::PlayFireworks() {
  co_await Seconds(1.5);
  AudioManager::Instance()->Shot(eSoundName::Firework);
  for (const Ref<Node>& effect : _winEffects) effect->SetActive(true);
  _levelController->WinAnim();
  co_await Seconds(0.2);
  AudioManager::Instance()->Shot(eSoundName::Firework);
}

// The boosters.

void GameplayMenu::UseBooster(ItemResourceType booster) {
  if (booster == ItemResourceType::Hint) Hint();
  if (booster == ItemResourceType::Erase) Erase();
}

void GameplayMenu::Hint(bool justCheck) {
  if (justCheck) return;
  if (_hinting) return OffHint();
  _hinting = true;
  ShowInstruction(ItemResourceType::Hint);
  for (const Ref<Seat>& seat : _levelController->ListSeats()) seat->ShowHint(!seat->Collected());
}

void GameplayMenu::OffHint() {
  _hinting = false;
  _tutBooster->SetActive(false);
  for (const Ref<Seat>& seat : _levelController->ListSeats()) seat->ShowHint(false);
  PostEvent(*this, EventID::UpdateBooster);
}

void GameplayMenu::Tick() {
  if (!_hinting || !Input::PointerReleased()) return;
  // The release that closes a popup is no tap on the seat behind it.
  if (!_couldPlay || !Canplay() || InputShield::Covers(GetNode())) return;
  // Hint leaves the mode when it is called while the mode is on. Ending the mode here for a
  // release on its own button would let such a call switch it straight back on.
  if (TovixUlts::Ults::UIHelper::IsPointerOverUIElement(*_btnBoosterHint)) return;

  const Ref<Collider> hit = Collider::At(_camera->ScreenToWorld(Input::PointerPosition()));
  if (hit && hit->tag == Seat::kHintTag) HintSeat(*hit->GetNode().GetInParent<Seat>());
  // Any other release ends the mode, whether or not it hit a seat. A miss costs nothing, since
  // only HintSeat spends the booster.
  OffHint();
}

// Taken after the frame's ticks, so Tick sees the state as the previous frame left it. The release
// that switches the mode on is thus not also read as the choice of a seat.
void GameplayMenu::LateTick() { _couldPlay = _hinting && Canplay(); }

void GameplayMenu::HintSeat(Seat& seat) {
  // Leaves before anything is counted or spent, so a seat that is already filled costs no hint.
  if (seat.Collected()) return;
  GameData& data = *GameData::Instance();
  ReportFirstTime(data.Data.ftue1_user_click_booster_hint, eData::ftue1_user_click_booster_hint);
  CountBoosterUse();
  seat.CollectFromUI();
  data.SpendItem({ItemResourceType::Hint, 1}, true, LocationTracking::gameplay);
  PostEvent(*this, EventID::UpdateBooster);
}

void GameplayMenu::Erase(bool justCheck) {
  if (justCheck) return;
  if (_erasing) return OffErase();
  SetErasing(true);
  ShowInstruction(ItemResourceType::Erase);
}

void GameplayMenu::OffErase() {
  SetErasing(false);
  _tutBooster->SetActive(false);
  PostEvent(*this, EventID::UpdateBooster);
}

void GameplayMenu::SetErasing(bool erasing) {
  _erasing = erasing;
  _dimBoosterErase->SetActive(erasing);
  for (const Ref<ClueItem>& row : _listClueItem) row->SetErase(erasing);

  // The dim belongs to the bar's panel, and the buttons must stay in reach above it.
  const int bar = _characterUiContent->SiblingIndex();
  // Moves the buttons only when they are on the wrong side of the bar. With erasing on, buttons at
  // 2 and a bar at 3 give true == true, so they move to 3; once they are above the bar, a repeated
  // call changes nothing. Switching off tests the opposite order and puts them back below.
  if ((_boosterContent->SiblingIndex() < bar) == erasing) _boosterContent->SetSiblingIndex(bar);
}

void GameplayMenu::EraseClue(const ClueItem& clue) {
  // The rows' click handler comes here whatever the mode, so the mode is checked first. A finished
  // clue has no cats left to seat and must not cost a booster.
  if (!_erasing || clue.RemainingIds().empty() || GameManager::Instance()->HasEnded()) return;

  GameData& data = *GameData::Instance();
  if (!data.ftue1_user_click_booster_clue()) data.Setftue1_user_click_booster_clue(true);
  CountBoosterUse();
  CollectList(clue.RemainingIds());
  data.SpendItem({ItemResourceType::Erase, 1}, true, LocationTracking::gameplay);
  ReportFirstTime(data.Data.ftue1_user_click_booster_eraser, eData::ftue1_user_click_booster_eraser);
  // Runs after the cats are collected, so that SetErase sees the shortened lists and gives
  // finished rows their tick.
  OffErase();
}

void GameplayMenu::ShowInstruction(ItemResourceType booster) {
  _tutBooster->SetActive(true);
  _tutBoosterHint->SetActive(booster == ItemResourceType::Hint);
  _tutBoosterErase->SetActive(booster == ItemResourceType::Erase);
  _tutBooster->Play("open");
}

// The first level's hand.

void GameplayMenu::ShowTut(bool isShow) {
  if (GameData::Instance()->CurrentLevel() != 1 || _listCharacterItemUis.size() < 2) return;
  // The hand starts from the card at index 1; once that has left the bar there is nothing to point
  // at.
  if (!_listCharacterItemUis[1]->GetNode().IsActive()) return;
  _scroll->SetEnabled(false);

  CharacterItemUI& untaught = *_listCharacterItemUis[0];
  if (isShow && untaught.IsDragging()) return;  // Switched off, it would be left hanging in the air.
  // The first card is switched off while the hand shows, as the hand demonstrates the second, and
  // back on when it is hidden.
  untaught.SetEnabled(!isShow);
  _tutLv1->SetActive(isShow);
  // The routine and the tweens it started run separately, so both must be stopped. A leftover move
  // would otherwise keep pulling at the hand after a new loop has placed it.
  _handLoop.Stop();
  Tween::KillAll(*_tutLv1);
  Tween::KillAll(_tutLv1->Child(0));
  if (isShow) _handLoop = StartRoutine(MoveTo());
}

Routine GameplayMenu::MoveTo() {
  const Ref<Node> pressing = _tutLv1->Child(0), moving = _tutLv1->Child(1);
  const auto pose = [&](bool moves) {
    pressing->SetActive(!moves);
    moving->SetActive(moves);
  };
  // Has no end of its own; ShowTut stops it through _handLoop. One round takes 0.7 + 2 + 0.7 = 3.4
  // seconds.
  for (;;) {
    // Each round starts here again because the move below has carried the whole hand to the seat.
    _tutLv1->SetPosition(_listCharacterItemUis[1]->GetNode().Position());
    pose(false);
    pressing->SetScale(kHandRaised);
    Tween::Scale(*pressing, 1, 0.2F).SetDelay(0.5F);
    // The tweens do not hold the routine up, so each wait repeats their times: here the 0.5 delay
    // and the 0.2 press. The later waits add half a second of rest.
    co_await Seconds(0.5 + 0.2);

    pose(true);
    Tween::Move(*_tutLv1, _levelController->ListSeats()[1]->GetNode().Position(), 1.5F).SetEase(Ease::Linear);
    co_await Seconds(1.5 + 0.5);

    pose(false);
    Tween::Scale(*pressing, kHandRaised, 0.2F);
    co_await Seconds(0.2 + 0.5);
  }
}

}  // namespace ProjectTemplate
