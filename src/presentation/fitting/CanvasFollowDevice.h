#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Camera;
class CanvasScaler;

namespace ZazeVaze {

/// What suits one shape of screen.
struct ResolutionInfor {
  std::string Name;
  /// The long side over the short one.
  float AspectCam = 1;
  float CamSize = 10;
  float PerspectiveSize = 60;
  float Match = 0.5F;
};

/// Adapts the canvas on its node, and the camera, to the shape of the screen, and then posts ChangeCamera.
class CanvasFollowDevice : public Component {
 public:
  // Set by the scene. An empty reference is filled from this node, or with the main camera.
  Ref<Node> mainRect;
  Ref<CanvasScaler> scaler;
  Ref<Camera> cam;
  /// Covers the screen with the reference resolution, rather than fitting that inside it.
  bool fatCanvas = false;
  /// Whether the profiles are applied to the camera, and to the scaler.
  bool changeCamSize = false, changeCanvasScaler = false;
  float defaultCamSize2D = 10, defaultCamSize3D = 60;
  /// From the squarest to the longest.
  std::vector<ResolutionInfor> Resolutions = DefaultResolutions();

  // As of the last adaptation.
  float refAspect = 0;
  float AspectCam = 0;
  /// The profile's camera size over the default one.
  float multiplierCamSize = 0;
  /// The screen is portrait.
  bool IsInvert = false;
  /// Not used.
  float lastAspect = 0;

  void ChangeAll();
  void ChangeScaler();
  void FixCamSizeFollowScreen();

  Ref<CanvasScaler> Scaler() const { return scaler; }
  /// The screen's width over its height.
  float Aspect() const { return aspect; }

 private:
  static std::vector<ResolutionInfor> DefaultResolutions();

  void OnFirstFrame() override { ChangeAll(); }
  void Tick() override;
  void Apply(const ResolutionInfor& from, const ResolutionInfor& to, float t);

  float aspect = 0;
};

}  // namespace ZazeVaze
