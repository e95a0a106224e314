#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <random>
#include <set>

#include "host/common/Descriptor.h"
#include "support/FaultTest.h"
#include "support/VirtualDisplay.h"

using namespace ZazeVazeSample;
using ZazeVaze::SaveFile;
using Fault = host::FaultyFiles::Fault;

namespace {

constexpr int kKilled = 128 + SIGKILL;

/// A short run of play, made once without faults and noted down: what the player did, and what the game saved.
class CutOffWrites : public FaultTest {
 protected:
  struct Save {
    int operation = 0;  ///< The number of its rename.
    std::string path, bytes;
  };

  /// A newcomer's run begins with no files at all; the other ends with a purchase.
  void Rehearse(bool newcomer) {
    if (!newcomer) WriteRichSaves(3);
    before = SaveFiles();
    Restore(before);
    const int first = Device().files.Operations();
    Device().files.onRenamed = [&](const std::string& path) {
      if (!path.ends_with(SaveFile::kExtension)) return;
      saves.push_back({Device().files.Operations() - first, path, ReadWholeFile(path)});
    };

    Launch();
    DataField().ForEachKey([&](eData key, const auto&) { _keys[SaveFile::Path(NameOf(key))] = NameOf(key); });
    Do("wait 8");
    if (!newcomer) TapAndWait("Play", 3);
    for (const Cat& cat : WaitingCats()) Seat(cat);
    Do("wait 7");
    TapAndWait(Query("Home").Under("VictoryPopup"), 6);
    if (!newcomer) BuyABundle();
    Quit();

    operations = Device().files.Operations() - first;
    Device().files.onRenamed = nullptr;
  }

  /// The files once that many saves have been made.
  Files After(std::size_t count) const {
    Files files = before;
    for (std::size_t i = 0; i < count; ++i) files[saves[i].path] = saves[i].bytes;
    return files;
  }

  void Strike(int operation, Fault fault) {
    SCOPED_TRACE(fmt::format("operation {} of {}", operation, operations));
    Restore(before);
    Device().files.FailAt(operation, fault);
    Launch();
    for (const std::string& command : commands) {
      if (fault == Fault::PowerCut && Device().files.HasStruck()) break;
      Execute(command);
    }
    Quit();
    EXPECT_TRUE(Device().files.HasStruck());
    Device().files.Mend();

    if (fault == Fault::PowerCut || fault == Fault::FullDisk) {
      // A full disk still lets a file that is written be renamed.
      const int last = fault == Fault::FullDisk ? operation : operation - 1;
      const auto made = std::ranges::count_if(saves, [&](const Save& save) { return save.operation <= last; });
      EXPECT_TRUE(SaveFiles() == After(made));
    } else {
      ExpectOldOrNewValues();
    }
    ExpectASoundStart();
  }

  /// Play has gone on after the fault, so any value that the key had in the rehearsal will do.
  void ExpectOldOrNewValues() const {
    const Files files = SaveFiles();
    for (const auto& [path, bytes] : before) EXPECT_TRUE(files.contains(path)) << _keys.at(path);
    for (const auto& file : files) {
      const auto isThis = [&](const Save& save) { return save.path == file.first && save.bytes == file.second; };
      EXPECT_TRUE(std::ranges::count(before, file) > 0 || std::ranges::any_of(saves, isThis)) << _keys.at(file.first);
    }
  }

  /// A file that the game could not make sense of would be written anew.
  void ExpectASoundStart() {
    const Files left = SaveFiles();
    Launch();
    const Files loaded = SaveFiles();
    for (const auto& [path, bytes] : left) EXPECT_EQ(loaded.at(path), bytes) << _keys.at(path);
    SeatACatSomehow();
  }

  Files before;
  std::vector<std::string> commands;
  std::vector<Save> saves;
  int operations = 0;

 private:
  void Do(const std::string& command) {
    commands.push_back(command);
    EXPECT_EQ(Execute(command), "ok");
  }

  void Do(const char* command, Vec2 point) { Do(fmt::format("{} {} {}", command, point.x, point.y)); }

  void TapAndWait(const Query& query, double seconds) {
    Do("tap", Get(query).Center());
    Do(fmt::format("wait {}", seconds));
  }

  void Seat(const Cat& cat) {
    const Vec2 card = Get("Card " + cat.name).Center();
    Do("press", card);
    Do("move", card - Vec2(0, 100));
    Do("move", AimAt(cat));
    Do("wait 0.3");
    Do("release");
    Do("wait 0.7");
  }

  void BuyABundle() {
    // Not from the files, whose reading would count as operations.
    const GameData& data = *GameData::Instance();
    const int coins = data.Coin();
    TapAndWait("CurrencyBar/Coins", 1);
    TapAndWait(Query("Buy").Under("Beginner"), 1);
    TapAndWait(Query("Buy").Under("Sheet"), 1);
    EXPECT_EQ(data.CurrentLevel(), 4);
    EXPECT_GT(data.Coin(), coins);
  }

