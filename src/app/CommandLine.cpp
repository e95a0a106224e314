/*
 * Reads the command line into Options, and into a Replay if the caller gives one, then starts the
 * program with them. The two Describe functions register the options; while CLI11 parses, each
 * Read function checks one value and throws a ValidationError if it will not do. The saves folder
 * is tried only after that, and the program runs last. RunCommand catches whatever is thrown on
 * the way and turns it into one line on stderr and an exit code.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>

#include "engine/scene/Catalog.h"
#include "engine/scene/JsonView.h"
#include "host/common/LocalSystem.h"
#include "host/common/Ticks.h"

namespace app {
namespace {

constexpr int kFailed = 1, kBadUsage = 2;
constexpr int kNarrowest = 90, kTallest = 8192;

/// Nothing unless the whole text is one.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Text left over is refused, so "1080px" is no number. Nor is empty text, or one with a leading
  // space or plus sign, which from_chars does not skip.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

Vec2 ReadSize(std::string_view text) {
  const std::size_t cross = text.find('x');
  // Without an x, find gives npos and this takes the whole text, but the height stays empty and
  // the size is refused. In "1080x2340x1" the height would be "2340x1", which is no number either.
  const auto width = ReadNumber<int>(text.substr(0, cross));
  const auto height = cross == std::string_view::npos ? std::nullopt : ReadNumber<int>(text.substr(cross + 1));
  if (!width || !height) throw CLI::ValidationError("--size", "give a width and a height, as in 1080x2340");
  // Must come before the check of the shape: sides of at most 8192 keep its products far from
  // overflowing an int.
  if (std::min(*width, *height) < kNarrowest || std::max(*width, *height) > kTallest) {
    throw CLI::ValidationError("--size", fmt::format("each side must be from {} to {} pixels", kNarrowest, kTallest));
  }
  // Cross-multiplied to stay in whole numbers, with both limits allowed. 1080x2340 passes, as
  // 22680 is not below 21060 and 4320 is not above 7020. 900x2100 is exactly 9:21 and passes too.
  if (*width * 21 < *height * 9 || *width * 4 > *height * 3) {
    throw CLI::ValidationError("--size", "the screen must be portrait, between 9:21 and 3:4");
  }
  return {*width, *height};
}

std::uint64_t ReadSeed(std::string_view text) {
  // An unsigned type makes from_chars refuse a minus sign, so "-1" ends in the error below.
  if (const auto seed = ReadNumber<std::uint64_t>(text)) return *seed;
  throw CLI::ValidationError("--seed", "give a whole number, 0 or more");
}

std::int64_t ReadTime(const std::string& text) {
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  // Has to be copied before timegm, which rewrites the fields in place: 2026-02-30 goes in with
  // day 30 and comes out with day 2.
  const int day = time.tm_mday;
  // timegm reads the time as UTC, so the result does not depend on the machine's time zone.
  const std::int64_t ticks = host::TicksFromUnixTime(timegm(&time));
  // timegm turns the 30th of February into a day in March.
  if (!end || *end != '\0' || time.tm_mday != day || ticks < 0) {
    throw CLI::ValidationError("--now", "give a time, as in 2026-01-31T12:00:00");
  }
  return ticks;
}

std::string ReadScene(const std::string& name, const Catalog& catalog) {
  if (catalog.developerScenes.contains(name)) return name;
  std::string known;
  for (const auto& [scene, purpose] : catalog.developerScenes) known += (known.empty() ? "" : ", ") + scene;
  throw CLI::ValidationError("--scene", fmt::format("there is no developer scene \"{}\"; there are: {}", name, known));
}

std::string ReadFolder(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A path where nothing exists yet is accepted, since CheckWritable makes the folder later. Only
  // an empty path, or something there that is not a folder, is refused.
  if (path.empty() || (exists(status) && !is_directory(status))) {
    throw CLI::ValidationError("--data-dir", fmt::format("\"{}\" is not a folder", path));
  }
  return path;
}

/// A folder that cannot be made or written to would be a game that saves nothing, and the player asked for this one.
/// Called once every option is read, so that a bad one makes no folder.
void CheckWritable(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The process's own name for the probe: no other running copy can be writing it.
  const std::string probe = fmt::format("{}/.writable-{}", folder, getpid());
  // The file is not tried if the folder could not be made, so the reason below comes from the step
  // that failed: from error for the folder, from errno for the file. A probe left behind under the
  // same name is simply overwritten.
  const int file = error ? -1 : open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) {
    const std::string reason = error ? error.message() : std::generic_category().message(errno);
    throw CLI::ValidationError("--data-dir", fmt::format("cannot keep the saves in \"{}\": {}", folder, reason));
  }
  close(file);
  unlink(probe.c_str());
}

std::string ListScenes(const Catalog& catalog) {
  std::string list = "Developer scenes:";
  for (const auto& [scene, purpose] : catalog.developerScenes) list += fmt::format("\n  {:<28}{}", scene, purpose);
  return list;
}

void AddOption(CLI::App& command, const char* name, const char* value, const char* help,
               const std::function<void(const std::string&)>& take) {
  command.add_option_function<std::string>(name, take, help)->type_name(value);
}

// The callbacks keep references to options and catalog and run during parse, so both must live at
// least until it returns.
void Describe(CLI::App& command, const Catalog& catalog, Options& options) {
  command.set_help_flag("-h,--help", "Print this help");
  command.set_version_flag("--version", fmt::format("Cushion Club {}", host::Version()), "Print the version");
  AddOption(command, "--data-dir", "DIR", "Keep the saves and the log in this folder",
            [&](const std::string& path) { options.dataFolder = ReadFolder(path); });
  AddOption(command, "--services", "FILE", "Set up the stand-ins for ads, store and analytics from this JSON file",
            [&](const std::string& path) { options.services = host::ServicesFile::Load(path); });
  AddOption(command, "--size", "WxH", "The screen's size, between 9:21 and 3:4 (1080x2340)",
            [&](const std::string& text) { options.size = ReadSize(text); });
  AddOption(command, "--scene", "NAME", "Start in a developer scene",
            [&](const std::string& name) { options.scene = ReadScene(name, catalog); });
  command.add_flag("--verbose", options.verbose, "Show the log on the terminal");
  command.footer(ListScenes(catalog));
}

// Adds to what the other Describe registered, and is called only when there is a Replay to fill.
void Describe(CLI::App& command, Replay& replay) {
  command.description(
      "Cushion Club without a window. Reads one command a line and answers each with one line:\n"
      "  wait S, press X Y, move X Y, release, tap X Y, back, type TEXT, focus on|off, online on|off, dump,\n"
      "  shot FILE.png\n"
      "Points are pixels from the top left. Without --data-dir, the saves last for this run only.\n");
  AddOption(command, "--seed", "N", "Where all chance comes from (1)",
            [&](const std::string& text) { replay.seed = ReadSeed(text); });
  AddOption(command, "--now", "TIME", "What the clock says at the start (2026-01-31T12:00:00)",
            [&](const std::string& text) { replay.now = ReadTime(text); });
}

// Line breaks in the reason become spaces, so that an error is always a single line after the
// program's name.
int Complain(const std::string& program, const std::exception& error, int exitCode) {
  std::string reason = error.what();
  std::ranges::replace(reason, '\n', ' ');
  fmt::print(stderr, "{}: {}\n", program, reason);
  return exitCode;
}

}  // namespace

// Returns 0 when run comes back, or after help or the version was printed, 2 for bad usage and 1
// for any other failure. A null replay means the game itself, without --seed and --now.
int RunCommand(int argc, const char* const* argv, const Catalog& catalog, Replay* replay,
               const std::function<void(Options options)>& run) {
  Options options;
  CLI::App command("Cushion Club: read the clues, and drag each cat to its seat.\n", replay ? "drive" : "cushion-club");
  Describe(command, catalog, options);
  if (replay) Describe(command, *replay);
  try {
    command.parse(argc, argv);
    // Without --data-dir the folder stays empty, and nothing is probed or made here.
    if (!options.dataFolder.empty()) CheckWritable(options.dataFolder);
    run(std::move(options));
    return 0;
  } catch (const CLI::Success& request) {
    // CLI::Success is itself a ParseError, so it has to be caught first. Otherwise --help and
    // --version would be reported as bad usage.
    return command.exit(request);
  } catch (const CLI::ParseError& error) {
    return Complain(command.get_name(), error, kBadUsage);
  } catch (const DataError& error) {
    // Counts as bad usage wherever it was thrown, also from within run.
    return Complain(command.get_name(), error, kBadUsage);
  } catch (const std::exception& error) {
    return Complain(command.get_name(), error, kFailed);
  }
}

}  // namespace app
