/*
 * SetData fills the card from one album entry and keeps a copy of it with its unlocked state. A
 * later tap works from that copy, so a cat collected in the meantime shows only after another
 * SetData.
 */
#include "screens/album/CollectionItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/skeletal/SpineUtils.h"
#include "screens/album/CollectionShowPopup.h"

using namespace ZazeVaze;

namespace ProjectTemplate {

void CollectionItem::OnCreate() { _btnShow->onClick.Add(Bind(&CollectionItem::ShowDetail)); }

void CollectionItem::SetData(int itemIndex) {
  const auto& album = LevelThemeInfoCollection::Instance();
  // Throws for an index outside the album.
  _info = album.CatCollectionInfos.at(itemIndex);
  _isUnlocked = _info.IsCollected();
  _lockObject->SetActive(!_isUnlocked);
  _spine->SetActive(_isUnlocked);
  _txtName->SetText(_isUnlocked ? _info.CatName() : "...");
  if (_isUnlocked) {
    _spine->SetSkin(_info.Skins());
  } else {
    // Looked up by skin, not by the card's index; LevelThemeInfoCollection::Read has checked that
    // each cat's skin has a silhouette.
    _lockObject->sprite = album._catHintSprites.at(_info.SkinID());
  }
}

void CollectionItem::ShowDetail() {
  if (!_isUnlocked) return;
  CanvasManager::Instance()->Push<CollectionShowPopup>(eUIName::CollectionShowPopup)->SetData(_info, false);
}

}  // namespace ProjectTemplate
