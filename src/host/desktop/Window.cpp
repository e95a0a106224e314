/*
 * Opens the game's window and draws its frames with SDL's renderer. The game works in a screen of
 * fixed size, _size, which _letterbox maps to the window's pixels; FollowSize works that mapping
 * out again from the window's present size. Draw clears the window, then goes through the batches
 * in order, either straight to the window or, for those of a sheet, by way of a texture that is
 * blended in as a whole. PointAt goes the other way, from window to screen.
 */
#include "host/desktop/Window.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

using namespace platform;

constexpr int kDefaultFrameRate = 60;
constexpr float kShareOfDisplay = 0.9F;
constexpr int kLeastHeight = 240;
constexpr Color kMargin = Color::Hex(0x3D2725);

int Round(float number) { return static_cast<int>(std::lround(number)); }

SDL_Rect PixelsOf(Vec2 min, Vec2 max) {
  return {Round(min.x), Round(min.y), Round(max.x) - Round(min.x), Round(max.y) - Round(min.y)};
}

void SetColor(SDL_Renderer* renderer, const Color& color) {
  SDL_SetRenderDrawColor(renderer, Round(color.r * 255), Round(color.g * 255), Round(color.b * 255), 255);
}

/// Nine tenths of the display's height; but a size that is to be kept is, if it fits.
Vec2 OpeningSize(Vec2 screen, bool keepSize) {
  SDL_Rect display{}, usable{};
  if (SDL_GetDisplayBounds(0, &display) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen;
  if (keepSize && screen.x <= usable.w && screen.y <= usable.h) return screen;
  const float height = std::min<float>(std::round(display.h * kShareOfDisplay), usable.h);
  // The smaller factor keeps the shape within both limits. A 1280 by 720 screen on a 1920 by 1080
  // display with 1040 usable rows gets a height of 972, a factor of 1.35, and so 1728 by 972.
  return screen * std::min(height / screen.y, usable.w / screen.x);
}

SdlPointer<SDL_Window> OpenWindow(Vec2 size) {
  const auto create = [size](Uint32 flags) {
    return SDL_CreateWindow("Cushion Club", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Round(size.x),
                            Round(size.y), flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  // Flat pictures need no depth buffer, and without one a software driver takes a quicker path.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Asking for OpenGL now saves the renderer from making the window a second time.
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  // Where no OpenGL window can be made, a plain one is tried.
  return Own(window ? window : create(0), "Cannot open a window");
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL would fall back on a display that nobody can see.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  SDL_SetHint(SDL_HINT_APP_NAME, "Cushion Club");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    // Copied before SDL_Quit, which may clear the message. SDL is shut down by hand because no
    // destructor runs for an object whose constructor throws.
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw std::runtime_error("There is no display to open a window on (" + reason + ")");
  }
}

// The size given stays the game's screen in _size, whatever size the window opens at.
Window::Window(Vec2 size, bool keepSize, bool waitForDisplay)
    : _size(size),
      _window(OpenWindow(OpeningSize(size, keepSize))),
      // SDL takes an accelerated renderer, and its software one only as a last resort.
      _renderer(Own(SDL_CreateRenderer(_window.get(), -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0),
                    "Cannot draw in the window")),
      _frameRate(kDefaultFrameRate) {
  // The least width follows from the screen's shape: for 1280 by 720 it is 427.
  SDL_SetWindowMinimumSize(_window.get(), Round(kLeastHeight * size.x / size.y), kLeastHeight);
  FollowSize();
}

void Window::SetTargetFrameRate(int framesPerSecond) {
  // Zero or less brings back the default, so the rate can be divided by.
  _frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

TextureId Window::CreateTexture(int width, int height) {
  auto texture =
      Own(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
          "Cannot make a texture");
  _textures.emplace(++_lastTexture, std::move(texture));
  return _lastTexture;
}

void Window::UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return;
  const SDL_Rect place{x, y, bitmap.width, bitmap.height};
  // Rows lie close together, at four bytes to a pixel.
  if (SDL_UpdateTexture(_textures.at(texture).get(), &place, bitmap.pixels.data(), 4 * bitmap.width) != 0) {
    ThrowSdlError("Cannot fill a texture");
  }
}

void Window::Draw(const DrawList& frame) {
  // The window stays hidden until there is a first frame to show.
  if (!std::exchange(_hasAppeared, true)) SDL_ShowWindow(_window.get());

  // Entry for entry the same as frame.vertices, so one index serves both.
  _positions.resize(frame.vertices.size());
  std::ranges::transform(frame.vertices, _positions.begin(),
                         [this](const Vertex& vertex) { return _letterbox.ToWindow(vertex.position); });
  Clear(frame.background);
  int next = 0;
  for (const Sheet& sheet : frame.sheets) {
    // Sheets must come in the order of their batches and not overlap. With ten batches and a sheet
    // from 3 to 6, batches 0 to 2 are drawn directly, 3 to 5 as the sheet, and 6 to 9 directly.
    DrawBatches(frame, next, sheet.firstBatch);
    Draw(frame, sheet);
    next = sheet.endBatch;
  }
  DrawBatches(frame, next, static_cast<int>(frame.batches.size()));
  SDL_RenderPresent(_renderer.get());
}

void Window::SetIcon(Bitmap icon) {
  // The surface borrows the pixels of icon, which outlives it; SDL keeps a copy of its own.
  const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                           32, 4 * icon.width, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::FollowSize() {
  SDL_Point points{}, pixels{};
  SDL_GetWindowSize(_window.get(), &points.x, &points.y);
  SDL_GetRendererOutputSize(_renderer.get(), &pixels.x, &pixels.y);
  // Without a real size the last mapping stays in force, which also avoids dividing by zero.
  if (std::min({points.x, points.y, pixels.x, pixels.y}) <= 0) return;
  _pixels = Vec2(pixels.x, pixels.y);
  // On a high-density display a point covers several pixels: 1600 points across 3200 pixels make
  // 2.
  _pixelsPerPoint = _pixels / Vec2(points.x, points.y);
  _letterbox = Letterbox::Fit(_size, _pixels);
}

Vec2 Window::PointAt(int x, int y) const {
  // Half a point is added to aim at the middle. The result counts y from the bottom, unlike the
  // vertices: at scale 1 on a 720 high screen, row 0 gives 719.5.
  const Vec2 point = _letterbox.ToScreen((Vec2(x, y) + 0.5F) * _pixelsPerPoint);
  return {point.x, _size.y - point.y};
}

void Window::Hide() { SDL_HideWindow(_window.get()); }

void Window::Clear(const Color& background) {
  SDL_Renderer* renderer = _renderer.get();
  const bool hasMargins = _letterbox.area.Size() != _pixels;
  // A clip left by the previous frame's last batch would cut the fill below.
  SDL_RenderSetClipRect(renderer, nullptr);
  SetColor(renderer, hasMargins ? kMargin : background);
  SDL_RenderClear(renderer);
  if (!hasMargins) return;

  const SDL_Rect area = PixelsOf(_letterbox.area.Min(), _letterbox.area.Max());
  SetColor(renderer, background);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer, &area);
}

void Window::Draw(const DrawList& frame, const Batch& batch) {
  const SDL_Rect area = PixelsOf(_letterbox.area.Min(), _letterbox.area.Max());
  const SDL_Rect wanted = PixelsOf(_letterbox.ToWindow(batch.clip.Min()), _letterbox.ToWindow(batch.clip.Max()));
  SDL_Rect clip{};
  // Clipping to the screen's area as well keeps batches out of the margins.
  if (batch.indexCount == 0 || !SDL_IntersectRect(&wanted, &area, &clip)) return;
  SDL_RenderSetClipRect(_renderer.get(), &clip);

  SDL_Texture* texture = batch.texture != 0 ? _textures.at(batch.texture).get() : nullptr;
  const SDL_BlendMode blending = batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blending);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer.get(), blending);
  }

  const Vertex& first = frame.vertices[batch.firstVertex];
  // The vertex pointers start at firstVertex, so a batch's indices count from there and not from
  // the start of the frame.
  SDL_RenderGeometryRaw(_renderer.get(), texture, &_positions[batch.firstVertex].x, sizeof(Vec2),
                        reinterpret_cast<const SDL_Color*>(first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        batch.vertexCount, &frame.indices[batch.firstIndex], batch.indexCount, sizeof(int));
}

