#pragma once

#include <string>
#include <utility>

class Node;

namespace TovixUlts::Ults {

struct RendererUtils {
  /// For a renderer or a sorting group.
  static void SetSorting(auto& target, std::string layer) { target.sorting.layer = std::move(layer); }
  static void SetSorting(auto& target, int order) { target.sorting.order = order; }
  static void SetSorting(auto& target, std::string layer, int order) { target.sorting = {std::move(layer), order}; }

  /// Replaces each active sprite renderer under the node by an image of the same size.
  static void ConvertAllSpriteToImage(Node& parent);
};

}  // namespace TovixUlts::Ults