  std::map<std::string, std::string> _keys;
};

struct Attack {
  const char* name;
  Fault fault;
};

constexpr Attack kAttacks[] = {{"Error", Fault::Error},
                               {"ShortWrite", Fault::ShortWrite},
                               {"FullDisk", Fault::FullDisk},
                               {"PowerCut", Fault::PowerCut}};

class LongCutOffWrites : public CutOffWrites, public testing::WithParamInterface<Attack> {
 protected:
  void StrikeEachOperation() {
    // The share's stride is a prime, as reads, writes and renames take turns; and each fault begins at another place.
    const int stride = Size(11, 1), first = 1 + (Seed() + 3 * static_cast<int>(GetParam().fault)) % stride;
    int strikes = 0;
    for (int operation = first; operation <= operations && !HasFailure(); operation += stride) {
      Strike(operation, GetParam().fault);
      ++strikes;
    }
    std::cout << strikes << " of " << operations << " operations failed in turn\n";
  }
};

TEST_P(LongCutOffWrites, LeaveANewcomerOldOrNewValues) {
  Rehearse(true);
  StrikeEachOperation();
}

TEST_P(LongCutOffWrites, LeaveARegularOldOrNewValues) {
  Rehearse(false);
  StrikeEachOperation();
}

INSTANTIATE_TEST_SUITE_P(, LongCutOffWrites, testing::ValuesIn(kAttacks),
                         [](const auto& info) { return info.param.name; });

// The identifier is settled before a run begins, and so before the operations that the tests above count.
TEST(DeviceId, OutlastsAFailedOperationAtTheFirstStartOrALaterOne) {
  for (int operation = 1; operation <= 4; ++operation) {
    const TemporaryFolder folder;
    host::FaultyFiles files(folder.Path());
    files.FailAt(operation, Fault::ShortWrite);
    const host::RecordingSystem first(files, 1, false), second(files, 2, false);
    EXPECT_TRUE(files.HasStruck());
    EXPECT_EQ(first.info.deviceId, second.info.deviceId) << operation;
  }
}

/// Times a kill by the writing of the saves. By the clock, nearly all would fall where nothing is at stake.
class SaveWatch {
 public:
  /// Each save is a file made, filled and renamed.
  static constexpr std::size_t kStepsInASave = 3;

  explicit SaveWatch(const std::string& folder) : _events(inotify_init1(IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(_events.Get(), folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
  }

  void KillAfter(std::size_t steps, Process& game) const {
    for (int silences = 0; steps > 0 && silences < kMostSilences && !game.HasEnded();) {
      if (!CountSteps(steps)) ++silences;
    }
    game.Signal(SIGKILL);
  }

 private:
  /// Takes those that have been made off the count. False when the folder is quiet.
  bool CountSteps(std::size_t& steps) const {
    pollfd wanted{.fd = _events.Get(), .events = POLLIN};
    if (poll(&wanted, 1, kSilenceMilliseconds) <= 0) return false;
    alignas(inotify_event) char bytes[4096];
    const ssize_t size = read(_events.Get(), bytes, sizeof bytes);
    for (const char* next = bytes; next < bytes + size && steps > 0;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(next);
      if (event.len > 0 && std::string_view(event.name).find(SaveFile::kExtension) != std::string_view::npos) --steps;
      next += sizeof event + event.len;
    }
    return true;
  }

  static constexpr int kSilenceMilliseconds = 100, kMostSilences = 900;

  host::Descriptor _events;
};

// How soon a kill lands is up to the machine, but what is expected holds at every moment.
using LongKills = CutOffWrites;

TEST_F(LongKills, InTheMiddleOfPlayLeaveEverySaveUpToSomeMoment) {
  Rehearse(false);
  std::string input;
  for (const std::string& command : commands) input += command + "\n";
  const std::vector<std::string> drive{Process::Built("drive"), "--data-dir", DataFolder()};

  Restore(before);
  ASSERT_EQ(Process(drive, {}, input).ExitCode(), 0);
  ASSERT_TRUE(SaveFiles() == After(saves.size()));

  std::mt19937 dice(Seed());
  std::set<std::size_t> moments;
  int killed = 0;
  for (int tries = Size(20, 500); tries > 0 && !HasFailure(); --tries) {
    Restore(before);
    const SaveWatch watch(DataFolder());
    Process game(drive, {}, input);
    watch.KillAfter(1 + dice() % (saves.size() * SaveWatch::kStepsInASave), game);
    if (game.ExitCode() != 0) {
      EXPECT_EQ(game.ExitCode(), kKilled) << game.Errors();
      ++killed;
    }

    const Files files = SaveFiles();
    std::size_t count = 0;
    while (count <= saves.size() && files != After(count)) ++count;
    EXPECT_LE(count, saves.size());
    moments.insert(count);
    ExpectASoundStart();
  }
  std::cout << fmt::format("{} kills left {} different states among {} saves\n", killed, moments.size(), saves.size());
}

// With half the files missing, the start is a burst of writes that wait for the disk, and the kill falls among them.
TEST_F(LongKills, OfTheGameInItsWindowLeaveEveryKeySound) {
  Rehearse(false);
  const VirtualDisplay display;
  std::mt19937 dice(Seed());
  for (int kills = Size(4, 200); kills > 0 && !HasFailure(); --kills) {
    Files kept = before;
    std::erase_if(kept, [&](const auto&) { return dice() % 2 == 0; });
    Restore(kept);

    const SaveWatch watch(DataFolder());
    Process game({Process::Built("cushion-club"), "--data-dir", DataFolder(), "--size", "270x585"},
                 {"DISPLAY=" + display.Name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=none"});
    watch.KillAfter(1 + dice() % ((before.size() - kept.size()) * SaveWatch::kStepsInASave), game);
    ASSERT_EQ(game.ExitCode(), kKilled) << game.Errors();

    for (const auto& [path, bytes] : kept) EXPECT_EQ(ReadWholeFile(path), bytes);
    ExpectASoundStart();
  }
}

}  // namespace
