#pragma once

#include "screens/pager/HomeButton.h"
#include "screens/pager/SnapGroupButton.h"

/// The home screen's tab bar: 0 is the shop, 1 home, 2 the album.
class HomeGroupButton : public SnapScroll::SnapGroupButton {};

/// One of its tabs.
class HomeButton : public SnapScroll::HomeButton {};
