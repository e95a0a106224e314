#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "player/items/ItemResourceType.h"

class JsonView;

namespace ZazeVazeSample {

struct ItemResourceInfo {
  ItemResourceType type = ItemResourceType::None;
  Sprite icon;

  static ItemResourceInfo Read(const JsonView& json);
};

/// The icon of each kind of item.
struct ItemResourceData {
  std::vector<ItemResourceInfo> listItemResource;

  static const ItemResourceData& Instance();
  static ItemResourceData Read(const JsonView& json);

  /// The first entry of that kind, or null.
  const ItemResourceInfo* GetItemResourceInfo(ItemResourceType type) const;
};

}  // namespace ZazeVazeSample
