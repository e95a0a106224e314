#pragma once

#include <map>

#include "platform/Screen.h"

namespace host {

/// Paints a frame as a graphics card would: corners between pixels, no seams between triangles, smooth filtering.
/// SDL's software renderer does none of that for geometry, and art could not be judged by its pictures.
platform::Bitmap PaintInSoftware(const platform::DrawList& frame,
                                 const std::map<platform::TextureId, platform::Bitmap>& textures, Vec2 size,
                                 float density);

}  // namespace host
