/*
 * Lays out one reward on a node, with every measure derived from the icon's size.
 */
#include "content/rewards/RewardCell.h"

#include <algorithm>

#include "content/kit/Kit.h"

namespace content {

Vellum::UI::ItemClaimUI& AddRewardCell(Node& node, float size) {
  // At 144 this gives 54.72, unless the lower bound is larger; the node is then about 202 wide and
  // 204 high.
  const float text = std::max(size * 0.38F, kit::kSmallestText + 4);
  node.SetSizeDelta({size * 1.4F, size + text * 1.1F});
  auto& cell = node.Add<Vellum::UI::ItemClaimUI>();
  cell._imgIcon = kit::MakePicture(node, "Icons/coin", kit::TopBand(0, size));
  cell._txtAmount = kit::MakeText(node, "Amount", "", kit::Plain(text), kit::BottomBand(0, text * 1.2F));
  return cell;
}

}  // namespace content
