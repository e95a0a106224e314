/*
 * Reads the screen table from JSON: the order of the layers, and for each screen name its layer
 * and template path.
 */
#include "presentation/canvas/CanvasPrefTable.h"

#include "engine/scene/Resources.h"

namespace ZazeVaze {

UISerializer UISerializer::Read(const JsonView& json) {
  const JsonView setting = json["settingUI"];
  return {json["key"].As<std::string>(), {setting["UIType"].As<eUIType>(), setting["resourcePath"].As<std::string>()}};
}

const CanvasPrefTable& CanvasPrefTable::Load() { return Resources::Load<CanvasPrefTable>("CanvasPrefTable"); }

CanvasPrefTable CanvasPrefTable::Read(const JsonView& json) {
  CanvasPrefTable table;
  // Without a list in the JSON, the default of Menu, Popup and AlwaysOnTop stands.
  table.ListLayer = json["ListLayer"].Or(table.ListLayer);
  table.Serializers = json["Serializers"].As<std::vector<UISerializer>>();
  return table;
}

}  // namespace ZazeVaze
