/*
 * Builds the nodes a scene starts from and hands back the three that the caller works with. The
 * tune gets a node of its own, whose component decides on the first frame whether the music has to
 * change.
 */
#include "content/scenes/SceneFrame.h"

#include "content/rewards/ItemEffects.h"
#include "engine/ui/Canvas.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/fitting/CanvasFollowDevice.h"
#include "presentation/pool/PoolingManager.h"

using namespace ZazeVaze;

namespace content {
namespace {

class SceneMusic : public Component {
 public:
  explicit SceneMusic(eMusicName music) : _music(music) {}

 private:
  // Waits for the first frame before it asks for the AudioManager, which has to exist by then,
  // since the instance is dereferenced at once.
  void OnFirstFrame() override {
    AudioManager& audio = *AudioManager::Instance();
    if (!audio.IsSameMusicClip(audio.GetAudioClip(_music, 0))) audio.PlayMusic(_music);
  }

  eMusicName _music;
};

}  // namespace

SceneFrame AddSceneFrame(Node& scene, Color background, eMusicName music) {
  auto& camera = scene.AddChild("Camera").Add<Camera>();
  camera.background = background;
  scene.AddChild("Pools").Add<PoolingManager>();
  // None adds no node, so this function then leaves whatever is playing alone.
  if (music != eMusicName::None) scene.AddChild("Music").Add<SceneMusic>(music);
  AddItemEffects(scene);

  Node& canvas = scene.AddChild("Canvas");
  canvas.Add<CanvasScaler>().expand = true;
  canvas.Add<Canvas>().camera = camera;
  canvas.Add<CanvasFollowDevice>().changeCamSize = true;
  return {camera, canvas, canvas.Add<CanvasManager>()};
}

}  // namespace content
