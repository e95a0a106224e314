/*
 * Runs the command line tool that generates, checks or explains the levels. Every command passes
 * through the check: "generate" writes its files first and then has them checked, and "explain"
 * prints only once the check finds no fault. The exit code is 0 for success, 1 for a fault or an
 * exception, and 2 for wrong usage.
 */
#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/check/LevelCheck.h"
#include "levels/check/LevelFile.h"
#include "levels/generator/Generator.h"

namespace {

using namespace levels;

constexpr const char* kUsage = R"(usage: levels COMMAND [--assets DIR]
  check     proves every level in assets/ fair, or says what is wrong with it
  generate  writes the levels of data/plan.json into assets/, then checks them
  explain   prints every level's clues, step by step, as a player might use them
  --assets DIR  checks or explains the levels of another assets folder, such as a copy of ours
)";

// Each level is written as soon as it is made. If a later one fails, the earlier files are already
// replaced, while the list of hard levels is not yet written.
void Generate(const Material& material, const Lettering& lettering) {
  const Sceneries sceneries = ReadSceneries(LEVELS_DATA_DIR, LEVELS_ASSETS_DIR);
  Generator generator(material, sceneries, lettering);
  std::vector<int> hard;
  for (const Outline& outline : material.plan) {
    try {
      WriteFile(LevelPath(LEVELS_ASSETS_DIR, outline.number), FormatLevel(generator.Make(outline)));
    } catch (const std::exception& error) {
      // The generator's errors don't say which level they concern, so the number is added here.
      throw std::runtime_error(fmt::format("Level {}: {}", outline.number, error.what()));
    }
    if (outline.hard) hard.push_back(outline.number);
  }
  WriteHardLevels(LEVELS_ASSETS_DIR, hard);
}

bool Check(const std::string& assets, int lastLevel, const Lettering& lettering) {
  const LevelCheck check(assets, LEVELS_DATA_DIR, lettering);
  bool fair = true;
  // Starts at 1 and not at the plan's first number, so that the levels before the plan are checked
  // too. It goes on after a fault, so one run reports them all.
  for (int number = 1; number <= lastLevel; ++number) {
    for (const std::string& fault : check.CheckFile(number)) {
      fmt::print(stderr, "{}\n", fault);
      fair = false;
    }
  }
  return fair;
}

void Explain(const std::string& assets, int number) {
  const Level level = ParseLevel(ReadFile(LevelPath(assets, number)));
  const Board board(level);
  const std::vector<Constraint> constraints = board.Compile(level.clues);
  fmt::print("Level {}: {}, {} cards{}\n", number, level.place, level.CardCount(), level.hard ? ", hard" : "");
  for (size_t i = 0; i < level.clues.size(); ++i) fmt::print("{:4}. {}\n", i + 1, level.Spell(level.clues[i].text));

  Mask seated = board.Given();
  const Reach reach{kMaxCluesInAStep, level.hard};
  // Without a walkthrough the loop has no rounds, and the cats seated stay those given at the
  // start, which the test after the loop then notices.
  for (const Step& step : WalkThrough(board, AllOf(constraints), reach).value_or(std::vector<Step>())) {
    std::vector<ptrdiff_t> rows;
    // The step's clues point into the constraints, so the distance from the start is the index. A
    // pointer to the third element gives 3, matching the numbers printed above. The vector must
    // stay in place for this to hold.
    for (const Constraint* clue : step.clues) rows.push_back(clue - constraints.data() + 1);
    std::vector<std::string> names;
    for (int cat = 0; cat < board.Size(); ++cat) {
      // A step's mask includes the cats seated earlier. If 0011 were seated and the step has 0111,
      // only cat 2 is named.
      if (Has(step.seated & ~seated, cat)) names.push_back(level.Find(board.IdOf(cat))->name);
    }
    fmt::print("      {}{}: {}\n", step.supposes ? "supposing, " : "", fmt::join(rows, "+"), fmt::join(names, ", "));
    seated = step.seated;
  }
  if (seated != board.All()) fmt::print("      no way through without a pencil\n");
}

}  // namespace

int main(int argc, char** argv) try {
  const std::string_view command = argc >= 2 ? argv[1] : "";
  // The option counts only when it comes after the command with a folder and nothing else.
  // "generate" refuses it, because it writes to the built-in assets folder regardless.
  const bool elsewhere = argc == 4 && std::string_view(argv[2]) == "--assets";
  if ((command != "check" && command != "generate" && command != "explain") || (argc != 2 && !elsewhere) ||
      (elsewhere && command == "generate")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string assets = elsewhere ? argv[3] : LEVELS_ASSETS_DIR;
  const Material material = Material::Read(LEVELS_DATA_DIR);
  const Lettering lettering(LEVELS_FONT);
  const int lastLevel = material.plan.back().number;

  if (command == "generate") Generate(material, lettering);
  if (!Check(assets, lastLevel, lettering)) return 1;
  if (command == "explain") {
    for (int number = 1; number <= lastLevel; ++number) Explain(assets, number);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "levels: {}\n", error.what());
  return 1;
}
