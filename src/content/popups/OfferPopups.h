/*
 * Declares the builders of the revive, refill and booster offers.
 */
#pragma once

class Node;

namespace content {

void BuildRevivePopup(Node& root);
void BuildRefillPopup(Node& root);
void BuildMoreBoosterPopup(Node& root);

}  // namespace content
