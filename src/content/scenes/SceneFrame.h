#pragma once

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"
#include "presentation/audio/eSoundName.h"
#include "presentation/canvas/CanvasManager.h"

namespace content {

/// What every scene has.
struct SceneFrame {
  Camera& camera;
  /// "Canvas". What the scene puts under it draws below the screens' layers.
  Node& canvas;
  ZazeVaze::CanvasManager& screens;
};

/// Adds the camera, the pools, the reward flights, the canvas with its screen manager, and the scene's tune. A tune
/// that is playing already goes on without a break.
SceneFrame AddSceneFrame(Node& scene, Color background, ZazeVaze::eMusicName music = ZazeVaze::eMusicName::None);

}  // namespace content
