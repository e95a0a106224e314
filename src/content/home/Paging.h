#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "screens/pager/HomeButton.h"
#include "screens/pager/ScrollSnapRect2.h"
#include "screens/pager/SnapGroupButton.h"

// The parts of a screen of pages. Each dresses the node of a component that the caller has chosen and added.
namespace content {

inline constexpr float kTabBarHeight = 196;

/// Makes the pager's node fill its parent and scroll sideways.
void DressPager(SnapScroll::ScrollSnapRect2& pager, int startingPage);
/// Adds a page, and returns its room: all of it above the tab bar.
Node& AddPage(const SnapScroll::ScrollSnapRect2& pager, std::string name);

/// Lays the bar's node along the bottom of its parent, and makes it follow the pager. Returns the parent for its tabs.
Node& DressTabBar(SnapScroll::SnapGroupButton& bar, SnapScroll::ScrollSnapRect2& pager);
/// Makes it the bar's next tab, named as its node is, with an icon from Art/Icons/.
void DressTab(SnapScroll::HomeButton& tab, SnapScroll::SnapGroupButton& bar, std::string_view icon);

}  // namespace content
