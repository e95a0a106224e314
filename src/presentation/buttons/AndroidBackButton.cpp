#include "presentation/buttons/AndroidBackButton.h"

#include <optional>

#include "engine/scene/Input.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "presentation/canvas/CanvasManager.h"

namespace ZazeVaze {
namespace {

PerRun<std::optional<std::int64_t>> claimedFrame;

}  // namespace

void AndroidBackButton::OnCreate() { button = GetNode().Get<Button>(); }

void AndroidBackButton::OnShown() { _shownInFrame = Time::Frame(); }

void AndroidBackButton::Tick() {
  if (!Input::BackPressed() || InputShield::Covers(GetNode())) return;
  if (!topPopupOnly || ClaimPress()) button->onClick.Emit();
}

bool AndroidBackButton::ClaimPress() const {
  // A popup that this very press has opened, or uncovered, was not on top when the key went down.
  if (_shownInFrame == Time::Frame() || *claimedFrame == Time::Frame()) return false;
  const Ref<BaseUI> top = CanvasManager::IsInstanceValid() ? CanvasManager::Instance()->TopOf(eUIType::Popup) : nullptr;
  if (!top || !GetNode().IsUnder(top->GetNode())) return false;
  *claimedFrame = Time::Frame();
  return true;
}

}  // namespace ZazeVaze
