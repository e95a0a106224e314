#pragma once

class Node;

namespace content {

/// Adds the curtain that covers a change of scene: a cat asleep on a cushion.
void AddCurtain(Node& parent);

}  // namespace content
