#pragma once

#include "screens/rewards/ItemClaimUI.h"

namespace content {

/// Makes a node one reward: an icon of that size, with the amount under it.
Vellum::UI::ItemClaimUI& AddRewardCell(Node& node, float size);

}  // namespace content