// Drawing the batches together first lets the sheet fade as one picture, without its lower layers
// showing through the upper ones. If there is no texture to draw on, they go straight to the
// window and the opacity is not applied.
void Window::Draw(const DrawList& frame, const Sheet& sheet) {
  SDL_Renderer* renderer = _renderer.get();
  const SDL_Rect area = PixelsOf(_letterbox.ToWindow(sheet.bounds.Min()), _letterbox.ToWindow(sheet.bounds.Max()));
  SDL_Texture* texture = SheetTexture(area.w, area.h);
  if (!texture || SDL_SetRenderTarget(renderer, texture) != 0)
    return DrawBatches(frame, sheet.firstBatch, sheet.endBatch);

  // The window is slid over the texture until the sheet lies in its corner.
  const SDL_Rect window{-area.x, -area.y, Round(_pixels.x), Round(_pixels.y)}, corner{0, 0, area.w, area.h};
  // A sheet at (100, 50) puts the viewport at (-100, -50), so the batches keep their window
  // coordinates and still land at the texture's corner. Changing the render target resets the
  // viewport, hence this order.
  SDL_RenderSetViewport(renderer, &window);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  // The texture is reused, so what an earlier sheet left there has to be wiped to transparent.
  SDL_RenderFillRect(renderer, &area);
  DrawBatches(frame, sheet.firstBatch, sheet.endBatch);
  SDL_SetRenderTarget(renderer, nullptr);

  // Drawn onto nothing, the colours have been multiplied by their alpha already. The software renderer has no blending
  // for that, and makes do with slightly darker edges.
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  const auto opacity = static_cast<Uint8>(Round(sheet.opacity * 255));
  if (SDL_SetTextureBlendMode(texture, premultiplied) == 0) {
    // Premultiplied colours must be scaled along with the alpha, or a fading sheet would glow.
    SDL_SetTextureColorMod(texture, opacity, opacity, opacity);
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureAlphaMod(texture, opacity);
  // The clip of a batch drawn before the sheet would otherwise cut the copy.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, texture, &corner, &area);
}

void Window::DrawBatches(const DrawList& frame, int first, int end) {
  for (int batch = first; batch < end; ++batch) Draw(frame, frame.batches[batch]);
}

SDL_Texture* Window::SheetTexture(int width, int height) {
  SDL_Point size{};
  if (_sheet) SDL_QueryTexture(_sheet.get(), nullptr, nullptr, &size.x, &size.y);
  // A missing texture counts as 0 by 0. On a 720 by 1280 screen, a sheet 500 high gets 720 by 720
  // and one 900 high gets 720 by 1280, which then serves smaller sheets too.
  if (size.x < width || size.y < height) {
    // Making one holds up a frame, so there are but two sizes: a square of the screen's width, and the whole screen.
    const SDL_Rect screen = PixelsOf(_letterbox.area.Min(), _letterbox.area.Max());
    _sheet.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, screen.w,
                                   height <= screen.w ? screen.w : screen.h));
  }
  return _sheet.get();
}

}  // namespace host
