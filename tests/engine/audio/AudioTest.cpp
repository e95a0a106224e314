/*
 * Checks what reaches the test device's sound output when a source plays through mixer groups:
 * gain, duration, replacement and the handling of bad files. The fixture builds one node whose
 * source feeds Music, a child group of Master, and starts its tune when shown. Tests then change
 * the source or the mixer, let time pass and ask the device what is heard.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wave.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace {

constexpr const char* kTune = "Audio/home_music";
constexpr const char* kClick = "Audio/button_click";

class Audio : public EngineTest {
 protected:
  Audio() {
    Build([this](Node& root) {
      mixer = root.Add<AudioMixer>();
      mixer->AddGroup("Master");
      mixer->AddGroup("Music", "Master");
      source = root.Add<AudioSource>();
      source->mixer = mixer;
      source->group = "Music";
      source->clip = AudioClip::Load(kTune);
      source->playOnShown = true;
    });
  }

  bool IsHeard(const char* clip) { return Device().sound.Playing(clip).has_value(); }
  float GainOf(const char* clip) {
    // A frame has to pass before new volumes reach the device. A clip that is not playing makes
    // value() throw, which fails the test.
    Step();
    return Device().sound.Playing(clip).value().gain;
  }

  Ref<AudioMixer> mixer;
  Ref<AudioSource> source;
};

TEST_F(Audio, SourceGroupsAndListenerMultiplyWhileASoundPlays) {
  source->volume = 0.5F;
  mixer->SetDecibels("Master", -20);
  mixer->SetDecibels("Music", -6.0206F);
  AudioListener::SetVolume(0.8F);
  source->PlayOneShot(AudioClip::Load(kClick), 4);
  // The decibels are factors of 0.1 and 0.5, so the tune has 0.5 * 0.1 * 0.5 * 0.8 = 0.02, and the
  // click four times that.
  EXPECT_NEAR(GainOf(kClick), 0.08, 1e-5);
  EXPECT_NEAR(GainOf(kTune), 0.02, 1e-5);

  source->mute = true;
  EXPECT_EQ(GainOf(kTune), 0);
  source->mute = false;
  // As a plain factor -80 dB would leave a faint 0.0001, but the gain has to be exactly 0.
  mixer->SetDecibels("Master", -80);
  EXPECT_EQ(GainOf(kTune), 0);
  EXPECT_FALSE(mixer->SetDecibels("Voices", 0));
}

TEST_F(Audio, AClipLastsItsLengthOverItsPitchAndWaitsWhilePaused) {
  const float length = source->clip.Length();
  source->pitch = 2;
  // At double pitch the clip lasts half its length, so this plays half of it. The pause uses up
  // none of the rest.
  Wait(length / 4);
  source->Pause();
  Wait(length);
  EXPECT_FALSE(source->IsPlaying());

  source->UnPause();
  Wait(length / 4 - 0.1);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, PlayingAgainReplacesTheClipWhichAloneLoopsUntilHidden) {
  source->PlayOneShot(AudioClip::Load(kClick));
  source->Play();
  source->loop = true;
  EXPECT_EQ(Device().sound.Voices().size(), 2U);
  // Long enough for the tune to have ended without its loop, which was set only after Play.
  Wait(source->clip.Length() + 1);
  EXPECT_TRUE(IsHeard(kTune));
  EXPECT_FALSE(IsHeard(kClick));

  source->SetActive(false);
  source->Play();
  EXPECT_FALSE(IsHeard(kTune));
}

TEST_F(Audio, ABadFileIsNamedOnceAndPlaysNothing) {
  Device().sound.played.clear();
  for (int i = 0; i < 2; ++i) source->PlayOneShot(AudioClip::Load("Audio/Missing"));
  EXPECT_EQ(TimesLogged("error: Audio/Missing.wav"), 1);
  EXPECT_THAT(Device().sound.played, testing::IsEmpty());

  const std::string good = Resources::ReadFile(kClick, ".wav");
  for (const std::size_t length : {0UL, 11UL, 30UL, 44UL, good.size() - 1}) {
    EXPECT_THROW(Wave::Read(good.substr(0, length), "cut"), DataError) << length;
  }
  // The size of the format, the encoding, the channels, the rate and the sample's bits.
  for (const int field : {19, 20, 22, 27, 34}) {
    // Each change is made to a fresh copy, so one bad byte alone has to be enough to refuse the
    // file.
    EXPECT_THROW(Wave::Read(std::string(good).replace(field, 1, "\xFF"), "changed"), DataError) << field;
  }
}

}  // namespace
