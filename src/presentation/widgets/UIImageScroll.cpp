/*
 * Moves the image's texture offset a little further each tick, once the first frame has found an
 * image with a sprite.
 */
#include "presentation/widgets/UIImageScroll.h"

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

void UIImageScroll::OnFirstFrame() {
  const Ref<Image> image = GetNode().Get<Image>();
  if (image && image->sprite) {
    _image = image;
  } else {
    Log::Error("Vui lòng gán một Material vào Image!");
  }
}

void UIImageScroll::Tick() {
  if (!_image) return;
  // Summed as a double and narrowed only for the image, so that small steps still count after a
  // long run.
  offsetY += Time::Delta() * scrollSpeed;
  _image->textureOffset = {0, static_cast<float>(offsetY)};
}
