/*
 * Lays out the title scene in one pass: the persistent root first, then the frame, then the
 * "Splash" node that carries the scene manager and all the pictures. Siblings are added from back
 * to front, so the sky has to stay first.
 */
#include "content/scenes/SplashScene.h"

#include "content/kit/Kit.h"
#include "content/scenes/PersistentRoot.h"
#include "content/scenes/SceneFrame.h"
#include "gameplay/scenes/SplashSceneManager.h"

namespace content {

void BuildSplashScene(Node& scene) {
  AddPersistentRoot(scene);
  Node& splash = kit::MakeRect(AddSceneFrame(scene, kit::Sky).canvas, "Splash");
  splash.Add<ZazeVazeSample::SplashSceneManager>();

  kit::MakeSky(splash);
  kit::MakePicture(splash, "Home/hills", kit::At(kit::Bottom, {0, 380}, {1800, 760}));
  kit::AddBob(kit::MakePicture(splash, "Home/title", kit::At(kit::Top, {0, -560}, {900, 370})).GetNode(), 12, 3);
  kit::MakeText(splash, "Motto", "Every cat has its place", kit::Plain(56), kit::At(kit::Top, {0, -830}, {900, 80}));

  // A point without size, 600 above the bottom edge. The cushion and the cat are placed from it,
  // so moving it moves both.
  Node& seat = kit::MakeRect(splash, "Seat", kit::At(kit::Bottom, {0, 600}, {0, 0}));
  kit::MakePicture(seat, "Home/cushion", kit::Sized(611, 247));
  kit::MakeCat(seat, "idle", {"cat1_1", "scarf"}, 2.5F, {0, 270});
  kit::MakePawTrail(splash, kit::At(kit::Bottom, {0, 280}, {0, 0}));
}

}  // namespace content
