#pragma once

#include "engine/scene/Component.h"
#include "screens/album/LevelThemeInfoCollection.h"

class Button;
class Image;
class Label;

namespace TovixUlts {
class SpineUtils;
}

namespace ProjectTemplate {

/// A card of the album: a cat that can be tapped for its story, or the silhouette of one still to be met.
class CollectionItem : public Component {
 public:
  // Set by the template.
  Ref<Button> _btnShow;
  Ref<TovixUlts::SpineUtils> _spine;
  Ref<Label> _txtName;
  Ref<Image> _lockObject;

  void SetData(int itemIndex);

 private:
  void OnCreate() override;
  void ShowDetail();

  CatCollectionInfo _info;
  bool _isUnlocked = false;
};

}  // namespace ProjectTemplate
