#pragma once

#include <string>

#include "content/kit/Place.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"

namespace kit {

/// A canvas above the scenes' own; see OverlayOrder.
Node& MakeOverlay(Node& parent, std::string name, int order);
/// Makes such a canvas of a template's root.
void AddOverlay(Node& node, int order);
/// The whole parent less the banner's strip, which it takes too once the ads have been removed.
Node& MakeAboveBanner(Node& parent, std::string name);

/// Lines its children up around its middle, each at its own size, and is as large as they are together.
Node& MakeRow(Node& parent, std::string name, float spacing, const Place& place = {});
Node& MakeColumn(Node& parent, std::string name, float spacing, const Place& place = {});
/// Leaves a child of a row or column where it was put; returns it.
Node& IgnoreLayout(Node& node);

/// A masked view whose content grows along the axis from the top or left, once it has a layout group. A vertical one
/// shows where it is with a thread along its right edge. Inside another view, it leaves the drags across its
/// own axis to that one.
ScrollView& MakeScrollView(Node& parent, std::string name, Axis axis, const Place& place = Fill());

}  // namespace kit
