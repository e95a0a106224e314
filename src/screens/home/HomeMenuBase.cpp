/*
 * Pushes the banner strip along with the home screen and plays the arrival of earned coins.
 * ShowCoinAnim takes the pending amount and waits, FlyCoins hands it to the shared effect, and
 * OnCoinLanded answers that effect with a sound and a burst.
 */
#include "screens/home/HomeMenuBase.h"

#include "engine/motion/ParticleSystem.h"
#include "foundation/routines/CoroutineUtils.h"
#include "player/GameData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/canvas/CanvasManager.h"
#include "screens/rewards/AddItemEffect.h"

using namespace ZazeVaze;
using Vellum::UI::AddItemEffect;

namespace ZazeVazeSample {
namespace {

constexpr float kCoinDelay = 1.75F;
constexpr float kCoinVolume = 4;

}  // namespace

void HomeMenuBase::OnCreate() {
  SingletonUI::OnCreate();
  CanvasManager::Instance()->Push(eUIName::BgBanner);
}

void HomeMenuBase::ShowCoinAnim() {
  // Reading the amount also clears it, so a second call finds 0 and the same coins do not fly
  // twice. The delayed call therefore carries its own copy.
  const int amount = std::exchange(GameData::Instance()->DataScene.CoinValue, 0);
  if (amount <= 0) return;
  TovixUlts::CoroutineUtils::DelayedCall(*this, kCoinDelay, Bind([this, amount] { FlyCoins(amount); }));
}

void HomeMenuBase::FlyCoins(int amount) {
  AddItemEffect::Instance()->ShowCoinHome(amount, AddItemEffect::Around(_rectCoinStartMove, _parentCoin),
                                          AddItemEffect::At(_rectCoinEndMove, _parentCoin), *_parentCoin, *_parentCoin,
                                          Bind(&HomeMenuBase::OnCoinLanded));
}

void HomeMenuBase::OnCoinLanded() {
  AudioManager::Instance()->Shot(eSoundName::CollectCoin, kCoinVolume);
  // Reset before it is played, so that the burst starts over even if the last one is still
  // running.
  _particleCoin->SetActive(false);
  _particleCoin->Stop();
  _particleCoin->SetActive(true);
  _particleCoin->Play();
}

}  // namespace ZazeVazeSample
