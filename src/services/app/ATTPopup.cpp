/*
 * Shows the explanation panel and holds the caller's next step until NextClick. Whether it has
 * been shown is kept in the preferences as 1 or 0, and a missing entry must read as something
 * other than 1 to count as not shown.
 */
#include "services/app/ATTPopup.h"

#include "engine/scene/Storage.h"
#include "services/app/ATT.h"

namespace ZazeVaze {
namespace {

constexpr const char* kShowedKey = "ShowedATT";

}  // namespace

bool ATTPopup::ShowedATT() { return Preferences::GetInt(kShowedKey) == 1; }

void ATTPopup::SetShowedATT(bool showed) { Preferences::SetInt(kShowedKey, showed ? 1 : 0); }

bool ATTPopup::CheckATTReadly(Action callBack) {
  // On false the callback is neither kept nor run, so the caller must go on by itself.
  if (!ATT::IsOSReady() || ShowedATT()) return false;
  nextAction.Add(std::move(callBack));
  attPreObject->SetActive(true);
  return true;
}

void ATTPopup::NextClick() {
  // The panel is hidden first, so the callbacks run with it already closed.
  attPreObject->SetActive(false);
  nextAction.Emit();
}

}  // namespace ZazeVaze
