#pragma once

#include "content/kit/Place.h"

namespace ProjectTemplate {
class GameplayMenu;
}

namespace content {

/// Adds the scrolling panel of clues, with its colours for both kinds of level, and gives the menu a row's template.
void AddClueList(Node& parent, const kit::Place& place, ProjectTemplate::GameplayMenu& menu);

}  // namespace content
