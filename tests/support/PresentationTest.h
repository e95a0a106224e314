/*
 * Builds, on top of an engine test, the scenes that presentation components need: a canvas with a
 * camera, and a set of managers wired to one another. A test may build either or both. Content for
 * the canvas comes from a callback that is handed the new root, while the audio parts are wired by
 * a private helper as the managers' root is being built.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Canvas.h"
#include "foundation/time/DateTimeManager.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioPlayer.h"
#include "presentation/haptics/VibrationManager.h"
#include "support/EngineTest.h"

/// An engine, with the parts that the presentation's components expect to find around them.
class PresentationTest : public EngineTest {
 protected:
  /// A camera, and a canvas whose units are the default screen's pixels.
  Node& BuildCanvas(const Template& content) {
    // A camera is added only when there is no main one, so a second canvas does not bring a second
    // camera.
    if (!Camera::Main()) Build([](Node& root) { root.Add<Camera>(); }, "Camera");
    return Build([&](Node& root) {
      root.Add<Canvas>();
      root.Add<CanvasScaler>();
      content(root);
    });
  }

  /// The player's data, sound and haptics, past their first frame.
  void BuildManagers(const ZazeVaze::AudioAsset& clips = {}) {
    Build([&](Node& root) {
      root.Add<ZazeVazeSample::GameConfig>();
      root.Add<TovixUlts::DateTimeScripts::DateTimeManager>();
      root.Add<ZazeVazeSample::GameData>();
      root.Add<ZazeVaze::Vibration::VibrationManager>();
      root.Add<ZazeVaze::AudioManager>().Serializers = clips;
      AddAudioPlayer(root);
    });
    Step();
  }

  static Node& AddRect(Node& parent, Vec2 size, Vec2 position = {0, 0}) {
    Node& node = parent.AddChild("Rect");
    node.SetSize(size);
    node.SetAnchoredPosition(position);
    return node;
  }

  // Needs a GameData in the scene, which BuildManagers adds; the instance is dereferenced without
  // a check.
  static ZazeVazeSample::GameData& Player() { return *ZazeVazeSample::GameData::Instance(); }

  /// A callback that counts its calls.
  static Action Count(int& calls) {
    // The callback holds a reference to the counter, so the counter must outlive every use of it.
    return Unowned([&calls] { ++calls; });
  }

 private:
  static void AddAudioPlayer(Node& root) {
    auto& mixer = root.Add<AudioMixer>();
    mixer.AddGroup("Master");
    // "Master" is added before this runs, because each speaker's group names it as its parent.
    const auto addSpeaker = [&](const char* group) -> AudioSource& {
      mixer.AddGroup(group, "Master");
      auto& speaker = root.Add<AudioSource>();
      speaker.mixer = mixer;
      speaker.group = group;
      return speaker;
    };

    auto& player = root.Add<ZazeVaze::AudioPlayer>();
    player.mixerAudioManager = root.Add<ZazeVaze::MixerAudioManager>();
    player.mixerAudioManager->masterMixer = mixer;
    player.musicSpeaker = addSpeaker("Music");
    player.soundSpeaker = addSpeaker("SoundFX");
  }
};

MATCHER_P2(IsAt, x, y, "is at " + testing::PrintToString(std::pair(x, y))) {
  *result_listener << "it is at (" << arg.x << ", " << arg.y << ")";
  // Each axis may be off by less than 0.01: for an expected 2, 2.005 matches and 2.02 does not.
  return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}
