#pragma once

class Node;

namespace content {

/// Adds the managers and overlays that last for the whole run. Every scene that a run can start in begins with this.
void AddPersistentRoot(Node& scene);

}  // namespace content
