#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/analytics/AnalyticID.h"
#include "foundation/collections/Dict.h"
#include "player/items/CurrencyInfo.h"
#include "presentation/canvas/BaseUI.h"

class Button;
struct SkeletonEvent;
struct TrackEntry;

namespace TovixUlts {
class AnimatorController;
class SpineUtils;
}  // namespace TovixUlts

namespace Vellum::UI {

class ItemClaimUI;

/// Shows rewards coming out of a box, and offers them a second time for an ad. Whoever opens it grants the first.
class CollectChestStar : public ZazeVaze::BaseUI {
 public:
  using LocationTracking = ZazeVazeSample::AnalyticID::LocationTracking;

  // Set by the template.
  std::vector<Ref<Node>> _listRowObjects;
  /// Where the rewards land: one for each of the longest list.
  std::vector<Ref<Node>> _listItemObjects;
  /// With an ItemClaimUI at its root.
  Template _itemClaimUIPref;
  /// Where they come out.
  Ref<Node> _rectPos;
  Ref<TovixUlts::AnimatorController> _animatorController;
  Ref<Button> _btnContinue, _btnX2;
  Ref<Node> _parentItem, _rows;
  /// "Gift" and "Chest".
  ZazeVaze::Dict<std::string, Ref<TovixUlts::SpineUtils>> _dictSpineChest;

  /// `actionPop` is told, on closing, whether the rewards were doubled.
  void Show(std::vector<ZazeVazeSample::CurrencyInfo> listClaim, LocationTracking locationTracking,
            Callback<bool> actionPop = {});
  void OpenGift();
  void OpenChest();
  /// From 0, the plainest, to 3.
  void SetRankChest(int rank);
  /// Takes up the box that was last asked for.
  void SetSpine() { _spineChest = _dictSpineChest[_spineChestName]; }
  void Pop() override;

 private:
  void OnCreate() override;
  void OnShown() override;

  void HideBoxes();
  void DropBox(std::string name, Action play);
  void PlayChest(std::size_t step);
  void OnBoxEvent(const TrackEntry& entry, const SkeletonEvent& event);
  Routine OfferButtons();
  void Continue();
  void Double();
  void GrantAgain();

  Ref<TovixUlts::SpineUtils> _spineChest;
  std::vector<ZazeVazeSample::CurrencyInfo> _listClaim;
  std::vector<Ref<ItemClaimUI>> _listItemIns;
  Callback<bool> _actionPop;
  bool _isX2 = false;
  std::string _spineChestName;
  LocationTracking _locationTracking = LocationTracking::none;
  bool _awaitingAd = false, _closing = false;
};

}  // namespace Vellum::UI
