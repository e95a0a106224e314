#include "content/scenes/SplashScene.h"

#include "content/kit/Kit.h"
#include "content/scenes/PersistentRoot.h"
#include "content/scenes/SceneFrame.h"
#include "gameplay/scenes/SplashSceneManager.h"

namespace content {
namespace {

// Paw prints that walk across, one after another.
void AddPawTrail(Node& parent, float y) {
  constexpr int kPaws = 5;
  constexpr float kStep = 0.28F;
  Node& trail = kit::MakeRect(parent, "Paws", kit::At(kit::Bottom, {0, y}, {0, 0}));
  AnimationClip walk{.length = kStep * (kPaws + 2)};
  for (int i = 0; i < kPaws; ++i) {
    const auto step = static_cast<float>(i);
    Image& paw = kit::MakePicture(trail, "Icons/paw", kit::At({110 * (step - 2), i % 2 == 0 ? -22 : 22}, {76, 76}));
    paw.GetNode().SetRotation(-90);
    const float down = step * kStep;
    walk.tracks.push_back(
        {paw.GetNode(), AnimationClip::Property::Alpha, {{down, 0.25F}, {down + 0.1F, 1}, {down + 3 * kStep, 0.25F}}});
  }
  kit::AddLoop(trail, std::move(walk));
}

}  // namespace

void BuildSplashScene(Node& scene) {
  AddPersistentRoot(scene);
  Node& splash = kit::MakeRect(AddSceneFrame(scene, kit::Sky).canvas, "Splash");
  splash.Add<ZazeVazeSample::SplashSceneManager>();

  kit::MakeSky(splash);
  kit::MakePicture(splash, "Home/hills", kit::At(kit::Bottom, {0, 380}, {1800, 760}));
  kit::AddBob(kit::MakePicture(splash, "Home/title", kit::At(kit::Top, {0, -560}, {900, 370})).GetNode(), 12, 3);
  kit::MakeText(splash, "Motto", "Every cat has its place", kit::Plain(56), kit::At(kit::Top, {0, -830}, {900, 80}));

  Node& seat = kit::MakeRect(splash, "Seat", kit::At(kit::Bottom, {0, 600}, {0, 0}));
  kit::MakePicture(seat, "Home/cushion", kit::Sized(611, 247));
  kit::MakeCat(seat, "idle", {"cat1_1", "scarf"}, 2.5F, {0, 270});
  AddPawTrail(splash, 280);
}

}  // namespace content
