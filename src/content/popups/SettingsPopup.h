#pragma once

class Node;

namespace content {

void BuildLevelSettingPopup(Node& root);
/// Without the ways out of a level. The home scene gives it to its screen manager.
void BuildHomeSettingPopup(Node& root);

}  // namespace content
