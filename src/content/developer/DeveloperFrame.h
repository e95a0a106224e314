#pragma once

#include <string_view>

#include "content/kit/Kit.h"

namespace content {

/// What the developer scenes share: a titled page, over a view of the log's last lines.
struct DeveloperFrame {
  Node& canvas;
  /// A column in the middle of the page, with room for 900 x 1250.
  Node& body;
};

/// The page opens with a sentence or two about itself. It needs none of the game's managers.
DeveloperFrame AddDeveloperFrame(Node& scene, std::string_view title, std::string_view about, float headroom = 130);

/// A row for two commands.
Node& MakeCommandRow(Node& body);
/// A button that is half as wide as the page.
void MakeCommand(Node& parent, std::string_view text, kit::Tone tone, Action action);
/// A sand-coloured box across the page.
Node& MakeTray(Node& body, std::string name, float height);

}  // namespace content
