#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace TovixUlts {

/// Gives the canvas on its node the main camera whenever it has none, as after a change of scene.
class AutoGetCamera : public Component {
 public:
  void GetCamera() {
    if (!_canvas) _canvas = GetNode().Get<Canvas>();
    if (!_canvas->camera) _canvas->camera = Camera::Main();
  }

 private:
  void OnCreate() override { GetCamera(); }
  void Tick() override { GetCamera(); }

  Ref<Canvas> _canvas;
};

}  // namespace TovixUlts
