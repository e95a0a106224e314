/*
 * Keeps textures as plain bitmaps of four bytes a pixel, next to the last frame, and has
 * PaintInSoftware turn both into a picture on demand. A picture therefore shows the textures as
 * they are when it is asked for, not as they were when the frame was drawn.
 */
#include "host/headless/HeadlessScreen.h"

#include <SDL_image.h>

#include <algorithm>

#include "host/common/Sdl.h"
#include "host/headless/SoftwarePainter.h"

namespace host {

using namespace platform;

TextureId HeadlessScreen::CreateTexture(int width, int height) {
  // Ids start at 1, since 0 means no texture to the painter, and Clear does not wind them back.
  _textures[++_lastTexture] = {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  return _lastTexture;
}

void HeadlessScreen::UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
  Bitmap& target = _textures.at(texture);
  if (x < 0 || y < 0 || x + bitmap.width > target.width || y + bitmap.height > target.height) {
    throw std::out_of_range("A bitmap does not fit its texture");
  }
  const std::size_t rowBytes = std::size_t{4} * bitmap.width;
  for (std::size_t row = 0; row < static_cast<std::size_t>(bitmap.height); ++row) {
    // In a target 10 wide, row 1 of a bitmap laid at (3, 2) starts at byte 4 * (3 * 10 + 3) = 132.
    std::copy_n(bitmap.pixels.data() + row * rowBytes, rowBytes,
                target.pixels.data() + 4 * ((y + row) * target.width + x));
  }
}

Bitmap HeadlessScreen::Picture() const { return PaintInSoftware(_frame, _textures, size, density); }

void HeadlessScreen::SavePicture(const std::string& path) const {
  Bitmap picture = Picture();
  // The surface borrows the pixels, so picture has to outlive it.
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                              4 * picture.width, SDL_PIXELFORMAT_RGBA32),
                           "The picture cannot be made");
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) ThrowSdlError("The picture cannot be saved");
}

void HeadlessScreen::Clear() {
  _textures.clear();
  _frame = {};
}

}  // namespace host
