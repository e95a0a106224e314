#pragma once

#include "engine/scene/Component.h"

class Image;

/// Scrolls the pattern of the tiled image on its node, without end.
class UIImageScroll : public Component {
 public:
  // Set by the template.
  /// Tiles a second.
  float scrollSpeed = 0.5F;

 private:
  void OnFirstFrame() override;
  void Tick() override;

  Ref<Image> _image;
  double offsetY = 0;
};
