/*
 * Shows the cat's skin, name and story, with a title and a sound added for a congratulation.
 * SetData may be called again for another cat while the popup is open. Closing goes through Pop,
 * which plays an animation first.
 */
#include "screens/album/CollectionShowPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "presentation/animator/AnimatorController.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/skeletal/SpineUtils.h"
#include "screens/album/LevelThemeInfoCollection.h"
#include "screens/album/Typewriter.h"

using namespace ZazeVaze;

namespace ProjectTemplate {

void CollectionShowPopup::OnCreate() {
  SingletonUI::OnCreate();
  _btnClose->onClick.Add(Bind(&CollectionShowPopup::Pop));
}

void CollectionShowPopup::OnShown() { _animator->Play("open"); }

void CollectionShowPopup::SetData(const CatCollectionInfo& info, bool isCongratulation) {
  _spineUtils->SetSkin(info.Skins());
  _txtName->SetText(info.CatName());
  _titleCongratulation->SetActive(isCongratulation);
  if (isCongratulation) AudioManager::Instance()->Shot(eSoundName::DoneCollection);
  // Without this, an earlier story still being typed would go on writing to the same label.
  _typing.Stop();
  _typing = StartRoutine(Typewrite(_txtMessage, info.CollectionDes(), _letterDelay, startDelay));
}

void CollectionShowPopup::Pop() {
  // Calls the base by name, since a plain Pop() would come back to this override and start the
  // closing animation again.
  _animator->Play("close", Bind([this] { BaseUI::Pop(); }));
}

}  // namespace ProjectTemplate
