#pragma once

#include "content/kit/Place.h"

namespace ProjectTemplate {
class GameplayMenu;
}

namespace content {

/// Adds the two booster buttons, one above the other.
void AddBoosterButtons(Node& parent, const kit::Place& place, ProjectTemplate::GameplayMenu& menu);
/// Adds the panel that takes the card bar's place while a booster is in use, and says what to tap.
void AddBoosterInstruction(Node& parent, const kit::Place& place, ProjectTemplate::GameplayMenu& menu);

void BuildUnlockBooster(Node& root);

}  // namespace content
