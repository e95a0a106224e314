// What the game is held against: a bare SDL2 window that draws one full-window picture and 200 turning 64-pixel
// sprites, as fast as it can. Prints its median frame in milliseconds and its peak resident memory in mebibytes.

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "Gauges.h"

namespace {

constexpr int kWidth = 540, kHeight = 1170;
constexpr int kSpriteSide = 64, kColumns = 10, kRows = 20;
constexpr int kFrames = 150;

template <class Paint>
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, Paint paint) {
  std::vector<SDL_Color> texels;
  texels.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texels.push_back(paint(x, y));
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, texels.data(), width * 4);
  return texture;
}

SDL_Color Gradient(int x, int y) { return {255, static_cast<Uint8>(y / 5), static_cast<Uint8>(x / 3), 255}; }

SDL_Color Disc(int x, int y) {
  constexpr int kRadius = kSpriteSide / 2;
  const Uint8 alpha = std::hypot(x - kRadius, y - kRadius) < kRadius ? 255 : 0;
  return {static_cast<Uint8>(4 * x), 128, static_cast<Uint8>(4 * y), alpha};
}

void DrawFrame(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* sprite, int frame) {
  SDL_PumpEvents();
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  for (int i = 0; i < kColumns * kRows; ++i) {
    const SDL_Rect place{i % kColumns * (kWidth - kSpriteSide) / (kColumns - 1),
                         i / kColumns * (kHeight - kSpriteSide) / (kRows - 1), kSpriteSide, kSpriteSide};
    SDL_RenderCopyEx(renderer, sprite, nullptr, &place, 2 * frame + 7 * i, nullptr, SDL_FLIP_NONE);
  }
  SDL_RenderPresent(renderer);
}

}  // namespace

int main() {
  // Left to itself, SDL would fall back on a display that costs nothing to draw on.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window =
      SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    std::fprintf(stderr, "The floor has no window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* picture = MakeTexture(renderer, kWidth, kHeight, Gradient);
  SDL_Texture* sprite = MakeTexture(renderer, kSpriteSide, kSpriteSide, Disc);
  SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);

  std::vector<double> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    const bench::Stopwatch watch;
    DrawFrame(renderer, picture, sprite, frame);
    frames.push_back(watch.Milliseconds());
  }
  std::printf("%f %f\n", bench::Median(frames), bench::PeakMemory());
  SDL_Quit();
}
