#pragma once

#include "content/kit/Place.h"

namespace ProjectTemplate {
class GameplayMenu;
}

namespace content {

/// Adds the two booster buttons, one above the other.
void AddBoosterButtons(Node& parent, const kit::Place& place, ProjectTemplate::GameplayMenu& menu);
/// Adds the panel that says what to tap while a booster is in use.
void AddBoosterInstruction(Node& parent, const kit::Place& place, ProjectTemplate::GameplayMenu& menu);

void BuildUnlockBooster(Node& root);

}  // namespace content
