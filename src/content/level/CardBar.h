#pragma once

#include "content/kit/Place.h"

namespace ProjectTemplate {
class GameplayMenu;
}

namespace content {

/// Adds the scrolling bar of cats that wait for their seats, and gives the menu the template of a card.
/// `table` stands above the bar and the clues both, and hears the taps on their signs.
void AddCardBar(Node& table, Node& parent, const kit::Place& place, ProjectTemplate::GameplayMenu& menu);

}  // namespace content
