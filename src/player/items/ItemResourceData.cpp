/*
 * Loads the list of item icons from its JSON resource and finds entries in it by kind.
 */
#include "player/items/ItemResourceData.h"

#include <algorithm>

#include "engine/scene/Resources.h"

namespace ZazeVazeSample {

ItemResourceInfo ItemResourceInfo::Read(const JsonView& json) {
  return {json["type"].As<ItemResourceType>(), Sprite::Load(json["icon"].As<std::string>())};
}

const ItemResourceData& ItemResourceData::Instance() { return Resources::Load<ItemResourceData>("ItemResourceData"); }

ItemResourceData ItemResourceData::Read(const JsonView& json) {
  return {json["listItemResource"].As<std::vector<ItemResourceInfo>>()};
}

const ItemResourceInfo* ItemResourceData::GetItemResourceInfo(ItemResourceType type) const {
  // Searches from the front each time. The pointer returned leads into the vector, so it holds
  // only while the list is unchanged.
  const auto info = std::ranges::find(listItemResource, type, &ItemResourceInfo::type);
  return info == listItemResource.end() ? nullptr : &*info;
}

}  // namespace ZazeVazeSample
