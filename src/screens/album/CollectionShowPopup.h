#pragma once

#include "presentation/canvas/SingletonUI.h"

class Button;
class Label;

namespace TovixUlts {
class AnimatorController;
class SpineUtils;
}  // namespace TovixUlts

namespace ProjectTemplate {

class CatCollectionInfo;

/// One cat of the album, close up, with its story.
class CollectionShowPopup : public ZazeVaze::SingletonUI<CollectionShowPopup> {
 public:
  // Set by the template.
  Ref<Button> _btnClose;
  Ref<TovixUlts::AnimatorController> _animator;
  Ref<TovixUlts::SpineUtils> _spineUtils;
  Ref<Label> _txtName, _txtMessage;
  Ref<Node> _titleCongratulation;
  float _letterDelay = 0.025F;
  float startDelay = 0.5F;

  void SetData(const CatCollectionInfo& info, bool isCongratulation);
  void Pop() override;

 private:
  void OnCreate() override;
  void OnShown() override;

  RoutineHandle _typing;
};

}  // namespace ProjectTemplate
