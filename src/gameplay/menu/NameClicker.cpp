/*
 * Vibrates at a tap on a clue's text and emits the name that is linked there.
 */
#include "gameplay/menu/NameClicker.h"

#include "engine/ui/Label.h"
#include "gameplay/menu/ClueItem.h"
#include "presentation/haptics/VibrationManager.h"

using namespace ZazeVaze::Vibration;

namespace ProjectTemplate {

void NameClicker::OnPointerClick(const PointerEvent& event) {
  VibrationManager::Instance()->Vibrate(HapticType::Sort);
  // A tap beside the names has vibrated already, but emits nothing.
  if (const std::optional<std::string> name = _text->LinkAt(event.position)) item->OnNameClicked().Emit(*name);
}

}  // namespace ProjectTemplate
