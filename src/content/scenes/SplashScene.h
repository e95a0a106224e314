#pragma once

class Node;

namespace content {

/// "SPL": the title and a cat, while everything starts.
void BuildSplashScene(Node& scene);

}  // namespace content
