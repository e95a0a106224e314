#include "presentation/sample/PopupManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/ui/Label.h"

void PopupManager::ShowPopup(std::string_view text) {
  Node& popup = GetNode().Instantiate(popupPrefab, "Popup");
  popup.GetInChildren<Label>()->SetText(text);
  Enqueue(popup);
}

void PopupManager::OnShowPopup() {
  const int index = Random::Range(0, static_cast<int>(tempText.size()));
  Log::Info("{}", index);
  ShowPopup(tempText[index]);
}
