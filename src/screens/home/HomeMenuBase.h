#pragma once

#include "presentation/canvas/SingletonUI.h"
#include "screens/home/HomeGroupButton.h"

class ParticleSystem;

namespace ZazeVazeSample {

/// The home screen's frame. The player is at home while `IsInstanceValid()`.
class HomeMenuBase : public ZazeVaze::SingletonUI<HomeMenuBase> {
 public:
  // Set by the template.
  Ref<HomeGroupButton> _homeGroupBtn;
  /// Coins start around the first and land on the second.
  Ref<Node> _rectCoinStartMove, _rectCoinEndMove;
  Ref<ParticleSystem> _particleCoin;
  Ref<Node> _parentCoin;

  Ref<HomeGroupButton> HomeGroupBtn() const { return _homeGroupBtn; }
  /// Takes the scene data's pending coins, and flies them to the counter a little later.
  void ShowCoinAnim();
  void AddDoneEffect(int /*amount*/) {}

 private:
  void OnCreate() override;
  void FlyCoins(int amount);
  void OnCoinLanded();
};

}  // namespace ZazeVazeSample
