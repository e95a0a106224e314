#pragma once

#include "engine/audio/AudioSource.h"
#include "foundation/patterns/SceneSingleton.h"
#include "presentation/audio/MixerAudioManager.h"

namespace ZazeVaze {

/// Where AudioManager's sound comes out.
class AudioPlayer : public SceneSingleton<AudioPlayer> {
 public:
  // Set by the scene.
  Ref<MixerAudioManager> mixerAudioManager;
  Ref<AudioSource> musicSpeaker, soundSpeaker;
};

}  // namespace ZazeVaze
