#pragma once

#include <algorithm>
#include <vector>

#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVazeSample {

struct ItemResourceData;

namespace GameConfigScripts {
struct IAPConfig {};
}  // namespace GameConfigScripts

/// The game's tuning values.
class GameConfig : public ZazeVaze::SceneSingleton<GameConfig> {
 public:
  // Set by the scene.
  const ZazeVazeSample::ItemResourceData* _itemResourceData = nullptr;
  GameConfigScripts::IAPConfig _iapConfig;
  int _totalLevel = 100;
  float _cspaceNameDefault = 0;
  float _sizeNameDefault = 0;
  float _sizeNameMin = 0;
  float _sizeNameMax = 0;
  Color _nameColor{0, 0, 0, 0};
  float _snapDistance = 0.2F;
  int _maxHeart = 5;
  double _secondsBetweenHearts = 600;
  int _heartCoinValue = 1000;
  int _reviveHeart = 2;
  int _valueCoinWin = 20;
  int _levelCuntToSkinProgress = 3;
  std::vector<int> LevelHard;

  const ZazeVazeSample::ItemResourceData* ItemResourceData() const { return _itemResourceData; }
  GameConfigScripts::IAPConfig IAPConfig() const { return _iapConfig; }
  int TotalLevel() const { return _totalLevel; }
  bool IsHard(int level) const { return std::ranges::find(LevelHard, level) != LevelHard.end(); }

  float CspaceNameDefault() const { return _cspaceNameDefault; }
  float SizeNameDefault() const { return _sizeNameDefault; }
  float SizeNameMin() const { return _sizeNameMin; }
  float SizeNameMax() const { return _sizeNameMax; }
  Color NameColor() const { return _nameColor; }

  /// How far a seat reaches for a dragged cat, as a share of the camera's orthographic size.
  float SnapDistance() const { return _snapDistance; }
  void SetSnapDistance(float share) { _snapDistance = share; }
  /// The most lives that can be in stock.
  int MaxHeart() const { return _maxHeart; }
  void SetMaxHeart(int lives) { _maxHeart = lives; }
  double SecondsBetweenHearts() const { return _secondsBetweenHearts; }
  void SetSecondsBetweenHearts(double seconds) { _secondsBetweenHearts = seconds; }
  /// The price of refilling the lives.
  int HeartCoinValue() const { return _heartCoinValue; }
  void SetHeartCoinValue(int coins) { _heartCoinValue = coins; }
  /// The in-level hearts that a revive gives back.
  int ReviveHeart() const { return _reviveHeart; }
  void SetReviveHeart(int hearts) { _reviveHeart = hearts; }
  int ValueCoinWin() const { return _valueCoinWin; }
  void SetValueCoinWin(int coins) { _valueCoinWin = coins; }
  /// The wins that open a blind box.
  float LevelCuntToSkinProgress() const { return static_cast<float>(_levelCuntToSkinProgress); }
};

}  // namespace ZazeVazeSample
