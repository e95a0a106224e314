#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// Fills `page` with the album. Give it the room between the top bar and the tab bar, at least 1080 wide; it paints
/// no background. Its list is a NestedScrollRect, which hands sideways drags to the scroll view around `page`.
void BuildAlbumPage(Node& page);

/// The close-up of one cat.
void RegisterAlbum(Catalog& catalog);

}  // namespace content
