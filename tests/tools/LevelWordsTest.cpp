#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "levels/check/LevelCheck.h"
#include "levels/check/LevelFile.h"
#include "levels/check/Wording.h"

namespace levels {
namespace {

// A row of three in the cinema, with FURNITURE in the picture, and one clue. The words alone are read.
constexpr const char* kRowOfThree = R"({
  "place": "cinema",
  "seats": [
    {"ID": 0, "name": "Miso", "catID": 1, "colorID": 1, "position": [-1.2, 0.5]},
    {"ID": 1, "name": "Tofu", "catID": 0, "colorID": 0, "position": [0, 0.5]},
    {"ID": 2, "name": "Bean", "catID": 5, "colorID": 4, "position": [1.2, 0.5]}],
  "clues": [{"text": TEXT, "args": [0], "rule": RULE}],
  "picture": [{"art": "Art/Places/cinema/armchair", "position": [0, 0.5]}FURNITURE]
})";

constexpr const char* kAisle = R"(, {"art": "Art/Places/cinema/aisle", "position": [0.6, 0]})";
constexpr const char* kLongTable = R"(, {"art": "Art/Places/cinema/long-table", "position": [0, 0]})";

std::vector<std::string> WordFaults(const std::string& furniture, const std::string& text, const std::string& rule) {
  static const Material material = Material::Read(LEVELS_DATA_DIR);
  static const Wording wording(material);
  // The text as it stands in a file, where "\\n" is a line break.
  const std::string json =
      ReplaceAll(ReplaceAll(ReplaceAll(kRowOfThree, "FURNITURE", furniture), "TEXT", "\"" + text + "\""), "RULE", rule);
  std::vector<std::string> faults;
  wording.Check(ParseLevel(json), faults);
  return faults;
}

struct WordCase {
  const char* furniture;
  const char* text;
  const char* rule;
  const char* fault;  ///< What the fault says after the clue's text, or null if there is none.
};

const char* const kBeside = R"(["rel", "beside", 0, 1])";
const char* const kApart = R"(["not", ["rel", "beside", 0, 1]])";

TEST(LevelWords, AClueMustSayItsRule) {
  const WordCase cases[] = {
      // What a phrase gives passes: of the place, of any place, with the cats either way round, of a row, of a prop.
      {"", "{0} sits beside {1}, for the scary bits.", kBeside, nullptr},
      {"", "{0} sits beside {1}, for the warmth.", kBeside, nullptr},
      {"", "{1} sits just to the right of {0}, in the same row, whispering.", R"(["rel", "justLeft", 0, 1])", nullptr},
      {"", "{0} won't sit beside {1}, who snores.", kApart, nullptr},
      {"", "{0} is already asleep in the top row.", R"(["at", 0, "back"])", nullptr},
      {"", "Either {0} or {1} has the popcorn.", R"(["any", ["at", 0, "popcorn"], ["at", 1, "popcorn"]])", nullptr},
      {kAisle, "{0} sits beside {1}, on the same side of the aisle.", kBeside, nullptr},
      // Words that say something else are refused.
      {"", "{0} sits beside {1}, for the warmth.", kApart,
       R"(these words do not say ["not", ["rel", "beside", 0, 1]], as "{0} won't sit beside {1}, who spoils endings." would)"},
      {"", "{0} won't sit beside {1}, who snores.", kBeside, R"(these words do not say ["rel", "beside", 0, 1])"},
      {"", "{0} and {1} sit in the same row, by pure chance.", kBeside,
       R"(these words do not say ["rel", "beside", 0, 1])"},
      {"", "{0} sits right under the poster, as cats of taste do.", R"(["at", 0, "projector"])",
       R"(these words do not say ["at", 0, "projector"])"},
      {"", "{0} sits just to the left of {1}, in the same row.", R"(["rel", "justLeft", 1, 0])",
       R"(these words do not say ["rel", "justLeft", 1, 0])"},
      {"", "{0} sits beside {1} and {2}, for the warmth.", kBeside,
       R"(these words do not say ["rel", "beside", 0, 1])"},
      {"", "{0} sits beside {1}, for the warmth.", R"(["all", ["rel", "beside", 0, 1], ["rel", "beside", 0, 2]])",
       R"(these words do not say ["all", ["rel", "beside", 0, 1], ["rel", "beside", 0, 2]])"},
      // Across an aisle, only the aisle's own words say "beside".
      {kAisle, "{0} sits beside {1}, for the warmth.", kBeside,
       R"(these words do not say ["rel", "beside", 0, 1], as "{0} sits beside {1}, on the same side of the aisle." would)"},
      {"", "{0} is not just to the left of {1}.", R"(["not", ["rel", "justLeft", 0, 1]])",
       R"(no kind of clue has a rule like ["not", ["rel", "justLeft", 0, 1]], so no words say it)"},
      // A kind that is never dealt still gives words for a level written by hand.
      {"", "{0} is not further left than {1}.", R"(["not", ["rel", "furtherLeft", 0, 1]])", nullptr},
      // Markup is refused before the words are read: it could hide a word, or show one that was never read.
      {"", "{0} is <alpha=#00>not<alpha=#FF> beside {1}, who sheds.", kBeside,
       R"("<alpha=#00>" is markup, and a clue may hold none but its cats' names)"},
      {"", "{0} sits beside {b}, for the warmth.", kBeside,
       R"("{b}" is not a cat's name, and a clue may hold no other markup)"},
      {"", "{0} sits beside {7}, for the warmth.", R"(["rel", "beside", 0, 7])",
       R"("{7}" is not a cat's name, and a clue may hold no other markup)"},
      {"", "{0} sits beside {1},\\nfor the warmth.", kBeside,
       R"("\n" is a control character, and a clue may hold no markup but its cats' names)"},
  };
  for (const auto& [furniture, text, rule, fault] : cases) {
    SCOPED_TRACE(text);
    const std::vector<std::string> faults = WordFaults(furniture, text, rule);
    if (!fault) {
      EXPECT_THAT(faults, testing::IsEmpty());
    } else {
      // A message quotes the text as a file would.
      EXPECT_THAT(faults, testing::ElementsAre(testing::StartsWith("clue \"" + std::string(text) + "\": " + fault)));
    }
  }
}

// Which arrangement's words apply, the picture's furniture shows; furniture of no layout of the place leaves it
// unknown.
TEST(LevelWords, NeedAnArrangementThatThePlaceHas) {
  EXPECT_THAT(WordFaults(kLongTable, "{0} sits beside {1}, for the warmth.", kBeside),
              testing::ElementsAre("no layout of the cinema in the plan has the furniture of this picture, so no words "
                                   "are known for its clues"));
}

// The check says what is wrong with the words, and still proves the level fair or not.
TEST(LevelWords, AreCheckedWithTheRestOfALevel) {
  const std::string assets = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets";
  const Lettering lettering(assets + "/Fonts/Quicksand-Bold.ttf");
  const LevelCheck check(assets, LEVELS_DATA_DIR, lettering);
  Level level = ParseLevel(ReadFile(LevelPath(assets, 1)));
  ASSERT_THAT(check.Check(level), testing::IsEmpty());
  level.clues.erase(level.clues.begin());
  level.clues[0].text = "{1} won't sit beside {0}, who snores.";
  EXPECT_THAT(check.Check(level),
              testing::UnorderedElementsAre(testing::StartsWith("several solutions: "),
                                            R"(clue "{1} won't sit beside {0}, who snores.": these words do not say )"
                                            R"(["rel", "beside", 1, 0], as "{1} sits beside {0}, for nap number six." )"
                                            "would"));
}

}  // namespace
}  // namespace levels
