#include "host/desktop/Loudspeaker.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "support/Process.h"
#include "support/SoundTape.h"

namespace {

constexpr int kClipRate = 22050, kToneHertz = 500, kToneLevel = 8000;
/// The mixer dithers its silence.
constexpr int kHiss = 8;

/// On both speakers, to within two decibels: how a sound in the middle is shared between them is up to OpenAL.
MATCHER_P2(IsTone, level, hertz, "") {
  int left = 0, right = 0, swings = 0, side = 0;
  for (const SoundTape::Frame& frame : arg) {
    left = std::max<int>(left, frame.left);
    right = std::max<int>(right, frame.right);
    if (std::abs(frame.left) > kHiss) swings += std::exchange(side, frame.left > 0 ? 1 : -1) * frame.left < 0;
  }
  const double heard = swings / 2.0 * SoundTape::kRate / static_cast<double>(arg.size());
  *result_listener << "which peaks at " << left << " and " << right << ", at " << heard << " Hz";
  return std::max(std::abs(left - level), std::abs(right - level)) <= level / 20 + kHiss &&
         std::abs(heard - hertz) <= 10;
}

auto IsSilence() { return IsTone(0, 0); }

/// The mixer keeps real time, and OpenAL leaks, so this is not for the sanitizers.
class LongLoudspeaker : public testing::Test {
 protected:
  LongLoudspeaker() { speaker.Open(); }

  platform::ClipId LoadTone(double seconds) {
    std::vector<std::int16_t> samples(std::lround(seconds * kClipRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const double turns = static_cast<double>(i) * kToneHertz / kClipRate;
      samples[i] = static_cast<std::int16_t>(kToneLevel * std::sin(2 * std::numbers::pi * turns));
    }
    return speaker.LoadClip("tone", samples, kClipRate);
  }

  /// A tenth of a second.
  std::vector<SoundTape::Frame> Listen() const { return tape.Next(SoundTape::kRate / 10); }

  /// For how long anything was heard, from a place on the tape to the silence after it.
  double SecondsHeardSince(std::size_t start) {
    std::ptrdiff_t frames = 0;
    EXPECT_TRUE(Eventually([&] {
      speaker.Update(0);
      const bool isOver = testing::Value(Listen(), IsSilence());
      frames = std::ranges::count_if(tape.Read(start, tape.Length() - start),
                                     [](SoundTape::Frame frame) { return std::abs(frame.left) > kHiss; });
      return isOver && frames > SoundTape::kRate / 100;
    }));
    return static_cast<double>(frames) / SoundTape::kRate;
  }

  /// Starts a loop that is far shorter than one listen, and waits until the device has opened and plays it.
  platform::VoiceId StartHum() {
    const platform::VoiceId hum = speaker.Play(LoadTone(0.02), {.loop = true});
    EXPECT_TRUE(Eventually([this] {
      speaker.Update(0);
      return !testing::Value(Listen(), IsSilence());
    }));
    return hum;
  }

  SoundTape tape;
  host::Loudspeaker speaker;
};

TEST_F(LongLoudspeaker, ALoopIsHeardAndFollowsItsSettingsUntilItIsStopped) {
  const platform::VoiceId hum = StartHum();
  EXPECT_THAT(Listen(), IsTone(kToneLevel, kToneHertz));

  speaker.Adjust(hum, {.gain = 0.25F, .pitch = 2, .loop = true});
  EXPECT_THAT(Listen(), IsTone(kToneLevel / 4, 2 * kToneHertz));
  speaker.Adjust(hum, {.loop = true, .paused = true});
  EXPECT_THAT(Listen(), IsSilence());
  speaker.Adjust(hum, {.gain = 4, .loop = true});
  EXPECT_THAT(Listen(), IsTone(kToneLevel, kToneHertz)) << "A gain above 1 is held at 1";

  speaker.SetSuspended(true);
  const std::size_t length = tape.Length();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(tape.Length(), length);
  speaker.SetSuspended(false);
  EXPECT_THAT(Listen(), IsTone(kToneLevel, kToneHertz));

  speaker.Stop(hum);
  EXPECT_THAT(Listen(), IsSilence());
}

TEST_F(LongLoudspeaker, WhatBeganBeforeTheDeviceOpenedIsHeardFromWhereItHasGotTo) {
  speaker.Play(LoadTone(0.3), {});
  speaker.Play(LoadTone(1), {});
  speaker.Update(0.8);
  EXPECT_NEAR(SecondsHeardSince(0), 0.2, 0.01);
}

TEST_F(LongLoudspeaker, ChannelsAreReusedButNeverTakenFromAPausedVoice) {
  const platform::VoiceId hum = StartHum();
  speaker.Adjust(hum, {.loop = true, .paused = true});
  const platform::ClipId beep = LoadTone(0.1);
  std::vector<platform::VoiceId> crowd(100);
  for (platform::VoiceId& voice : crowd) voice = speaker.Play(beep, {.gain = 0, .loop = true});
  for (const platform::VoiceId voice : crowd) speaker.Stop(voice);
  EXPECT_THAT(Listen(), IsSilence());

  const std::size_t start = tape.Length();
  speaker.Play(beep, {});
  speaker.Stop(crowd.front());  // Its channel has passed to the beep.
  EXPECT_NEAR(SecondsHeardSince(start), 0.1, 0.01);

  speaker.Adjust(hum, {.loop = true});
  EXPECT_THAT(Listen(), IsTone(kToneLevel, kToneHertz));
}

}  // namespace
