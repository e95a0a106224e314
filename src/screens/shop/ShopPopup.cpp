/*
 * Plays animations around opening and closing if it has an animator, and shows its close button
 * only away from home.
 */
#include "screens/shop/ShopPopup.h"

#include "engine/ui/Button.h"
#include "presentation/animator/AnimatorController.h"

void ShopPopup::OnShown() {
  _btnClose->SetActive(!_isHome);
  if (_animator) _animator->Play("OpenPopup");
}

void ShopPopup::OnFirstFrame() { _btnClose->onClick.Add(Bind(&ShopPopup::Pop)); }

void ShopPopup::Pop() {
  if (!_animator) return BaseUI::Pop();
  _animator->Play("ClosePopup", Bind([this] { BaseUI::Pop(); }));
}
