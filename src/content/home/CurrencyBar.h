#pragma once

#include "engine/scene/Node.h"
#include "screens/home/CurrencyManager.h"

namespace content {

enum class BarKind {
  Popup,    ///< The counters open the refill offer and the shop. At home the shop button also closes the popup.
  Home,     ///< The same, with the settings button.
  Display,  ///< The counters take no presses, for a screen that must not be left that way.
};

/// The lives and the coins, at the top left of a parent that fills the screen. It is kit::kTopBarHeight high,
/// and fades with the parent's kit::MakeDim, if it has one by now.
ZazeVazeSample::CurrencyManager& MakeCurrencyBar(Node& parent, BarKind kind = BarKind::Popup);

}  // namespace content
