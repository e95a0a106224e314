#pragma once

class Node;

namespace content {

/// Adds what flies rewards to their counters.
void AddItemEffects(Node& scene);

}  // namespace content
