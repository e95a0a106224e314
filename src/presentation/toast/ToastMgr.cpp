/*
 * Shows toasts on request or on the ShowToast event, which it listens to only while it is shown
 * itself. Items are reused once they are inactive, so toasts that overlap in time each get their
 * own.
 */
#include "presentation/toast/ToastMgr.h"

#include "foundation/events/EventDispatcher.h"
#include "presentation/toast/ToastDisplayItemController.h"

namespace ZazeVazeSample {

void ToastMgr::Show(const std::vector<std::string>& mess) {
  ToastDisplayItemController& item = FreeItem();
  // Active first, because ShowToast plays the animator and starts the delayed call on it.
  item.SetActive(true);
  item.ShowToast(mess);
}

void ToastMgr::OnShown() { RegisterListener(EventID::ShowToast, Bind(&ToastMgr::OnShowToast)); }

void ToastMgr::OnHidden() { RemoveListener(EventID::ShowToast, Bind(&ToastMgr::OnShowToast)); }

void ToastMgr::OnShowToast(Component* /*sender*/, const Args& args) {
  if (!args.IsEmpty()) Show({args.Or<std::string>(0, "")});
}

ToastDisplayItemController& ToastMgr::FreeItem() {
  for (const Ref<ToastDisplayItemController>& item : listToastDisplayItem) {
    if (item && !item->GetNode().IsActiveInScene()) return *item;
  }
  // The list grows only when no item is free, up to the most toasts ever shown together.
  return *listToastDisplayItem.emplace_back(
      posSpawnToast->Instantiate<ToastDisplayItemController>(toastDisplayItemPrefab, "Toast"));
}

}  // namespace ZazeVazeSample
