/*
 * Builds the curtain as an overlay with a picture that blocks input, and inside it a cloth that
 * carries all the art. Two animator states move the cloth: one fades it in, the other lifts it
 * away. The transition component gets the controller, and its lowering event plays the second
 * state.
 */
#include "content/scenes/Curtain.h"

#include "content/kit/Kit.h"
#include "engine/ui/EventSystem.h"
#include "presentation/curtain/LoadingTransitionFX.h"

using TovixUlts::AnimatorController;
using ZazeVaze::LoadingTransitionFX;

namespace content {
namespace {

using enum AnimationClip::Property;

constexpr float kHem = 150;
// The hem hangs below the cloth, so the cloth must travel that much further, 2520 + 150 = 2670, to
// take the hem along.
constexpr float kOutOfSight = 2520 + kHem;

}  // namespace

void AddCurtain(Node& parent) {
  Node& overlay = kit::MakeOverlay(parent, "Curtain", kit::kCurtainOrder);
  Node& picture = kit::MakeBlocker(overlay, "Picture").GetNode();
  picture.Add<InputShield>();

  Node& cloth = kit::MakeRect(picture, "Cloth");
  cloth.Add<CanvasGroup>();
  // Its middle is 65 below the cloth's edge, so it overlaps the cloth by 10 and leaves no gap.
  kit::MakePicture(cloth, "Home/awning", kit::At(kit::Bottom, {0, 10 - kHem / 2}, {1800, kHem}));
  kit::MakePawPattern(cloth, "Fabric", kit::Peach, Color::Hex(0xF7C6A3));
  kit::MakeFlat(cloth, "Seam", kit::Ink, kit::BottomBand(-6, 6));
  kit::MakePicture(cloth, "Home/cushion", kit::At({0, -150}, {470, 190}));
  kit::MakeCat(cloth, "sleep", {"cat5_4"}, 1.7F, {0, 30});

  constexpr float kUp = LoadingTransitionFX::kRaiseSeconds, kGone = LoadingTransitionFX::kLowerSeconds;
  auto& animator = picture.Add<Animator>();
  // Y is set back to 0 because the other state leaves the cloth raised. The cloth is opaque after
  // four fifths of the time.
  animator.AddState("in", {.length = kUp, .tracks = {{cloth, Alpha, {{0, 0}, {kUp * 0.8F, 1}}}, {cloth, Y, {{0, 0}}}}});
  // The cloth rests for 0.45 seconds before it rises, so kGone must stay longer than that.
  animator.AddState(
      "out", {.length = kGone,
              .tracks = {{cloth, Alpha, {{0, 1}}}, {cloth, Y, {{0.45F, 0}, {kGone, kOutOfSight, Ease::InCubic}}}}});
  auto& controller = picture.Add<AnimatorController>();
  picture.SetActive(false);

  auto& curtain = overlay.Add<LoadingTransitionFX>();
  curtain._animator = controller;
  curtain.onLowering.Add(controller.Bind([&controller] { controller.Play("out", {}, 0); }));
}

}  // namespace content
