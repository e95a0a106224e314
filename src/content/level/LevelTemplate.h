#pragma once

class JsonView;
class Node;

namespace content {

/// Builds a level's picture, seats and clues around a root under a canvas. Throws a DataError for a level that is
/// malformed or could never be won.
void BuildLevel(Node& root, const JsonView& level);

}  // namespace content
