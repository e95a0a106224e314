#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/Screen.h"

namespace host {

/// A screen in memory. It keeps the last frame, and paints it only when someone wants to see it.
class HeadlessScreen final : public platform::Screen {
 public:
  Vec2 size{1080, 2340};
  /// The whole screen when empty.
  std::optional<Rect> safeArea;
  float density = 1;
  /// What the game last asked for.
  int targetFrameRate = 0;

  Vec2 Size() const override { return size; }
  Rect SafeArea() const override { return safeArea.value_or(Rect{0, 0, size.x, size.y}); }
  float Density() const override { return density; }
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }

  platform::TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(platform::TextureId texture, int x, int y, const platform::Bitmap& bitmap) override;
  void DestroyTexture(platform::TextureId texture) override { _textures.erase(texture); }
  void Draw(const platform::DrawList& frame) override { _frame = frame; }

  const platform::DrawList& LastFrame() const { return _frame; }
  const std::map<platform::TextureId, platform::Bitmap>& Textures() const { return _textures; }
  /// The last frame, in real pixels.
  platform::Bitmap Picture() const;
  /// The same as a PNG file. Throws std::runtime_error.
  void SavePicture(const std::string& path) const;
  /// Forgets the textures and the frame.
  void Clear();

 private:
  std::map<platform::TextureId, platform::Bitmap> _textures;
  platform::TextureId _lastTexture = 0;
  platform::DrawList _frame;
};

}  // namespace host
