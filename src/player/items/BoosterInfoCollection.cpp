/*
 * Builds the booster table from the JSON resource that Instance names.
 */
#include "player/items/BoosterInfoCollection.h"

#include "engine/scene/Resources.h"

namespace ProjectTemplate {

BoosterInfo BoosterInfo::Read(const JsonView& json) {
  // The leading colons are needed because BoosterInfo has a member called Sprite, which hides the
  // type inside this function.
  const auto picture = [&](std::string_view member) { return ::Sprite::Load(json[member].As<std::string>()); };
  // Designated initializers must keep the order in which the fields are declared, so a new field
  // goes in the same place in both.
  return {._boosterType = json["_boosterType"].As<ZazeVazeSample::ItemResourceType>(),
          .Cost = json["Cost"].As<int>(),
          .Sprite = picture("Sprite"),
          .SpriteUnlock = picture("SpriteUnlock"),
          .UsingInfo = json["UsingInfo"].As<std::string>(),
          .Name = json["Name"].As<std::string>(),
          .NameSprite = picture("NameSprite"),
          .UnlockLevel = json["UnlockLevel"].As<int>()};
}

const BoosterInfoCollection& BoosterInfoCollection::Instance() {
  return Resources::Load<BoosterInfoCollection>("SO/BoosterInfoCollection");
}

BoosterInfoCollection BoosterInfoCollection::Read(const JsonView& json) {
  BoosterInfoCollection boosters;
  boosters._collection = json["_collection"].As<Table>();
  return boosters;
}

}  // namespace ProjectTemplate
