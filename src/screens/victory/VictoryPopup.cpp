/*
 * Runs the screen after a won level, from the opening through an optional blind box to the payout.
 * SetupEnable works out the coins and whether a box is due; without one the coin buttons follow by
 * themselves, with one they wait until the player has claimed or skipped it. Next, Double and
 * GoHome all pay through PayOut and then leave for another scene. The flag _answering is shared by
 * the buttons, so that one press is dealt with at a time.
 */
#include "screens/victory/VictoryPopup.h"

#include <algorithm>
#include <utility>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/math/Saturating.h"
#include "foundation/routines/CoroutineUtils.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/scenes/SceneLoadManager.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/skeletal/SpineUtils.h"
#include "presentation/toast/ToastMgr.h"
#include "presentation/widgets/ProgressBar.h"
#include "screens/album/Typewriter.h"
#include "screens/rewards/AddItemEffect.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"

using namespace ProjectTemplate;
using namespace TovixUlts;
using namespace ZazeVaze;

namespace ZazeVazeSample::UIFeature::BasicPopup::Scripts {
namespace {

using AnalyticID::LocationTracking;

constexpr int kFirstLevelWithHardBonus = 9;

int LevelPlayed() { return GameManager::Instance()->CurrentLevel(); }
float WinsForABox() { return GameConfig::Instance()->LevelCuntToSkinProgress(); }
std::string ProgressText(float wins) { return fmt::format("{:.0f}/{:.0f}", wins, WinsForABox()); }

void Sound(eSoundName name) {
  // Guarded, so that a sound that fails does not break off the sequence around it.
  Guard([name] { AudioManager::Instance()->Shot(name); });
}

void Bounce(const Button& button, float delay) {
  constexpr float kSeconds = 0.3F;
  Node& node = button.GetNode();
  node.SetActive(true);
  node.SetScale(0);
  // Two tweens in a row: the second is delayed by the length of the first. With a delay of 0.7 the
  // button grows to 1.1 from 0.7 to 1.0 seconds and settles at 1 by 1.3.
  Tween::Scale(node, 1.1F, kSeconds).SetDelay(delay);
  Tween::Scale(node, 1, kSeconds).SetDelay(delay + kSeconds);
}

/// Reports something that a player does for the first time, as its saved flag tells.
void ReportFirst(std::string_view event, bool (GameData::*done)() const, void (GameData::*setDone)(bool)) {
  GameData& player = *GameData::Instance();
  // The saved flag lets the event out once per player; later calls end here.
  if ((player.*done)()) return;
  (player.*setDone)(true);
  TrackingManager::Instance()->TrackFirebaseEvent(event, {{"playtime", player.GetPlayTimeMiniSecond()}});
}

void ReportBlindBox(bool claimed) {
  TrackingManager::Instance()->TrackFirebaseEvent(
      "open_blindbox", {{"level", LevelPlayed()}, {"cat_progression_step", WinsForABox()}, {"user_claim", claimed}});
}

void AddToAlbum(const CatCollectionInfo& cat) {
  // Adding a cat twice would also inflate the count that is sent as a user property.
  if (cat.IsCollected()) return;
  GameData& player = *GameData::Instance();
  player.CatCollected().push_back(cat.CatID());
  player.SetCatCollected(player.CatCollected());
  TrackingManager::Instance()->SetUserProperty("current_cat_collection", std::to_string(player.CatCollected().size()));
}

}  // namespace

void VictoryPopup::CheckMaxLevel() {
  if (LevelPlayed() >= GameConfig::Instance()->TotalLevel()) ToastMgr::Instance()->Show({"New level coming soon"});
}

// The opening.

void VictoryPopup::OnCreate() {
  SingletonUI::OnCreate();
  _nextButton->onClick.Add(Bind(&VictoryPopup::Next));
  _rewardButtonX2->onClick.Add(Bind(&VictoryPopup::Double));
  _getSkinAds->onClick.Add(Bind(&VictoryPopup::Claim));
  _tapToContinue->onClick.Add(Bind(&VictoryPopup::Continue));
  _homeButton->onClick.Add(Bind(&VictoryPopup::GoHome));
  _loseSkin->onClick.Add(Bind(&VictoryPopup::Skip));
}

void VictoryPopup::OnShown() {
  Tween::Fade(*_imgDim, 0.9F, 0.5F);
  OpenStart();
}

void VictoryPopup::OpenStart() {
  // Has to come before OpenPillow, which reads the _offersBox that is decided here.
  SetupEnable();
  _pillowContent->SetActive(false);
  CoroutineUtils::DelayedCall(*this, 0.5F, Bind(&VictoryPopup::OpenPillow));
}

void VictoryPopup::SetupEnable() {
  _conffetti->SetActive(false);
  Tween::Delay(*this, 1, Bind([this] { _conffetti->SetActive(true); })).InRealTime();

  const GameConfig& config = *GameConfig::Instance();
  valueCoin = std::max(config.ValueCoinWin(), 0);
  // A hard level pays double from level 9 on. With 50 coins configured, hard level 8 pays 50 and
  // hard level 12 pays 100, and the doubling button then offers 200.
  if (config.IsHard(LevelPlayed()) && LevelPlayed() >= kFirstLevelWithHardBonus) valueCoin *= 2;
  _listTxtCoin.at(0)->SetText(std::to_string(valueCoin));
  _listTxtCoin.at(1)->SetText(std::to_string(2 * valueCoin));
  Sound(eSoundName::Victory);
  _nextButton->SetActive(false);
  _rewardButtonX2->SetActive(false);

  // The save may date from a version whose bar was longer.
  const float wins = std::min(GameData::Instance()->ProgressSkin(), WinsForABox());
  // The bar starts one win back and grows to the present count. With 3 wins of 5 it opens at
  // "2/5", begins to move after one second and reads "3/5" after two. Without any wins it starts
  // at 0.
  ShowProgress(std::max(wins - 1, 0.0F));
  Tween::SizeDelta(_progress->RectCurrent(), _progress->GetSizeDelta(wins, WinsForABox()), 1)
      .SetDelay(1)
      .OnComplete(Bind([this, wins] { _progressTxt->SetText(ProgressText(wins)); }));

  const bool albumComplete = LevelThemeInfoCollection::Instance().IsComplete();
  _progressContent->SetActive(!albumComplete);
  _txtNote->SetActive(albumComplete);
  // A full bar is not enough: once the album is complete there is no locked cat left to give.
  _offersBox = wins >= WinsForABox() && !albumComplete;
  if (_offersBox) _boxOffer = StartRoutine(OfferBlindBox());
}

void VictoryPopup::ShowProgress(float wins) {
  _progressTxt->SetText(ProgressText(wins));
  _progress->RectCurrent().SetSizeDelta(_progress->GetSizeDelta(wins, WinsForABox()));
}

void VictoryPopup::OpenPillow() {
  _pillowContent->SetActive(true);
  _cat->SetActive(false);
  _animatorPillow->Play("open");
  _wellDone->SetAnimation("popup", false, 1, Bind([this] { _wellDone->SetAnimation("idle", true); }));
  _welldoneContent->SetPosition(_posNor->Position());
  _homeContentOfPillow->SetActive(true);
  Sound(eSoundName::Welldone);
  // When a box is due, Continue or Skip brings the coin buttons instead.
  if (!_offersBox) CoroutineUtils::DelayedCall(*this, 2, Bind(&VictoryPopup::ShowWinContent));
}

void VictoryPopup::ShowWinContent() {
  _skinContent->SetActive(false);
  _rewardContent->SetActive(true);
  Bounce(*_rewardButtonX2, 0);
  Bounce(*_nextButton, 0.7F);
}

// The coins.

bool VictoryPopup::AcceptPress() { return !std::exchange(_answering, true); }

// The lock taken here is not released on this path, since the screen is about to be left. A second
// press during the ad or the flight therefore cannot pay again.
void VictoryPopup::Next() {
  if (!AcceptPress()) return;
  ReportChoice("next", valueCoin);
  if (LevelPlayed() == 1) {
    ReportFirst("ftue1_lv1_click_next", &GameData::ftue1_lv1_click_next, &GameData::Setftue1_lv1_click_next);
  } else if (LevelPlayed() == 2) {
    ReportFirst("ftue1_lv2_click_next", &GameData::ftue1_lv2_click_next, &GameData::Setftue1_lv2_click_next);
  }
  const auto payOut =
      Bind([this] { PayOut(valueCoin, LocationTracking::win_level, Bind(&VictoryPopup::CloseForNextLevel)); });
  API::Instance()->ShowFull(payOut, LocationTracking::victory_popup);
}

void VictoryPopup::Double() {
  if (!AcceptPress()) return;
  if (LevelPlayed() == 1) {
    ReportFirst("ftue1_x2_bonus_ads", &GameData::ftue1_x2_bonus_ads, &GameData::Setftue1_x2_bonus_ads);
  }
  const auto answer = Bind([this](bool earned) {
    // An earned reward keeps the lock through the payout; an ad that was not watched to its reward
    // frees the buttons for another choice.
    _answering = earned;
    if (!earned) return;
    ReportChoice("x2_reward", 2 * valueCoin);
    PayOut(2 * valueCoin, LocationTracking::win_level_x2, Bind(&VictoryPopup::CloseForNextLevel));
  });
  API::Instance()->ShowReward(answer, LocationTracking::victory_popup);
}

void VictoryPopup::GoHome() {
  if (!AcceptPress()) return;
  // A box that has not dropped yet waits for the next win, rather than falling where nobody can open it.
  _boxOffer.Stop();
  Log::Error("b_31_4");
  const auto payOut = Bind([this] {
    Log::Error("b_31_16");
    PayOut(valueCoin, LocationTracking::win_level, Bind([] { SceneLoadManager::Instance()->LoadSceneHome(); }));
  });
  API::Instance()->ShowFull(payOut, LocationTracking::victory_popup);
}

// Must be called before PayOut, because it adds the coins to the balance itself. With 100 in hand
// and 50 claimed it reports a total of 150; after the payout it would report 200.
void VictoryPopup::ReportChoice(std::string_view choice, int coins) const {
  const int balance = GameData::Instance()->Coin();
  TrackingManager::Instance()->TrackFirebaseEvent("level_win_choose", {{"level", LevelPlayed()},
                                                                       {"current_coin", balance},
                                                                       {"coin_reward", valueCoin},
                                                                       {"user_choose", choice},
                                                                       {"coin_claim", coins},
                                                                       {"total_coin", SaturatingAdd(balance, coins)}});
}

void VictoryPopup::PayOut(int coins, LocationTracking location, const Action& leave) {
  _blockClick->SetActive(true);
  GameData& player = *GameData::Instance();
  // Noted before the flight, to tell after a failure whether the coins were credited. If 100 is
  // still 100, they are paid below; if it has become 150, they are not paid again.
  const int balance = player.Coin();
  const auto landing = Bind([leave](int index, int count) {
    // Indices count from 0, so of eight coins the one with index 7 leaves the screen.
    if (index == count - 1) leave();
  });
  // A flight that has started leaves through its last landing. What follows is only for one that
  // failed.
  if (Guard([&] { Vellum::UI::AddItemEffect::Instance()->ShowCoinAnim(coins, location, landing); })) return;

  // The flight may have failed before or after it paid.
  if (player.Coin() == balance) player.CollectItem({ItemResourceType::Coin, coins}, true, location, true, "free");
  PostEvent(*this, EventID::UpdateData);
  leave();
}

void VictoryPopup::CloseForNextLevel() {
  _animatorPillow->Play("close", Bind([] { SceneLoadManager::Instance()->LoadSceneGamePlay(); }), 0);
}

// The blind box.

Routine VictoryPopup::OfferBlindBox() {
  constexpr float kBeat = 2.5F;
  _blindBox->SetActive(false);
  _boxEff->SetActive(false);
  co_await Seconds(kBeat);

  // The wins are spent only as the box drops. If GoHome stops the routine during the first wait,
  // the full bar is kept.
  GameData::Instance()->SetProgressSkin(0);
  _progressContent->SetActive(false);
  _rewardContent->SetActive(false);
  _txtDes->SetActive(false);
  _txtName->GetNode().Parent()->SetActive(false);
  _getSkinAds->SetActive(false);
  _loseSkin->SetActive(false);
  _skinContent->SetActive(true);
  _blindBox->SetActive(true);
  // The idle loop and the effect wait for the end of the fall.
  _blindBox->SetAnimation("GiftBox_fall", false, 1, Bind([this] {
                            _blindBox->SetAnimation("GiftBox_idle", true);
                            _boxEff->SetActive(true);
                          }));
  co_await Seconds(kBeat);

  // The choice appears five seconds after the routine began, when the box has had its time on
  // screen.
  _getSkinAds->SetActive(true);
  _loseSkin->SetActive(true);
}

void VictoryPopup::Claim() {
  if (!AcceptPress()) return;
  const auto answer = Bind([this](bool earned) {
    // Released whatever the answer. After a claimed box the player still has to choose at the coin
    // buttons, which would refuse every press if the lock stayed on.
    _answering = false;
    if (earned) OpenBlindBox();
  });
  API::Instance()->ShowReward(answer, LocationTracking::victory_popup);
}

void VictoryPopup::OpenBlindBox() {
  ReportFirst("ftue1_user_claim_cat", &GameData::ftue1_user_claim_cat, &GameData::Setftue1_user_claim_cat);
  // Drawn once and kept, since RevealCat and Continue show this same cat. It has to be picked
  // before it joins the album, while it still counts as locked.
  _prize = LevelThemeInfoCollection::Instance().GetLockedCat();
  ReportBlindBox(true);
  // The ad has been watched, so the cat is the player's even if the game is left before the lid is off.
  AddToAlbum(_prize);

  _wellDone->SetActive(false);
  _getSkinAds->SetActive(false);
  _loseSkin->SetActive(false);
  _boxEff->SetActive(false);
  // Attached before the animation starts, so that its ShowParticle event finds a listener.
  _blindBox->SetAnimationStateEvent(Bind(&VictoryPopup::OnBlindBoxEvent), true);
  Sound(eSoundName::Unlock);
  _blindBox->SetAnimation("GiftBox_open", false);
}

void VictoryPopup::OnBlindBoxEvent(const TrackEntry& /*entry*/, const SkeletonEvent& event) {
  if (event.name != "ShowParticle") return;
  // Detached on the first burst, so that another such event cannot start a second reveal and
  // greeting.
  _blindBox->SetAnimationStateEvent(Bind(&VictoryPopup::OnBlindBoxEvent), false);
  CoroutineUtils::DelayedCall(*this, 1, Bind(&VictoryPopup::GreetPlayer));
  RevealCat();
}

void VictoryPopup::RevealCat() {
  _txtName->GetNode().Parent()->SetActive(true);
  _txtDes->SetActive(true);
  _titleSkin->SetActive(true);
  _cat->SetActive(true);
  // The box fades out over half a second while the cat is already opening in its place.
  _blindBox->SetFade(0, 0.5F);

  _cat->SetSkin(_prize.Skins());
  catUnlockID = _prize.CatID();
  _txtName->SetText(_prize.CatName());
  StartRoutine(Typewrite(_txtDes, _prize.CollectionDes(), 0.01F, 0));
  _cat->GetNode().Get<AnimatorController>()->Play("open");
}

void VictoryPopup::GreetPlayer() {
  _tapToContinue->SetActive(true);
  _tapToContinue->GetNode().SetScale(0);
  // GreetPlayer itself runs one second after the burst, so the button begins to grow about three
  // seconds after it, which leaves time to look at the cat.
  Tween::Scale(_tapToContinue->GetNode(), 1, 0.2F).SetDelay(2);
  _cat->SetAnimation("tap_1", false, 1, Bind([this] { _cat->SetAnimation("ui_win", true); }));
}

void VictoryPopup::Continue() {
  _tapToContinue->SetActive(false);
  // OpenBlindBox switched this off to make room for the cat.
  _wellDone->SetActive(true);
  _txtNote->SetText(fmt::format("{} is in your album now!", _prize.CatName()));
  _txtNote->SetActive(true);
  ShowWinContent();
}

void VictoryPopup::Skip() {
  // The lock is only looked at, not taken: the coin buttons that come next need it free. While the
  // ad for the box is pending, skipping is refused.
  if (_answering) return;
  // OfferBlindBox has reset the saved wins by now, so with five wins to a box the bar reads "0/5".
  ShowProgress(GameData::Instance()->ProgressSkin());
  _progressContent->SetActive(true);
  ShowWinContent();
  ReportBlindBox(false);
}

}  // namespace ZazeVazeSample::UIFeature::BasicPopup::Scripts
