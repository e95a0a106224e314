/*
 * Describes the boosters that the game offers, keyed by item kind. GameData walks this table after
 * loading and gives each kind in it a stock record, so a new entry here is enough to make its kind
 * collectable.
 */
#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "foundation/collections/Dict.h"
#include "player/items/ItemResourceType.h"

namespace ProjectTemplate {

/// What is authored about one booster.
struct BoosterInfo {
  // Read from the entry itself; lookups go by the table's key.
  ZazeVazeSample::ItemResourceType _boosterType = ZazeVazeSample::ItemResourceType::None;
  int Cost = 0;  ///< In coins, for more uses.
  ::Sprite Sprite;
  ::Sprite SpriteUnlock;
  std::string UsingInfo;
  std::string Name;
  ::Sprite NameSprite;
  int UnlockLevel = 0;

  static BoosterInfo Read(const JsonView& json);
};

/// The booster table: `BoosterInfoCollection::Instance().Collection()[ItemResourceType::Hint]`.
class BoosterInfoCollection {
 public:
  using Table = ZazeVaze::Dict<ZazeVazeSample::ItemResourceType, BoosterInfo>;

  static const BoosterInfoCollection& Instance();
  static BoosterInfoCollection Read(const JsonView& json);

  const Table& Collection() const { return _collection; }

 private:
  Table _collection;
};

}  // namespace ProjectTemplate
