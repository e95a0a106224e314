/*
 * Turns the screen's safe area into anchors for a panel. OnCreate sets the panel, and Refresh,
 * which the base class also calls through Refit, reapplies the area when something changed and
 * then tells listeners such as FollowSafeArea. In the authoring editor the area comes from a table
 * of fractions for the simulated device.
 */
#include "presentation/fitting/SafeArea.h"

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/PerRun.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/Screen.h"
#include "platform/System.h"

namespace ZazeVaze {
namespace {

PerRun<SafeArea::SimDevice> sim;

Rect SimulatedFractions(bool portrait) {
  using enum SafeArea::SimDevice;
  const std::size_t side = portrait ? 0 : 1;
  if (*sim == iPhoneX) return SafeArea::NSA_iPhoneX[side];
  if (*sim == iPhoneXsMax) return SafeArea::NSA_iPhoneXsMax[side];
  if (*sim == Pixel3XL_LSL) return SafeArea::NSA_Pixel3XL_LSL[side];
  if (*sim == Pixel3XL_LSR) return SafeArea::NSA_Pixel3XL_LSR[side];
  // A device without a table, None included, gets the whole screen.
  return {0, 0, 1, 1};
}

}  // namespace

SafeArea::SimDevice SafeArea::Sim() { return *sim; }

void SafeArea::SetSim(SimDevice device) { *sim = device; }

Rect SafeArea::GetSafeArea() {
  if (!Engine::Host().system.Info().authoringEditor) return Engine::Host().screen.SafeArea();
  const Vec2 screen = Engine::Host().screen.Size();
  const Rect fractions = SimulatedFractions(screen.x < screen.y);
  return Rect::Between(fractions.Min() * screen, fractions.Max() * screen);
}

void SafeArea::Refresh() {
  if (!Panel) return;
  const Rect area = GetSafeArea();
  const Vec2 screen = Engine::Host().screen.Size();
  // The screen is compared as well, because the same area in pixels is a different fraction of a
  // resized screen.
  if (area != LastSafeArea || screen != LastScreenSize) {
    LastScreenSize = screen;
    ApplySafeArea(area);
  }
  PostEvent(*this, EventID::SafeAreaChange);
}

void SafeArea::ApplySafeArea(Rect r) {
  // Stored before the Conform flags alter `r`, since Refresh compares it with the unaltered area;
  // otherwise an ignored axis could look like a change at every check.
  LastSafeArea = r;
  const Vec2 screen = Engine::Host().screen.Size();
  if (!ConformX) r = {0, r.y, screen.x, r.height};
  if (!ConformY) r = {r.x, 0, r.width, screen.y};

  if (screen.x > 0 && screen.y > 0) {
    // In portrait, the iPhoneX table gives y from 0.0419 to 0.9458, and halving the margins turns
    // that into anchors of about 0.0209 and 0.9729.
    const Vec2 min = r.Min() / screen, max = r.Max() / screen;
    // Written so that a value which is not a number fails too.
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) Panel->SetAnchors(min / 2.0F, (max + 1.0F) / 2.0F);
  }
  if (Logging) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", GetNode().Name(), r.x,
              r.y, r.width, r.height, screen.x, screen.y);
  }
}

void SafeArea::OnCreate() {
  if (!GetNode().IsRect()) {
    Log::Error("Cannot apply the safe area: {} has no layout rectangle", GetNode().Name());
    GetNode().Destroy();
    return;
  }
  // Refresh does nothing while Panel is null, so it must be set first.
  Panel = GetNode();
  Refresh();
}

}  // namespace ZazeVaze
