#pragma once

#include <map>
#include <vector>

#include "host/common/Sdl.h"
#include "host/desktop/Letterbox.h"
#include "platform/Screen.h"

namespace host {

/// The game's screen in a window, drawn by the graphics card. It appears with its first frame.
class Window final : public platform::Screen {
 public:
  /// Throws std::runtime_error when there is no display.
  Window(Vec2 size, bool keepSize, bool waitForDisplay);

  Vec2 Size() const override { return _size; }
  Rect SafeArea() const override { return {0, 0, _size.x, _size.y}; }
  float Density() const override { return _letterbox.scale; }
  void SetTargetFrameRate(int framesPerSecond) override;

  platform::TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(platform::TextureId texture, int x, int y, const platform::Bitmap& bitmap) override;
  void DestroyTexture(platform::TextureId texture) override { _textures.erase(texture); }
  void Draw(const platform::DrawList& frame) override;

  int TargetFrameRate() const { return _frameRate; }
  void SetIcon(platform::Bitmap icon);
  /// Fits the screen to the window's present size.
  void FollowSize();
  /// The screen's pixel, from the bottom left, under a place that SDL gives for the mouse.
  Vec2 PointAt(int x, int y) const;
  void Hide();

 private:
  /// Keeps SDL's video running for as long as there is a window.
  struct Video {
    Video();
    ~Video() { SDL_Quit(); }
  };

  void Clear(const Color& background);
  void Draw(const platform::DrawList& frame, const platform::Batch& batch);
  void Draw(const platform::DrawList& frame, const platform::Sheet& sheet);
  void DrawBatches(const platform::DrawList& frame, int first, int end);
  /// At least that large. Null where the renderer cannot draw into a texture.
  SDL_Texture* SheetTexture(int width, int height);

  Video _video;
  Vec2 _size;
  SdlPointer<SDL_Window> _window;
  SdlPointer<SDL_Renderer> _renderer;
  std::map<platform::TextureId, SdlPointer<SDL_Texture>> _textures;
  SdlPointer<SDL_Texture> _sheet;
  platform::TextureId _lastTexture = 0;
  std::vector<Vec2> _positions;  // The frame's vertices in the window's pixels.
  Vec2 _pixels{}, _pixelsPerPoint{1, 1};
  Letterbox _letterbox;
  int _frameRate;
  bool _hasAppeared = false;
};

}  // namespace host
