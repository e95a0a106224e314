/*
 * Reads amounts of items from JSON, singly or as a list; the braces fill the fields in declared
 * order.
 */
#include "player/items/CurrencyInfo.h"

#include "engine/scene/JsonView.h"

namespace ZazeVazeSample {

CurrencyInfo CurrencyInfo::Read(const JsonView& json) {
  return {json["itemResourceType"].As<ItemResourceType>(), json["value"].As<int>()};
}

ListCurrencyInfo ListCurrencyInfo::Read(const JsonView& json) { return {json["list"].As<std::vector<CurrencyInfo>>()}; }

}  // namespace ZazeVazeSample
