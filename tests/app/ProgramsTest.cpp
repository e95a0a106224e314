/*
 * Runs the built programs as child processes and judges them from outside, by exit code, output,
 * errors and the files they leave. In these tests a refused option, data folder or table ends with
 * 2, a missing display or a second copy with 1, and a normal end with 0. A complaint has to be a
 * single line that names its cause. The later tests script the drive program through its input, or
 * run the game in a real window on a virtual display.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "support/Process.h"
#include "support/VirtualDisplay.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using Texts = std::vector<std::string>;

// The regex has to match the whole text: some characters without a line break, then one line break
// at the very end. Both a second line and a missing final break fail.
auto OneLineWith(const std::string& text) { return AllOf(HasSubstr(text), MatchesRegex("[^\n]+\n")); }

// Takes the arguments by value so that the program's path can go in front of them, where a command
// line expects it.
Texts Command(const char* program, Texts arguments) {
  arguments.insert(arguments.begin(), Process::Built(program));
  return arguments;
}

// Counts distinct colours by packing red, green and blue into one int, so the bytes 1, 2, 3 become
// 0x010203. The fourth byte of a pixel is left out, and an empty picture gives 0.
std::size_t ColorsIn(const platform::Bitmap& picture) {
  std::set<int> colors;
  for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
    colors.insert(picture.pixels[i] << 16 | picture.pixels[i + 1] << 8 | picture.pixels[i + 2]);
  }
  return colors.size();
}

TEST(Programs, ABadOptionIsOneLineAndTouchesNoData) {
  const TemporaryFolder folder;
  const std::string broken = folder.Write("broken.json", R"({"ads": "sometimes"})");
  // This is also where the game would keep its saves by default, as XDG_DATA_HOME below names the
  // parent folder. Cases without --data-dir are therefore covered by the same check that nothing
  // was created.
  const std::string data = folder.Path() + "/cushion-club";
  const struct {
    const char* program;
    Texts arguments;
    std::string complaint;
  } cases[] = {
      {"cushion-club", {"--fullscreen"}, "--fullscreen"},
      {"cushion-club", {"--seed", "1"}, "--seed"},
      {"cushion-club", {"--size", "1920x1080"}, "portrait"},
      {"cushion-club", {"--size", "540x1170x3"}, "--size"},
      {"cushion-club", {"--scene", "Nowhere"}, "Nowhere"},
      {"cushion-club", {"--data-dir", broken}, "not a folder"},
      {"cushion-club", {"--services", broken}, "broken.json"},
      {"drive", {"--data-dir", data, "--services", folder.Path() + "/missing.json"}, "missing.json"},
      {"drive", {"--data-dir", data, "--seed", "-1"}, "--seed"},
      {"drive", {"--data-dir", data, "--now", "2026-02-30T12:00:00"}, "--now"},
  };
  for (const auto& [program, arguments, complaint] : cases) {
    Process process(Command(program, arguments), {"XDG_DATA_HOME=" + folder.Path(), "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(process.ExitCode(), 2) << complaint;
    EXPECT_THAT(process.Errors(), OneLineWith(complaint));
    EXPECT_FALSE(std::filesystem::exists(data)) << complaint;
  }
}

// Both programs, before any window: asked for saves in a place that cannot hold them, the player is told, rather than
// left to play on and lose them. The superuser writes past permissions, so most cases fail for it too.
TEST(Programs, ADataFolderThatCannotBeWrittenIsRefused) {
  const TemporaryFolder folder;
  const std::string file = folder.Write("file", "");
  // None of these can become a folder, whoever asks: /proc takes no new entries, a device and a
  // plain file cannot have children, and a name of 300 characters is longer than the 255 that
  // Linux file systems commonly allow.
  std::vector<std::string> unusable{"/proc/cushion-club", "/dev/null/saves", file + "/saves",
                                    folder.Path() + "/" + std::string(300, 'a')};
  if (geteuid() != 0) {
    const std::string locked = folder.Path() + "/locked";
    std::filesystem::create_directory(locked);
    // Without the write bit the folder can still be listed and entered, but nothing can be created
    // in it. Both the folder itself and a child that would first have to be made are tried.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    unusable.insert(unusable.end(), {locked, locked + "/saves"});
  }
  for (const char* program : {"cushion-club", "drive"}) {
    for (const std::string& data : unusable) {
      Process process(Command(program, {"--data-dir", data}), {"DISPLAY", "WAYLAND_DISPLAY"});
      EXPECT_EQ(process.ExitCode(), 2) << program << " " << data;
      EXPECT_THAT(process.Errors(), AllOf(OneLineWith(data), StartsWith(std::string(program) + ": --data-dir: ")));
    }
  }
  // Neither a refused folder nor a trace of the check is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), geteuid() != 0 ? 2 : 1);
}

TEST(Programs, ABadTableIsOneLineAndNotAGameThatNeverStarts) {
  // The assets are found beside the program, so both are copied.
  const TemporaryFolder folder;
  const std::string drive = folder.Path() + "/drive";
  std::filesystem::copy(Process::Built("drive"), drive);
  std::filesystem::copy(Process::Built("assets"), folder.Path() + "/assets", std::filesystem::copy_options::recursive);

  for (const std::string table : {"ZazeVazeSettings.json", "CanvasPrefTable.json", "SO/BoosterInfoCollection.json"}) {
    const std::string sound = ReadWholeFile(folder.Path() + "/assets/" + table);
    // Half of a JSON table has lost its closing brackets, so it cannot be parsed.
    folder.Write("assets/" + table, sound.substr(0, sound.size() / 2));
    Process process({drive});
    EXPECT_EQ(process.ExitCode(), 2) << table;
    EXPECT_THAT(process.Errors(), OneLineWith(table));
    // Puts the whole table back, so that the next round has one broken table and its complaint can
    // name no other.
    folder.Write("assets/" + table, sound);
  }
}

TEST(Programs, WithNoDisplayTheGameSaysSoButStillHelps) {
  const TemporaryFolder data;
  const Texts environment{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ASAN_OPTIONS=detect_leaks=0"};
  Process game(Command("cushion-club", {"--data-dir", data.Path()}), environment);
  EXPECT_EQ(game.ExitCode(), 1);
  EXPECT_THAT(game.Errors(), OneLineWith("no display"));

  // The same environment that stops the game must not stop the help, which needs no window.
  Process help(Command("cushion-club", {"--help"}), environment);
  EXPECT_EQ(help.ExitCode(), 0);
  EXPECT_THAT(help.Output(), HasSubstr("--data-dir"));
}

TEST(Programs, DriveRepeatsARunExactly) {
  const TemporaryFolder folder;
  // Plays one fixed script with a fixed seed and size. Only the name of the picture differs
  // between the runs, and since no answer repeats that name, the outputs can be compared whole.
  const auto play = [&folder](const std::string& shot) {
    Process drive(Command("drive", {"--seed", "7", "--size", "270x585"}), {},
                  "wait 7\npress 135 500\nmove 120 250\nwait 0.3\ndump\nshot " + folder.Path() + shot + "\n");
    EXPECT_EQ(drive.ExitCode(), 0) << drive.Errors();
    return drive.Output();
  };
  const std::string answers = play("/first.png");
  // Six commands give six lines: ok for the two waits, the press and the move, then the dump's
  // JSON in place of an ok, then ok for the shot.
  EXPECT_THAT(answers, MatchesRegex("(ok\n){4}\\{\"scene\":\"[A-Za-z]+\",\"faults\":0,\"nodes\":[^\n]*\nok\n"));
  EXPECT_EQ(answers, play("/second.png"));

  const std::string picture = ReadWholeFile(folder.Path() + "/first.png");
  EXPECT_TRUE(picture.starts_with("\x89PNG"));
  // Compared as a bool, because EXPECT_EQ would print both binary files on a mismatch.
  EXPECT_TRUE(picture == ReadWholeFile(folder.Path() + "/second.png"));
}

TEST(Programs, DriveAnswersEachBadCommandAndGoesOn) {
  // The eight errors include one for the empty line. The last two commands are good and show that
  // the program went on, and the final one is carried out although no line break follows it.
  Process drive(
      Command("drive", {"--size", "270x585"}), {},
      "jump\n\nwait -1\nwait nan\ntap 1\ntap 1 2 3\nfocus maybe\nshot /no/such/folder/a.png\nonline off\nback");
  EXPECT_EQ(drive.ExitCode(), 0);
  EXPECT_THAT(drive.Output(), MatchesRegex("(error: [^\n]+\n){8}ok\nok\n"));
}

/// The real program on a display of its own, with no sound device.
class RealWindow : public testing::Test {
 protected:
  Process Start(const Texts& arguments = {}, const std::string& dataHome = "") const {
    // The display's drivers leak, and are unloaded before they could be named in a list of exceptions.
    return Process(Command("cushion-club", arguments),
                   {"DISPLAY=" + display.Name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ALSOFT_DRIVERS=none",
                    "XDG_DATA_HOME=" + (dataHome.empty() ? home.Path() : dataHome), "ASAN_OPTIONS=detect_leaks=0"});
  }
  // The wait also stops when the game ends, so that a crash fails at once and not after the full
  // timeout. That is why HasEnded is asked again afterwards. More than 100 colours tell a drawn
  // scene from a blank window.
  bool Draws(Process& game) const {
    return Eventually([&] { return game.HasEnded() || ColorsIn(display.Picture()) > 100; }) && !game.HasEnded();
  }

  TemporaryFolder home;
  VirtualDisplay display;
};

TEST_F(RealWindow, DrawsKeepsASecondCopyOutAndCloses) {
  Process game = Start();
  ASSERT_TRUE(Draws(game)) << game.Errors();
  EXPECT_EQ(display.Picture().height, 900);
  EXPECT_EQ(display.Picture().width, 415);

  // Shares the home folder of the first game, which is still running, and so has to be turned
  // away.
  Process second = Start();
  EXPECT_EQ(second.ExitCode(), 1);
  EXPECT_THAT(second.Errors(), OneLineWith("already running on " + home.Path() + "/cushion-club"));

  display.Close();
  EXPECT_EQ(game.ExitCode(), 0);
  EXPECT_EQ(game.Output() + game.Errors(), "");
  EXPECT_THAT(ReadWholeFile(home.Path() + "/cushion-club/log.txt"), testing::Not(HasSubstr("fault: ")));
}

// Only a folder that the player named is refused: the usual one may lie where nothing can be written.
TEST_F(RealWindow, PlaysOnWhenTheUsualFolderCannotBeWrittenAndEndsOnRequest) {
  // The data home is a plain file here, so no folder can be made under it. Unlike a folder given
  // with --data-dir, this costs a warning and not the start.
  Process game = Start({"--size", "270x585"}, home.Write("file", ""));
  ASSERT_TRUE(Draws(game)) << game.Errors();

  game.Signal(SIGTERM);
  EXPECT_EQ(game.ExitCode(), 0);
  EXPECT_THAT(game.Errors(), AllOf(OneLineWith("will not be saved"), StartsWith("cushion-club: Cannot write to ")));
}

}  // namespace
