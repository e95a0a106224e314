#pragma once

class Node;

namespace TovixUlts::Ults {

struct UIHelper {
  /// Whether the pointer hits this very node, covered or not. A hit on a child does not count.
  static bool IsPointerOverUIElement(const Node& node);
};

}  // namespace TovixUlts::Ults
