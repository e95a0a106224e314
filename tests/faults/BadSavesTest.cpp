/*
 * Damages saved files in many ways, starts the game on them and plays a level, to see that it
 * neither fails nor spoils the other saves. A damage turns a sound text into a bad one, and is
 * applied to one key at a time or to the whole set at once. To tell harm from ordinary change,
 * files are compared with those of an undamaged run of the same steps. The last tests break the
 * folder and the clock instead of the files.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <regex>

#include "player/GameConfig.h"
#include "support/FaultTest.h"

using namespace ZazeVazeSample;
using ZazeVaze::SaveFile;

namespace {

constexpr double kYear = 365.0 * 24 * 60 * 60;

/// Makes a bad file's text out of a sound one.
struct Damage {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  std::string (*apply)(const std::string& sound);
};

/// Every number of the text, or else its flag, becomes that.
std::string Everywhere(const std::string& sound, const char* extreme) {
  // Group 1 is what stands before the value, a key or a bracket or comma, and is put back. It is
  // written as $01 because $1 followed by "2147483647" would be read as group 12.
  static const std::regex number(R"re(("(value|amount|quantity|\w+Count|count\w+)":|[\[,])(-?[0-9.]+|true|false))re");
  // An empty list has no number to replace, so it gets one first: {"value":[]} becomes
  // {"value":[0]} and then, say, {"value":[-1]}.
  const std::string filled = sound == R"({"value":[]})" ? R"({"value":[0]})" : sound;
  return std::regex_replace(filled, number, std::string("$01") + extreme);
}

std::string Noise(const std::string& sound) {
  // Seeded by the run's seed and the text's length, so that a failure can be repeated with the
  // same bytes. There are 1 to 300 of them.
  std::mt19937 dice(FaultTest::Seed() + sound.size());
  std::string bytes(1 + dice() % 300, 0);
  for (char& byte : bytes) byte = static_cast<char>(dice());
  return bytes;
}

// If the text has a "true", those become false and what was false stays so. Otherwise each "false"
// becomes true, and a text with neither is left as it is.
std::string Flipped(const std::string& sound) {
  return std::regex_replace(sound, std::regex(sound.find("true") == std::string::npos ? "false" : "true"),
                            sound.find("true") == std::string::npos ? "true" : "false");
}

using Text = const std::string&;

// Tests refer to an entry by its index, and its name becomes part of a test's name, so it must be
// unique and made of letters and digits.
const Damage kDamages[] = {
    {"Empty", [](Text) { return std::string(); }},
    {"Truncated", [](Text sound) { return sound.substr(0, sound.size() - 2); }},
    {"Random", Noise},
    {"OfTheWrongType", [](Text) { return std::string(R"({"value":"seven"})"); }},
    {"WithoutAValue", [](Text) { return std::string("{}"); }},
    {"DeeplyNested", [](Text) { return R"({"value":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"; }},
    {"Flipped", Flipped},
    {"MinusOne", [](Text sound) { return Everywhere(sound, "-1"); }},
    {"LeastOf32Bits", [](Text sound) { return Everywhere(sound, "-2147483648"); }},
    {"MostOf32Bits", [](Text sound) { return Everywhere(sound, "2147483647"); }},
    {"LeastOf64Bits", [](Text sound) { return Everywhere(sound, "-9223372036854775808"); }},
    {"MostOf64Bits", [](Text sound) { return Everywhere(sound, "9223372036854775807"); }},
    {"LargestFloat", [](Text sound) { return Everywhere(sound, "3.4e38"); }},
};

class BadSaves : public FaultTest {
 protected:
  struct Key {
    std::string name, path, text;
  };

  /// Damages one key after another, every `stride`th from the `first`, and plays on each.
  void PlayOnEach(const Damage& damage, std::size_t first, std::size_t stride) {
    WriteRichSaves(5);
    const Files sound = SaveFiles();
    const std::vector<Key> keys = StartAndListKeys();
    // The comparison below goes by key, so a file without a key, or a key without a file, would
    // make it incomplete.
    ASSERT_EQ(keys.size(), sound.size());
    const Files started = SaveFiles();
    // Plays the undamaged files first. `started` and `played` are then the measure for the runs on
    // damaged ones.
    WinAndCollect();
    const Files played = SaveFiles();

    for (std::size_t i = first % stride; i < keys.size() && !HasFailure(); i += stride) {
      SCOPED_TRACE(keys[i].name + " " + damage.name);
      // Begins from the sound files each time, so damages do not add up. Just the file of this key
      // is changed.
      Files damaged = sound;
      damaged[keys[i].path] = SaveFile::ToByte(damage.apply(keys[i].text));
      Restore(damaged);
      Launch();
      const Files atStart = SaveFiles();
      WinAndCollect();
      const Files atEnd = SaveFiles();

      for (const Key& other : keys) {
        if (other.path == keys[i].path) continue;
        // Starting may itself rewrite files, so the measure is the undamaged start and not the
        // files as first written.
        EXPECT_EQ(atStart.at(other.path), started.at(other.path)) << other.name << " was harmed by the start";
        // A key that play changes anyway may end up with another value here. Just those that the
        // undamaged run left alone must still be as they were.
        if (played.at(other.path) != sound.at(other.path)) continue;
        EXPECT_EQ(atEnd.at(other.path), sound.at(other.path)) << other.name << " was harmed in play";
      }
      CheckRanges();
    }
  }

  void WinAndCollect() {
    WinALevelSomehow();
    SeatACatSomehow();
    Draw();
  }

  static void CheckRanges() {
    EXPECT_GE(SavedCoins(), 0);
    EXPECT_GE(GameData::Instance()->CoinFake, 0);
    EXPECT_THAT(SavedLives(), testing::AllOf(testing::Ge(0), testing::Le(GameConfig::Instance()->MaxHeart())));
  }

 private:
  std::vector<Key> StartAndListKeys() {
    // The texts are read after a start, when a key that had no file may have been given one. A key
    // that still has none makes value() throw.
    Launch();
    std::vector<Key> keys;
    DataField().ForEachKey([&](eData key, const auto&) {
      const std::string name(NameOf(key));
      keys.push_back({name, SaveFile::Path(name), SaveFile::Read(name).value()});
    });
    return keys;
  }
};

class LongBadSaves : public BadSaves, public testing::WithParamInterface<std::size_t> {};

// The share gives each key a different few of the damages.
TEST_P(LongBadSaves, HarmNoOtherKeyAndALevelCanBeWon) {
  // Each damage begins one key after the last. With a stride of 6 and a seed of 0, the first takes
  // keys 0, 6, 12 and the second 1, 7, 13.
  PlayOnEach(kDamages[GetParam()], GetParam() + Seed(), Size(6, 1));
}

INSTANTIATE_TEST_SUITE_P(, LongBadSaves, testing::Range<std::size_t>(0, std::size(kDamages)),
                         [](const auto& info) { return kDamages[info.param].name; });

TEST_F(BadSaves, ALevelCanBeWonWithEveryKeyDamagedAtOnce) {
  WriteRichSaves(5);
  const Files sound = SaveFiles();
  Launch();
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    Files damaged = sound;
    // Here the text comes straight from the file's bytes, with no list of keys. Whatever the game
    // falls back on cannot come from a sound neighbour.
    for (auto& [path, bytes] : damaged) bytes = SaveFile::ToByte(damage.apply(SaveFile::ByteToString(bytes)));
    Restore(damaged);
    Launch();
    WinAndCollect();
    CheckRanges();
  }
}

// A file stands where the folder should, since permissions do not stop the superuser.
TEST_F(BadSaves, AFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn) {
  std::filesystem::remove_all(DataFolder());
  Device().files.Write(DataFolder(), "");
  // Must come before the start, as that may be when the message is written.
  testing::internal::CaptureStderr();
  Launch();
  EXPECT_NO_THROW(WinAndCollect());
  // The pattern has to match the whole output and allows a line break just at its end, so a second
  // message would fail it.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^:\n]+: Cannot write to [^\n]+\n"));
  // The win counts in the running game though it could not be saved.
  EXPECT_EQ(LevelNumber(), 2);
}

using Clocks = BadSaves;

TEST_F(Clocks, AfterAnyJumpLivesAreInRangeAndTheNextIsNotFarOff) {
  const std::vector<double> journeys[] = {{-kYear}, {10 * kYear}, {10 * kYear, -10 * kYear}};
  for (const std::vector<double>& jumps : journeys) {
    for (const bool whileRunning : {false, true}) {
      SCOPED_TRACE(testing::PrintToString(jumps) + (whileRunning ? " while running" : " between runs"));
      // Each journey begins without files, so that lives and times of the one before do not carry
      // over.
      Restore({});
      StartAtHome(3);
      for (const double jump : jumps) {
        // Spends what lives there are, so that the clock jumps while the game waits for new ones.
        GameData::Instance()->SpendItem({ItemResourceType::Heart, SavedLives()}, true);
        whileRunning ? Device().clock.Shift(jump) : Restart(jump);
        Wait(2);
        CheckRanges();
        // Ten years are time enough to refill them all. A jump back promises no more than a number
        // in range.
        if (jump > 0) {
          EXPECT_EQ(SavedLives(), GameConfig::Instance()->MaxHeart());
        }
      }
      // After a jump back, a next life due by the old clock could be years away. One ordinary
      // interval must be enough to bring it.
      Device().clock.Shift(GameConfig::Instance()->SecondsBetweenHearts());
      Wait(2);
      EXPECT_GT(SavedLives(), 0);
      WinAndCollect();
    }
  }
}

TEST_F(Clocks, ALevelIsWonAcrossAJump) {
  Launch();
  // The jumps add up, as the clock is not set back in between: after the third it stands 2991
  // years before the start, after the last 6009 years past it.
  for (const double jump : {-kYear, 10 * kYear, -3000 * kYear, 9000 * kYear}) {
    // Seats a cat before the jump and wins after it, so the jump falls in the middle of a level.
    SeatACatSomehow();
    Device().clock.Shift(jump);
    WinALevelSomehow();
    CheckRanges();
  }
}

}  // namespace
