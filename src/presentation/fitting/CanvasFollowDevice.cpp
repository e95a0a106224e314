/*
 * Fits the canvas scaler and the camera to the shape of the screen. ChangeAll measures the screen
 * and picks a reference resolution, ChangeScaler derives a match from the two aspects, and
 * FixCamSizeFollowScreen may then replace that match through Apply, so the order of these calls
 * matters. Tick runs it all again when the camera's aspect drifts from the stored one.
 */
#include "presentation/fitting/CanvasFollowDevice.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/Screen.h"

namespace ZazeVaze {
namespace {

constexpr float kShortSide = 1080, kLongSide = 2340;
constexpr float kProfileTolerance = 0.05F;
constexpr float kSameAspect = 0.01F;

}  // namespace

std::vector<ResolutionInfor> CanvasFollowDevice::DefaultResolutions() {
  return {
      {"Square Phone", 1, 5, 60, 1},
      {"Fold 2 5G Tablet", 1.2488688F, 5, 60, 1},
      {"Ipad", 1.3339844F, 5, 60, 1},
      {"Iphone 7", 1.7777778F, 5, 60, 0.5F},
      {"Iphone XS Max", 2.1662223F, 5, 60, 0.3F},
      {"Redmi Note 10s", 2.2222223F, 5, 60, 0.2F},
      {"Z Flip 3", 2.4444444F, 5, 60, 0.2F},
      {"Fold2 5G Phone", 2.76875F, 5, 60, 0},
      {"Long Phone", 3, 5, 60, 0},
  };
}

void CanvasFollowDevice::ChangeAll() {
  if (!mainRect) mainRect = GetNode();
  if (!scaler) scaler = GetNode().Get<CanvasScaler>();
  if (!cam) cam = Camera::Main();

  const Vec2 screen = Engine::Host().screen.Size();
  aspect = screen.x / screen.y;
  IsInvert = aspect < 1;
  const Vec2 reference = IsInvert ? Vec2(kShortSide, kLongSide) : Vec2(kLongSide, kShortSide);
  refAspect = reference.x / reference.y;
  if (scaler) {
    scaler->scaleWithScreenSize = true;
    scaler->expand = false;
    scaler->referenceResolution = reference;
  }
  ChangeScaler();
  FixCamSizeFollowScreen();
}

void CanvasFollowDevice::ChangeScaler() {
  // With fatCanvas false, a 1080x1920 screen has aspect 0.5625 against 0.4615, so the match is 1:
  // the height sets the scale, 1920/2340, and the reference width fits with room to spare.
  if (scaler) scaler->matchWidthOrHeight = (aspect < refAspect) == fatCanvas ? 1 : 0;
}

void CanvasFollowDevice::FixCamSizeFollowScreen() {
  if (!IsEnabled() || !cam) return;
  AspectCam = IsInvert ? 1 / cam->Aspect() : cam->Aspect();
  // With the default profiles, 2.13 is first blended between 1.7778 and 2.1662, and then the
  // latter, only 0.036 away, replaces the blend. Above 3.05 no profile applies and the earlier
  // sizes stay.
  for (std::size_t i = 0; i < Resolutions.size(); ++i) {
    const ResolutionInfor& profile = Resolutions[i];
    const ResolutionInfor& next = Resolutions[std::min(i + 1, Resolutions.size() - 1)];
    if (std::abs(AspectCam - profile.AspectCam) < kProfileTolerance) {
      Apply(profile, profile, 0);
      break;
    }
    // The walk goes on, because the next profile may be near enough to hold exactly.
    if (profile.AspectCam < AspectCam && AspectCam < next.AspectCam) {
      Apply(profile, next, (AspectCam - profile.AspectCam) / (next.AspectCam - profile.AspectCam));
    }
  }
  PostEvent(*this, EventID::ChangeCamera);
}

void CanvasFollowDevice::Tick() {
  // Until a camera is found, every tick tries the whole adaptation again.
  if (!cam || std::abs(cam->Aspect() - aspect) > kSameAspect) ChangeAll();
}

// Blends the camera size only; the match comes from `from` as it is. The multiplier is updated
// even when changeCamSize is false.
void CanvasFollowDevice::Apply(const ResolutionInfor& from, const ResolutionInfor& to, float t) {
  const bool flat = cam->orthographic;
  const float size =
      flat ? std::lerp(from.CamSize, to.CamSize, t) : std::lerp(from.PerspectiveSize, to.PerspectiveSize, t);
  multiplierCamSize = size / (flat ? defaultCamSize2D : defaultCamSize3D);
  if (changeCamSize) (flat ? cam->orthographicSize : cam->fieldOfView) = size;
  if (changeCanvasScaler && scaler) scaler->matchWidthOrHeight = from.Match;
}

}  // namespace ZazeVaze
