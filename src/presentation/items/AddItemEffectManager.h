#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"
#include "foundation/patterns/SceneSingleton.h"
#include "player/items/ItemResourceType.h"
#include "presentation/audio/eSoundName.h"

class Args;
class Canvas;

namespace ZazeVazeSample {
struct ItemResourceData;
}

namespace ZazeVaze {

class ItemShowController;
class ItemShowUIController;
class ItemSpendShowUIController;

/// Type1 icons swing to their counter; Type2 icons pop outwards first.
enum class TypeEffect { Type1, Type2 };

struct PositionShowItemEffect {
  ZazeVazeSample::ItemResourceType itemResourceType{};
  Ref<Node> rectrans;
};

struct PositionShowItemSpendEffect {
  ZazeVazeSample::ItemResourceType itemResourceType{};
  Ref<ItemSpendShowUIController> rectrans;
};

/// How a reward flies.
struct ItemFlight {
  /// Shared out among the icons. Nothing flies for less than 1.
  int valueReward = 0;
  /// How many icons, at most.
  int amountItem = 1;
  float startScale = 1, endScale = 1;
  float startAngle = 0, endAngle = 0;
  float timeBetween = 0.1F, timeMove = 1;
  /// At each landing, and when the whole flight is over.
  Action callbackOne, callback;
  /// A landed icon swells and fades, rather than vanishing.
  bool effectItemDone = true;
  bool canSetData = false;
};

/// Flies rewards to their counters, raising the shown balance as they land, and shows what was spent.
class AddItemEffectManager : public SceneSingleton<AddItemEffectManager> {
 public:
  using ItemResourceType = ZazeVazeSample::ItemResourceType;

  // Set by the scene.
  /// The game's own table when null.
  const ZazeVazeSample::ItemResourceData* itemResourceData = nullptr;
  Ref<Canvas> canvas;
  /// The parents of the icons, and of the holders that they come out of.
  Ref<Node> canvasUI, posRewardUI;
  std::vector<PositionShowItemEffect> listPosShowItemEffect;
  std::vector<PositionShowItemSpendEffect> listPosShowItemSpendEffect;
  TypeEffect typeEffectUI = TypeEffect::Type1;
  Curve animationCurveSprite{{0, 0}, {1, 1}}, animationCurveUI{{0, 0}, {1, 1}};

  /// Flights under way.
  int countShowUI = 0;

  /// Puts its canvas just above the screens.
  void SetupFollowScene();
  /// Does nothing for a kind that has no spend text.
  void ShowSpendItemUI(ItemResourceType type, std::string_view value, bool isSpend);

  // Without a start, the icons come out of a holder; without an end, they fly to the kind's counter.
  void ShowItemsUI(ItemResourceType itemType, ItemFlight flight);
  void ShowItemsUIWithEndPos(ItemResourceType itemType, const Node& endPosTrans, ItemFlight flight);
  void ShowItemsUIWithStartPos(ItemResourceType itemType, const Node& startPosTrans, ItemFlight flight);
  void ShowItemsUIWithPos(ItemResourceType itemType, const Node& startTrans, const Node& endTrans, ItemFlight flight);
  /// `amount` sprites in the world, each worth 1. The flight's callback runs when the last has left.
  void ShowItemsSpriteToPos(ItemResourceType itemType, const Node& startPosTrans, const Node& endPosTrans, int amount,
                            ItemFlight flight);
  /// No further icon leaves. Those in the air still land.
  void StopAll();

  /// The reward is credited by whoever grants it, never here.
  void SetData(ItemResourceType /*itemType*/, int /*amount*/) {}
  Sprite SpriteItem(ItemResourceType type) const;
  static eSoundName GetNameAudio(ItemResourceType type);
  static eSoundName GetNameAudioMove(ItemResourceType /*type*/) { return eSoundName::CollectCoin; }
  /// Where the kind's counter is in the world; the origin when it has none.
  Vec2 GetEndPosTrans(ItemResourceType type) const;
  /// From the last icon's leaving to the flight's callback.
  float GetTimeDelayCallback() const { return typeEffectUI == TypeEffect::Type2 ? 2 : 1; }
  static float AngleBetweenTwoPoint(Vec2 from, Vec2 to);
  /// Beside the middle of the line: to its right for a `side` above 0, otherwise to its left.
  static Vec2 CalculateMidPoint(Vec2 start, Vec2 end, float side);

 private:
  struct Route : ItemFlight {
    ItemResourceType type{};
    Vec2 start{}, end{};
  };

  void OnCreate() override;
  void OnShowSpendItemUI(Component* sender, const Args& args);

  void Start(const Route& route, bool withHolder);
  Routine FlyIcons(Route route, bool withHolder);
  Routine FlySprites(Route route);
  Ref<ItemShowUIController> RaiseHolder(ItemResourceType type);
  void LaunchIcon(const Route& route, int share);
  void LaunchSprite(const Route& route);
  Action Landing(const Route& route, ItemShowController& icon, int share, float swell);
  void RaiseShownBalance(ItemResourceType type, int share);

  std::vector<Ref<ItemShowUIController>> _holders;
};

}  // namespace ZazeVaze
