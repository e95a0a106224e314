#include "presentation/sample/PopupManager2.h"

#include "engine/scene/Log.h"
#include "engine/ui/Canvas.h"

void PopupManager2::OnFirstFrame() {
  for (std::size_t i = 0; i < popupPrefabs.size(); ++i) {
    // Only an instance can tell which kind a template is, so even an empty pool makes one.
    PopupBase& first = Create(popupPrefabs[i]);
    const int size = poolSizes.at(i);
    popupPools[typeid(first)] = {popupPrefabs[i], size};
    Store(first);
    for (int made = 1; made < size; ++made) Store(Create(popupPrefabs[i]));
  }
}

void PopupManager2::Retire(Node& popup, Vec2 initPosition) {
  popup.Get<CanvasGroup>()->alpha = 1;
  popup.SetAnchoredPosition(initPosition);
  Store(*popup.Get<PopupBase>());
}

void PopupManager2::ShowPopup(const std::type_info& kind, const PopupDataBase& data) {
  const auto found = popupPools.find(kind);
  if (found == popupPools.end()) return Log::Error("No template of type {} is in the pool.", BareClassName(kind));

  Pool& pool = found->second;
  if (pool.idle.empty()) {
    Log::Warning("No available popup of type {} in the pool. Creating a new one.", BareClassName(kind));
    pool.idle.emplace_back(Create(pool.prefab));
  }
  PopupBase& popup = *pool.idle.front();
  popup.SetData(data);
  pool.idle.pop_front();
  Enqueue(popup.GetNode());
}

PopupBase& PopupManager2::Create(const Template& prefab) {
  auto& popup = GetNode().Instantiate<PopupBase>(prefab, "Popup");
  popup.SetActive(false);
  return popup;
}

void PopupManager2::Store(PopupBase& popup) {
  popup.SetActive(false);
  const auto found = popupPools.find(typeid(popup));
  if (found == popupPools.end()) {
    Log::Warning("No template of type {} is in the pool. The popup is destroyed.", popup.ClassName());
  } else if (Pool& pool = found->second; std::ssize(pool.idle) < pool.size) {
    pool.idle.emplace_back(popup);
    return;
  }
  popup.GetNode().Destroy();
}
