/*
 * Reads the album from JSON and checks that its lists fit together, so that screens can index them
 * by gift or by skin. Which cats are collected is not stored here: each query looks their ids up
 * in the player's data, so the answers follow the player's progress.
 */
#include "screens/album/LevelThemeInfoCollection.h"

#include <algorithm>

#include "engine/scene/Resources.h"
#include "foundation/random/RandomUlts.h"
#include "player/GameData.h"

namespace ProjectTemplate {

CatCollectionInfo CatCollectionInfo::Read(const JsonView& json) {
  CatCollectionInfo cat;
  cat.catID = json["catID"].As<int>();
  cat.skinID = json["skinID"].As<int>();
  cat.skinColor = json["skinColor"].As<int>();
  cat.catName = json["catName"].As<std::string>();
  cat.collectionDes = json["collectionDes"].As<std::string>();
  // The one field that may be left out; Skins then adds no second skin.
  cat.skinMix = json["skinMix"].Or<std::string>("");
  return cat;
}

std::vector<std::string> CatCollectionInfo::Skins() const {
  // Skin 3 in colour 2 gives "cat3_2", which has to match a skin name in the skeleton.
  std::vector<std::string> skins{fmt::format("cat{0}_{1}", skinID, skinColor)};
  if (!skinMix.empty()) skins.push_back(skinMix);
  return skins;
}

bool CatCollectionInfo::IsCollected() const {
  return std::ranges::count(ZazeVazeSample::GameData::Instance()->CatCollected(), catID) > 0;
}

const LevelThemeInfoCollection& LevelThemeInfoCollection::Instance() {
  return Resources::Load<LevelThemeInfoCollection>("SO/LevelThemeInfoCollection");
}

LevelThemeInfoCollection LevelThemeInfoCollection::Read(const JsonView& json) {
  LevelThemeInfoCollection album;
  album._listCurrencyInfo = json["_listCurrencyInfo"].As<std::vector<ZazeVazeSample::ListCurrencyInfo>>();
  album._listProgressClaim = json["_listProgressClaim"].As<std::vector<int>>();
  // CollectionPopup uses one index for both lists, so their lengths have to agree.
  if (album._listCurrencyInfo.size() != album._listProgressClaim.size()) {
    json["_listCurrencyInfo"].Fail("expected one gift for each milestone");
  }
  // Has to be read before the cats, whose skins are checked against the number of silhouettes.
  for (const JsonView& path : json["_catHintSprites"].Items()) {
    album._catHintSprites.push_back(Sprite::Load(path.As<std::string>()));
  }
  for (const JsonView& entry : json["CatCollectionInfos"].Items()) {
    const int skin = album.CatCollectionInfos.emplace_back(entry.As<CatCollectionInfo>()).SkinID();
    // With 5 silhouettes, skins 0 to 4 pass and 5 is refused here, rather than when its card is
    // drawn.
    if (skin < 0 || skin >= std::ssize(album._catHintSprites)) entry["skinID"].Fail("has no silhouette");
  }
  return album;
}

bool LevelThemeInfoCollection::IsComplete() const {
  // Also true for an album without cats.
  return std::ranges::all_of(CatCollectionInfos, &CatCollectionInfo::IsCollected);
}

CatCollectionInfo LevelThemeInfoCollection::GetLockedCat() const {
  // A copy, as the collected cats are erased from it and the shared album must stay whole.
  std::vector<CatCollectionInfo> locked = CatCollectionInfos;
  std::erase_if(locked, [](const CatCollectionInfo& cat) { return cat.IsCollected(); });
  return TovixUlts::Ults::RandomUlts::GetRandom(locked);
}

}  // namespace ProjectTemplate
