/*
 * Fills a reward cell with icon and amount, writing unlimited hearts as a time and other items as
 * "x5".
 */
#include "screens/rewards/ItemClaimUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/flow/HeartManager.h"
#include "player/GameData.h"
#include "player/items/ItemResourceData.h"

using namespace ZazeVazeSample;

namespace Vellum::UI {

void ItemClaimUI::SetData(ItemResourceType item, int amount) {
  _txtAmount->SetActive(true);
  _txtAmount->SetText(item == ItemResourceType::UnlimitedHeart ? HeartManager::FormatTime(amount)
                                                               : fmt::format("x{}", amount));
  _imgIcon->GetNode().SetScale(1);
  if (const auto* info = ItemResourceData::Instance().GetItemResourceInfo(item)) _imgIcon->sprite = info->icon;
  // Every call adds again: filling a cell twice with 50 coins counts 100.
  if (item == ItemResourceType::Coin && _setDataSceneCoinValue) GameData::Instance()->DataScene.CoinValue += amount;
}

}  // namespace Vellum::UI
