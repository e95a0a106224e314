#pragma once

#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "player/items/CurrencyInfo.h"

namespace ProjectTemplate {

/// A cat that can be collected.
class CatCollectionInfo {
 public:
  static CatCollectionInfo Read(const JsonView& json);

  /// What the player's CatCollected holds.
  int CatID() const { return catID; }
  int SkinID() const { return skinID; }
  int SkinColor() const { return skinColor; }
  const std::string& CatName() const { return catName; }
  const std::string& CollectionDes() const { return collectionDes; }
  /// What it wears; empty for nothing.
  const std::string& SkinMix() const { return skinMix; }

  /// The skeleton's skins that make this cat.
  std::vector<std::string> Skins() const;
  bool IsCollected() const;

 private:
  int catID = 0, skinID = 0, skinColor = 0;
  std::string catName, collectionDes, skinMix;
};

/// The album's cats, and the gifts for collecting them.
struct LevelThemeInfoCollection {
  /// For each gift, what it holds and how many cats it takes.
  std::vector<ZazeVazeSample::ListCurrencyInfo> _listCurrencyInfo;
  std::vector<int> _listProgressClaim;
  /// In the album's order.
  std::vector<CatCollectionInfo> CatCollectionInfos;
  /// The silhouettes, by SkinID.
  std::vector<Sprite> _catHintSprites;

  static const LevelThemeInfoCollection& Instance();
  static LevelThemeInfoCollection Read(const JsonView& json);

  const std::vector<ZazeVazeSample::ListCurrencyInfo>& ListCurrencyInfo() const { return _listCurrencyInfo; }
  const std::vector<int>& ListProgressClaim() const { return _listProgressClaim; }
  /// The player has every cat.
  bool IsComplete() const;
  /// Any cat that the player lacks. Throws when the album is complete.
  CatCollectionInfo GetLockedCat() const;
};

}  // namespace ProjectTemplate
