/*
 * Tests sound at two levels. Clips loads the WAV files that the build left beside the executable,
 * and the Sounds tests measure them for level, clicks and looping. The Synth tests pass short
 * scores as text through Read, then inspect the parsed notes, render them to samples or compare
 * the error message. The measuring helpers need clips that are not empty, so size assertions come
 * before them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>
#include <sstream>

#include "synth/Render.h"

namespace synth {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

Score Read(const std::string& text) {
  std::istringstream stream(text);
  return ReadScore(stream, "tune.score");
}

// Going through the executable's own path makes the result independent of the working directory.
std::ifstream OpenAsset(const std::string& path) {
  return std::ifstream(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets" / path, std::ios::binary);
}

/// The clips of one of the table's lists as the build left them, by resource path.
std::map<std::string, Samples> Clips(const std::string& list) {
  // The header is skipped by size and not parsed, so the files must have exactly this plain
  // layout, with 16-bit samples straight after it.
  constexpr int kHeaderBytes = 44;
  const auto table = nlohmann::json::parse(OpenAsset("AudioTable.json"));
  std::map<std::string, Samples> clips;
  for (const auto& row : table.at(list)) {
    for (const std::string path : row.at("track").at("resourcePaths")) {
      EXPECT_FALSE(clips.contains(path)) << path << " is used twice";
      Samples& clip = clips[path];
      // A file that cannot be opened gives an empty clip here; the size assertion in the tests
      // then fails under that path.
      std::ifstream file = OpenAsset(path + ".wav");
      file.ignore(kHeaderBytes);
      for (std::int16_t value; file.read(reinterpret_cast<char*>(&value), sizeof value);)
        clip.push_back(value / 32767.f);
    }
  }
  return clips;
}

// The larger swing to either side of zero: samples from -0.5 to 0.3 give 0.5.
float Peak(const Samples& clip) { return std::max(std::ranges::max(clip), -std::ranges::min(clip)); }

// Root mean square of the samples from start on. The range must lie inside the clip and count must
// not be zero. The 0.0 makes the sum a double.
double Loudness(const Samples& clip, std::size_t start, std::size_t count) {
  const auto first = clip.begin() + start;
  return std::sqrt(std::inner_product(first, first + count, first, 0.0) / count);
}

TEST(Sounds, EachIsAudibleUnclippedDistinctAndFreeOfClicks) {
  const auto clips = Clips("soundTracksSerializers");
  EXPECT_GE(clips.size(), 17u);
  std::set<Samples> heard;
  for (const auto& [path, clip] : clips) {
    SCOPED_TRACE(path);
    ASSERT_GT(clip.size(), ToSamples(0.05));
    EXPECT_GT(Loudness(clip, 0, clip.size()), 0.005);
    // Coins land ten at a time, and ring on over each other.
    EXPECT_LT(Peak(clip), path.starts_with("Audio/collect_coin") ? 0.15 : 0.6);
    // A clip that starts or stops away from zero jumps from or to silence, which is heard as a
    // click.
    EXPECT_NEAR(clip.front(), 0, 0.001);
    EXPECT_NEAR(clip.back(), 0, 0.001);
    EXPECT_TRUE(heard.insert(clip).second);
  }
}

TEST(Sounds, MusicStaysUnderTheEffectsAndLoopsWithoutAClickOrAGap) {
  const auto clips = Clips("musicTracksSerializers");
  EXPECT_EQ(clips.size(), 2u);
  for (const auto& [path, clip] : clips) {
    SCOPED_TRACE(path);
    ASSERT_GT(clip.size(), ToSamples(30));
    EXPECT_LT(Peak(clip), 0.2);
    const std::size_t moment = ToSamples(0.05);
    // The last 50 ms must still sound, or each repeat would begin after a gap.
    EXPECT_GT(Loudness(clip, clip.size() - moment, moment), 0.003);
    // Extends the line through the last two samples by one step and expects the first sample
    // there. With 0.08 and then 0.10 at the end, the clip must begin within 0.001 of 0.12.
    EXPECT_NEAR(clip[0], 2 * clip.back() - clip[clip.size() - 2], 0.001);
  }
}

// The loop lasts half a second and its note begins nine tenths of the way in, at 0.45 s. Sound in
// the first 0.1 s can therefore only be the note's tail, carried round from the end.
TEST(Synth, ALoopsLastNoteRingsOnOverItsBeginning) {
  const Samples loop = Render(Read("loop 1\nroom 0.5\nvoice musicbox 1\n-:0.9 C5:0.1"));
  ASSERT_EQ(loop.size(), ToSamples(0.5));
  EXPECT_GT(Loudness(loop, 0, ToSamples(0.1)), Peak(loop) / 4);
}

TEST(Synth, TunedInstrumentsPlayThePitchThatIsWritten) {
  for (const std::string name : {"marimba", "musicbox", "chime", "pluck", "keys", "bass", "flute", "bubble"}) {
    const Samples clip = Render(Read("voice " + name + " 1\nA4:2"));
    // Adds up what a band around the given pitch lets through. The filter is made anew for each
    // call, so nothing rings over from one pitch to the next.
    const auto strength = [&clip](double hertz) {
      BandPass band(hertz, 60);
      return std::accumulate(clip.begin(), clip.end(), 0.0,
                             [&](double sum, float x) { return sum + std::abs(band.Process(x)); });
    };
    // 220 and 880 catch a note in the wrong octave; 427 and 453 lie about a quarter tone to either
    // side of 440.
    for (const double other : {220.0, 427.0, 453.0, 880.0}) EXPECT_GT(strength(440), strength(other)) << name;
  }
}

TEST(Synth, NotesFollowTempoSwingAndPhrases) {
  // At tempo 60 a beat is one second, so the rest puts the phrase at 1 s. Swing moves the
  // half-beat from 1.5 to 1.6 s and leaves the second note 0.4 s. Its level is the voice's 0.8
  // times 0.5, and the chord follows at beat 2.
  const Score score =
      Read("tempo 60\nswing 0.6\nphrase up A4:1/2 @0.5 A#4>Bb5  # a remark\nvoice flute 0.8\n- $up C4+E4:2 |");
  ASSERT_EQ(score.notes.size(), 4u);
  EXPECT_DOUBLE_EQ(score.notes[0].start, 1);
  const Note& slide = score.notes[1];
  EXPECT_NEAR(slide.start, 1.6, 1e-9);
  EXPECT_NEAR(slide.tone.seconds, 0.4, 1e-9);
  EXPECT_NEAR(slide.tone.hertz, 466.16, 0.01);
  EXPECT_NEAR(slide.tone.endHertz, 932.33, 0.01);
  EXPECT_DOUBLE_EQ(slide.level, 0.4);
  EXPECT_NEAR(score.notes[3].start, 2, 0.02);
}

TEST(Synth, ABadScoreIsOneErrorThatNamesFileAndLine) {
  // Each score is paired with the line number and message it must give. A voice of the wrong
  // length is reported at the line where it begins, not where the mismatch shows.
  const std::pair<std::string, std::string> cases[] = {
      {"", "1: the score has no notes"},
      {"\nC4", "2: 'C4' is not a setting, and no voice has begun"},
      {"tempo", "1: 'tempo' takes one number"},
      {"peak 3", "1: '3' is not a number from -60 to -1"},
      {"room nan", "1: 'nan' is not a number from 0 to 1"},
      {"voice kazoo 1", "1: there is no instrument 'kazoo'"},
      {"voice bass 1\nC4\nH4", "3: 'H4' is not a pitch"},
      {"voice bass 1\nC4+", "2: '' is not a pitch"},
      {"voice bass 1\nC4:1/0", "2: '0' is not a number from 1 to 64"},
      {"voice bass 1\nC4:999", "2: the score is over two minutes long"},
      {"voice bass 1\nC4:3 |", "2: a bar line falls inside a bar"},
      {"voice bass 1\n$tune", "2: there is no phrase '$tune'"},
      {"phrase tune C4 $tune", "1: a phrase cannot hold a phrase"},
      {"loop 4\nvoice bass 1\nC4:3\nvoice keys 1\nC4:4", "2: this voice is not as long as the loop"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Read(bad.first); }, ThrowsMessage<std::runtime_error>(StrEq("tune.score:" + bad.second)));
  }
}

}  // namespace
}  // namespace synth
