/*
 * Declares the builders of the confirmation and the loss popup.
 */
#pragma once

class Node;

namespace content {

void BuildAreYouSurePopup(Node& root);
void BuildLosePopup(Node& root);

}  // namespace content
