#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <sstream>

#include "levels/check/LevelCheck.h"
#include "levels/check/LevelFile.h"
#include "levels/check/Sight.h"
#include "levels/check/Walkthrough.h"
#include "levels/generator/Generator.h"
#include "support/Process.h"
#include "support/TemporaryFolder.h"

namespace levels {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kLevelCount = 100;

std::string Assets() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "assets"; }

Level Shipped(int number) { return ParseLevel(ReadFile(LevelPath(Assets(), number))); }

void ForEachLevel(int from, const std::function<void(const Level&)>& test) {
  for (int number = from; number <= kLevelCount; ++number) {
    SCOPED_TRACE("Level " + std::to_string(number));
    test(Shipped(number));
  }
}

class Levels : public testing::Test {
 protected:
  const Lettering _lettering{Assets() + "/Fonts/Quicksand-Bold.ttf"};
  const LevelCheck _check{Assets(), LEVELS_DATA_DIR, _lettering};
};

using LevelChecking = Levels;
using LongLevelGenerator = Levels;

// Two pairs of cats in two rows, and which pair is at the back.
constexpr const char* kRows = R"({
  "place": "sunroom", "hard": false, "catScale": 0.8,
  "seats": [
    {"ID": 7, "name": "Miso", "catID": 1, "colorID": 1, "mixStringName": "scarf", "position": [-0.7, 1], "tags": ["cushion", "back"]},
    {"ID": 1, "name": "Tofu", "catID": 0, "colorID": 0, "position": [0.7, 1], "tags": ["cushion", "back"]},
    {"ID": 2, "name": "Bean", "catID": 5, "colorID": 4, "position": [-0.7, -1], "tags": ["cushion", "front"]},
    {"ID": 3, "name": "Olive", "catID": 4, "colorID": 3, "position": [0.7, -1], "tags": ["cushion", "front"]},
    {"ID": 9, "name": "Duke", "catID": 2, "colorID": 5, "position": [0, 0], "decoration": true}],
  "relations": {"justLeft": [[7, 1], [2, 3]]},
  "clues": [
    {"text": "{7} sits just to the left of {1}, in the same row.", "args": [7, 1], "rule": ["rel", "justLeft", 7, 1]},
    {"text": "{2} sits just to the left of {3}, in the same row.", "args": [2, 3], "rule": ["rel", "justLeft", 2, 3]},
    {"text": "{7} is already asleep in the top row.", "args": [7], "rule": ["at", 7, "back"]}],
  "picture": [
    {"art": "Art/Places/sunroom/backdrop", "position": [0, 0]},
    {"art": "Art/Places/sunroom/cushion", "position": [-0.7, 1], "scale": 0.8}, {"art": "Art/Places/sunroom/cushion", "position": [0.7, 1], "scale": 0.8},
    {"art": "Art/Places/sunroom/cushion", "position": [-0.7, -1], "scale": 0.8}, {"art": "Art/Places/sunroom/cushion", "position": [0.7, -1], "scale": 0.8},
    {"art": "Art/Places/sunroom/cushion", "position": [0, 0], "scale": 0.8}]
})";

// A row of three under a projector, and one cat in front. Each thing in the picture is where nobody doubts it.
constexpr const char* kCinema = R"({
  "place": "cinema", "catScale": 0.8,
  "seats": [
    {"ID": 0, "name": "Miso", "catID": 1, "colorID": 1, "position": [-1.2, 0.5], "tags": ["armchair", "popcorn"]},
    {"ID": 1, "name": "Tofu", "catID": 0, "colorID": 0, "position": [0, 0.5], "tags": ["armchair", "projector"]},
    {"ID": 2, "name": "Bean", "catID": 5, "colorID": 4, "position": [1.2, 0.5], "tags": ["throne"]},
    {"ID": 3, "name": "Olive", "catID": 4, "colorID": 3, "position": [0.7, -1], "tags": ["beanbag"]}],
  "relations": {"furtherLeft": [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [3, 2]]},
  "clues": [
    {"text": "{0} has the popcorn. No reason given.", "args": [0], "rule": ["at", 0, "popcorn"]},
    {"text": "{1} sits right under the projector, where it's warm.", "args": [1], "rule": ["at", 1, "projector"]},
    {"text": "{2} sits on a golden throne, naturally.", "args": [2], "rule": ["at", 2, "throne"]},
    {"text": "{3} refuses to sit on a golden throne.", "args": [3], "rule": ["not", ["at", 3, "throne"]]}],
  "picture": [
    {"art": "Art/Places/cinema/backdrop", "position": [0, 0]},
    {"art": "Art/Places/cinema/projector", "position": [0, 1.6], "scale": 0.8},
    {"art": "Art/Places/cinema/armchair", "position": [-1.2, 0.5], "scale": 0.8},
    {"art": "Art/Places/cinema/armchair", "position": [0, 0.5], "scale": 0.8},
    {"art": "Art/Places/cinema/throne", "position": [1.2, 0.5], "scale": 0.8},
    {"art": "Art/Places/cinema/beanbag", "position": [0.7, -1], "scale": 0.8},
    {"art": "Art/Places/cinema/popcorn", "position": [-1.41, 0.32], "front": true}]
})";

// Four logs round a campfire, each straight across from another.
constexpr const char* kCampfire = R"({
  "place": "campsite", "catScale": 0.8,
  "seats": [
    {"ID": 0, "name": "Miso", "catID": 1, "colorID": 1, "position": [0, 1.5], "tags": ["log"]},
    {"ID": 1, "name": "Tofu", "catID": 0, "colorID": 0, "position": [1.5, 0], "tags": ["log"]},
    {"ID": 2, "name": "Bean", "catID": 5, "colorID": 4, "position": [0, -1.5], "tags": ["log"]},
    {"ID": 3, "name": "Olive", "catID": 4, "colorID": 3, "position": [-1.5, 0], "tags": ["log"]}],
  "relations": {"opposite": [[0, 2], [1, 3], [2, 0], [3, 1]]},
  "clues": [
    {"text": "{0} is exactly opposite {2}, halfway round the circle.", "args": [0, 2], "rule": ["rel", "opposite", 0, 2]},
    {"text": "{1} is exactly opposite {3}, halfway round the circle.", "args": [1, 3], "rule": ["rel", "opposite", 1, 3]}],
  "picture": [
    {"art": "Art/Places/campsite/backdrop", "position": [0, 0]},
    {"art": "Art/Places/campsite/round-table", "position": [0, 0], "scale": 0.8},
    {"art": "Art/Places/campsite/log", "position": [0, 1.5], "scale": 0.8}, {"art": "Art/Places/campsite/log", "position": [1.5, 0], "scale": 0.8},
    {"art": "Art/Places/campsite/log", "position": [0, -1.5], "scale": 0.8}, {"art": "Art/Places/campsite/log", "position": [-1.5, 0], "scale": 0.8}]
})";

// Miso's row, "back" or "front", in the words of the generator.
Clue MisoAt(const std::string& tag) {
  return {"{7} is already asleep in the " + std::string(tag == "back" ? "top" : "bottom") + " row.",
          {7},
          {Rule::Op::At, tag, {7}}};
}

TEST_F(LevelChecking, AcceptsAFairLevel) {
  EXPECT_THAT(_check.Check(ParseLevel(kRows)), IsEmpty());
  EXPECT_THAT(_check.Check(ParseLevel(FormatLevel(ParseLevel(kRows)))), IsEmpty());
  // A hard one needs its supposing.
  Level hard = Shipped(ReadHardLevels(Assets()).front());
  EXPECT_THAT(_check.Check(hard), IsEmpty());
  hard.hard = false;
  EXPECT_THAT(_check.Check(hard), ElementsAre("a guess is needed"));
}

TEST_F(LevelChecking, SaysWhatIsWrongWithABrokenLevel) {
  const std::pair<const char*, void (*)(Level&)> cases[] = {
      {"no solution", [](Level& l) { l.clues.push_back(MisoAt("front")); }},
      {"several solutions: (Miso on 7, Tofu on 1, Bean on 2, Olive on 3) and (Miso on 2, Tofu on 3, Bean on 7, Olive "
       "on 1)",
       [](Level& l) { l.clues.pop_back(); }},
      {"where they do not belong: (Miso on 2,", [](Level& l) { l.clues.back() = MisoAt("front"); }},
      {"marked hard, but needs no supposing", [](Level& l) { l.hard = true; }},
      {"ID 7 is repeated", [](Level& l) { l.seats[1].id = 7; }},
      {"ID -1 is less than 0, and no clue can name it", [](Level& l) { l.seats[4].id = -1; }},
      {"the backdrop at [0, -1.32] must stand at [0, 0], at a scale of 1 and unflipped, where its rows are",
       [](Level& l) { l.picture[0].position.y = -1.32; }},
      {"the picture must begin with its place's backdrop, and have no other",
       [](Level& l) { std::rotate(l.picture.begin(), l.picture.begin() + 1, l.picture.end()); }},
      {"no cat has a card", [](Level& l) { std::ranges::for_each(l.seats, [](Seat& seat) { seat.given = true; }); }},
      {"Bean is in no clue's args", [](Level& l) { l.clues.erase(l.clues.begin() + 1); }},
      {"it has no args", [](Level& l) { l.clues[0].args.clear(); }},
      {"its args are not those of its cats that have a card", [](Level& l) { l.seats[0].given = true; }},
      {"the text's cats are not the rule's", [](Level& l) { l.clues[0].text = "{7} is just left of {2}."; }},
      {"the text's cats are not the rule's", [](Level& l) { l.clues[0].text += " {b}"; }},
      {"cat 9 is not in the puzzle", [](Level& l) { l.clues[0].rule.cats[0] = 9; }},
      {"more than two lines",
       [](Level& l) {
         l.clues[0].text += " How that came about is a very long story, and there is no room for it here.";
       }},
      {"unknown tag \"lamp\"", [](Level& l) { l.clues[2].rule.name = "lamp"; }},
      {"unknown relation \"beside\"", [](Level& l) { l.clues[0].rule.name = "beside"; }},
      {"relation \"justLeft\" names an unknown seat", [](Level& l) { l.relations["justLeft"].emplace_back(1, 5); }},
      {"unknown skin \"cat0_6\"", [](Level& l) { l.seats[1].colorID = 6; }},
      {"unknown skin \"monocle\"", [](Level& l) { l.seats[1].mixStringName = "monocle"; }},
      {"unknown art", [](Level& l) { l.picture.push_back({"Art/Places/sunroom/piano"}); }},
      {"\"Marmalade\" does not fit a card", [](Level& l) { l.seats[0].name = "Marmalade"; }},
      {"Miso and Milo are too alike", [](Level& l) { l.seats[1].name = "Milo"; }},
      // A small l looks like a capital I, and a name that is a word reads as one.
      {"the name \"lvy\" is none of the cast's", [](Level& l) { l.seats[1].name = "lvy"; }},
      {"the name \"Nobody\" is none of the cast's", [](Level& l) { l.seats[1].name = "Nobody"; }},
      // A player reads "either ... or" as one of them.
      {"clue \"Either {7} or {1} sits in the top row.\": more than one of its \"or\" holds",
       [](Level& l) {
         l.clues[2] = {"Either {7} or {1} sits in the top row.",
                       {7, 1},
                       {.op = Rule::Op::Any, .parts = {{Rule::Op::At, "back", {7}}, {Rule::Op::At, "back", {1}}}}};
       }},
      {"Tofu and Bean are too alike", [](Level& l) { l.seats[2].colorID = 0; }},
      {"Miso and Tofu overlap", [](Level& l) { l.seats[1].position.x = -0.5; }},
      // Far enough apart for the cats, but not for the upper one's label.
      {"Miso and Bean overlap", [](Level& l) { l.seats[2].position.y = 0.1; }},
      {"Olive is partly off the stage", [](Level& l) { l.seats[3].position.y = -1.7; }},
  };
  for (const auto& [fault, damage] : cases) {
    Level level = ParseLevel(kRows);
    damage(level);
    EXPECT_THAT(_check.Check(level), Contains(HasSubstr(fault)));
  }
}

// Each way of misreading the picture is named with the clue that it changes.
TEST_F(LevelChecking, RejectsAPictureThatReadsTwoWays) {
  const auto movePopcorn = [](Level& l, Point to, bool front) {
    l.picture.back().position = to, l.picture.back().front = front;
  };
  // Olive's seat moves into a column with Tofu's, so that neither is further left.
  const auto underTofu = [](Level& l, double x) {
    l.seats[3].position.x = l.picture[5].position.x = x;
    std::erase(l.relations["furtherLeft"], std::pair(1, 3));
  };
  const std::pair<const char*, std::function<void(Level&)>> cases[] = {
      {"clue \"{0} has the popcorn. No reason given.\": with the popcorn taken for Tofu's, no seating fits",
       [&](Level& l) {
         movePopcorn(l, {-0.75, 0.4}, true);
       }},
      {"the popcorn at [-1.75, 0.5] may be taken for a seat of its own",
       [&](Level& l) {
         movePopcorn(l, {-1.75, 0.5}, false);
       }},
      {"the popcorn at [-1.41, 0.32] may be taken for a seat of its own",
       [&](Level& l) {
         movePopcorn(l, {-1.41, 0.32}, false);
       }},
      {"clue \"{1} sits right under the projector, where it's warm.\": with every seat below the projector, in its "
       "column or near it, taken as under it, (Miso on 0, Tofu on 3, Bean on 2, Olive on 1) fits as well",
       [&](Level& l) { underTofu(l, 0); }},
      // Near the line between one column and two, either may be meant.
      {"clue \"{1} is not further left than {3}.\": with Tofu's and Olive's seats taken as in different columns, no "
       "seating fits",
       [&](Level& l) {
         underTofu(l, 0.3);
         l.clues[3] = {"{1} is not further left than {3}.",
                       {1, 3},
                       {.op = Rule::Op::Not, .parts = {{Rule::Op::Rel, "furtherLeft", {1, 3}}}}};
       }},
      {"clue \"{2} sits beside {1}, for the scary bits.\": with \"beside\" taken to reach the seats straight above and "
       "below, (Miso on 0, Tofu on 1, Bean on 3, Olive on 2) fits as well",
       [&](Level& l) {
         underTofu(l, 0);
         l.relations["beside"] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
         l.clues[2] = {"{2} sits beside {1}, for the scary bits.", {2, 1}, {Rule::Op::Rel, "beside", {2, 1}}};
         l.clues[3] = {"{3} doesn't have the popcorn. It sticks in the fangs.",
                       {3},
                       {.op = Rule::Op::Not, .parts = {{Rule::Op::At, "popcorn", {3}}}}};
       }},
      {"the picture shows 5 seats for 4 cats", [](Level& l) { l.picture.push_back({"Art/Places/cinema/beanbag"}); }},
      {"there is a beanbag where no cat sits", [](Level& l) { l.picture.push_back({"Art/Places/cinema/beanbag"}); }},
      {"unknown place \"attic\"", [](Level& l) { l.place = "attic"; }},
  };
  EXPECT_THAT(_check.Check(ParseLevel(kCinema)), IsEmpty());
  for (const auto& [fault, damage] : cases) {
    Level level = ParseLevel(kCinema);
    damage(level);
    EXPECT_THAT(_check.Check(level), Contains(HasSubstr(fault)));
  }
}

// What the picture shows depends on how big each thing is drawn, in what order, and from which folder.
TEST_F(LevelChecking, ReadsTheArtAsItIsDrawn) {
  constexpr int kProjector = 1, kTofusArmchair = 3, kOlivesBeanbag = 5, kPopcorn = 6;
  const std::pair<const char*, std::function<void(Level&)>> cases[] = {
      {"the popcorn at [-1.41, 0.32] is drawn at a scale of 0, where nothing shows",
       [](Level& l) { l.picture[kPopcorn].scale = 0; }},
      {"the popcorn at [-1.41, 0.32] is drawn at a scale of 0.3, too small to make out",
       [](Level& l) { l.picture[kPopcorn].scale = 0.3; }},
      {"the armchair at [0, 0.5] is drawn at a scale of 0, where nothing shows",
       [](Level& l) { l.picture[kTofusArmchair].scale = 0; }},
      {"the armchair at [0, 0.5] is drawn 290 by 310 pixels, not the 232 by 248 of a seat at this cat scale",
       [](Level& l) { l.picture[kTofusArmchair].scale = 1; }},
      // Four times its size, it stands over Tofu's seat as well.
      {"the popcorn at [-1.41, 0.32] stands neither plainly on one seat nor clear of them all",
       [](Level& l) { l.picture[kPopcorn].scale = 4; }},
      // One pixel beyond the edge of Miso's seat.
      {"the popcorn at [-1.7, 0.32] stands neither plainly on one seat nor clear of them all",
       [](Level& l) { l.picture[kPopcorn].position.x = -1.2 - 116.0 / kPixelsPerUnit - 1 / kPixelsPerUnit; }},
      // Drawn wide, the projector spans the whole row.
      {"which seat is right under the projector is in doubt", [](Level& l) { l.picture[kProjector].scale = 3; }},
      {"the backdrop is drawn over the projector, the armchair, the throne and the beanbag, and hides them",
       [](Level& l) { l.picture.push_back({"Art/Places/cinema/backdrop"}); }},
      {"the projector at [0, 1.6] is drawn in front of the cats, where only what a cat holds may be",
       [](Level& l) { l.picture[kProjector].front = true; }},
      // Four pieces that meet on its middle hide it as well as one.
      {"the backdrop is drawn over the projector, and hides it",
       [](Level& l) {
         for (const double x : {-0.77, 0.77}) {
           for (const double y : {-0.44, 0.44}) l.picture.push_back({"Art/Places/cinema/backdrop", {x, 1.6 + y}, 0.2});
         }
       }},
      {"the projector at [0, 9] is drawn off the stage, where nobody sees it",
       [](Level& l) { l.picture[kProjector].position.y = 9; }},
      {"the projector at [0, 1.6] is drawn at a scale of 0.1, too small to make out",
       [](Level& l) { l.picture[kProjector].scale = 0.1; }},
      {"the beanbag at [0.72, -1] is drawn 5 pixels off Olive's seat, and the game takes a seat to be where its cat "
       "sits",
       [](Level& l) { l.picture[kOlivesBeanbag].position.x = 0.72; }},
      {"the art \"Art/Places/cinema/../bus/suitcase\" is not of this place",
       [](Level& l) {
         l.picture.push_back({"Art/Places/cinema/../bus/suitcase", {0, -1}});
       }},
      {"the art \"Art/Places/cinema/./beanbag\" is not of this place",
       [](Level& l) { l.picture[kOlivesBeanbag].art = "Art/Places/cinema/./beanbag"; }},
      {"the art \"/Art/Places/cinema/beanbag\" is not of this place",
       [](Level& l) { l.picture[kOlivesBeanbag].art = "/Art/Places/cinema/beanbag"; }},
  };
  for (const auto& [fault, damage] : cases) {
    Level level = ParseLevel(kCinema);
    damage(level);
    EXPECT_THAT(_check.Check(level), Contains(fault)) << fault;
  }

  // Anywhere wholly on its seat's art, a prop is that seat's, at any size of cat.
  Level small = ParseLevel(kCinema);
  small.catScale = 0.6;
  // All but the backdrop.
  for (size_t i = 1; i < small.picture.size(); ++i) small.picture[i].scale = 0.6;
  small.picture[kPopcorn].position = {-1.1, 0.65};
  EXPECT_THAT(_check.Check(small), IsEmpty());
}

// What the picture plainly shows is not in doubt: a seat right above another, in the next row, is in its column.
TEST_F(LevelChecking, TakesPlainlyAlignedSeatsAsTheyAre) {
  Level level = Shipped(12);
  const auto id = [&](const std::string& name) { return std::ranges::find(level.seats, name, &Seat::name)->id; };
  ASSERT_NEAR(level.Find(id("Nacho"))->position.x, level.Find(id("Ursula"))->position.x, 1e-9);
  level.clues.push_back(
      {fmt::format("{{{}}} is not further left than {{{}}}.", id("Nacho"), id("Ursula")),
       {id("Nacho"), id("Ursula")},
       {.op = Rule::Op::Not, .parts = {{Rule::Op::Rel, "furtherLeft", {id("Nacho"), id("Ursula")}}}}});
  EXPECT_THAT(_check.Check(level), IsEmpty());
}

// Rows are named by what the picture draws: the floors of a house, the rows either side of a table, the boats.
TEST_F(LevelChecking, NamesRowsByWhatThePictureDraws) {
  const Sceneries sceneries = ReadSceneries(LEVELS_DATA_DIR, Assets());
  const auto drop = [](Level& level, const std::function<bool(const Seat&)>& gone) {
    for (const Seat& seat : level.seats) {
      if (!gone(seat)) continue;
      std::erase_if(level.picture, [&](const Sprite& s) { return Distance(s.position, seat.position) < 0.01; });
    }
    std::erase_if(level.seats, gone);
  };

  // With nobody on the middle floor, the ground floor is still the ground floor, and two floors up is not one.
  Level house = Shipped(46);
  const Sight whole(house, sceneries.at("townhouse"));
  const std::set<int> middle = whole.SeatsWith("middle");
  ASSERT_FALSE(middle.empty());
  const std::set<int> ground = whole.SeatsWith("ground");
  drop(house, [&](const Seat& seat) { return middle.contains(seat.id); });
  const Sight parted(house, sceneries.at("townhouse"));
  EXPECT_EQ(parted.SeatsWith("ground"), ground);
  EXPECT_THAT(parted.SeatsWith("middle"), IsEmpty());
  EXPECT_THAT(*parted.Relation("above"), IsEmpty());
  EXPECT_THAT(parted.Doubts(), IsEmpty());

  // A table above both rows has no row above it, and none below it either, as the player sees.
  Level picnic = Shipped(6);
  const std::string place = picnic.place;
  std::ranges::find_if(picnic.picture, [](const Sprite& s) { return TagOf(s) == "long-table"; })->position.y = 1.9;
  const Sight above(picnic, sceneries.at(place));
  EXPECT_THAT(above.SeatsWith("far"), IsEmpty());
  EXPECT_THAT(above.SeatsWith("near"), IsEmpty());

  // One table names the rows, and a circle goes round its table, not over it.
  picnic.picture.push_back(
      *std::ranges::find_if(picnic.picture, [](const Sprite& s) { return TagOf(s) == "long-table"; }));
  EXPECT_THAT(Sight(picnic, sceneries.at(place)).Doubts(), Contains(HasSubstr("more than one long-table")));
  Level campfire = ParseLevel(kCampfire);
  campfire.seats[0].position = campfire.picture[2].position = {0, 0.3};
  EXPECT_THAT(Sight(campfire, sceneries.at("campsite")).Doubts(),
              Contains("Miso sits on the round-table, not round it"));

  // A row sits in one boat, and a boat holds one row.
  Level lake = Shipped(5);
  Sprite& boat = *std::ranges::find_if(lake.picture, [](const Sprite& s) { return TagOf(s) == "boat-for-3"; });
  Level emptyBoat = lake;
  emptyBoat.picture.push_back({"Art/Places/lake/boat-for-2", {0, -1.9}, boat.scale});
  EXPECT_THAT(Sight(emptyBoat, sceneries.at("lake")).Doubts(), Contains("the boat-for-2 at [0, -1.9] holds no seat"));
  boat.scale /= 2;
  EXPECT_THAT(Sight(lake, sceneries.at("lake")).Doubts(), Contains(testing::EndsWith(" sits in no boat")));
  boat.scale *= 2;
  // Drawn so deep that it reaches the other row too.
  boat.scale *= 7;
  EXPECT_THAT(Sight(lake, sceneries.at("lake")).Doubts(), Contains(testing::EndsWith(" sits in more than one boat")));
}

// Where a measure lies near the line between one reading and another, the check reads it both ways or refuses it, so
// that moving a seat by a pixel never makes a level that has no seating look fair.
TEST_F(LevelChecking, DoesNotDecideWhatTheEyeCannot) {
  // A row's line is a third of a seat's height, 83 pixels here.
  for (const double drop : {40.0, 64.0, 82.0, 84.0, 100.0, 120.0}) {
    Level level = ParseLevel(kCinema);
    level.seats[2].position.y = level.picture[4].position.y = 0.5 - drop / kPixelsPerUnit;
    const bool plain = drop < 62 || drop > 104;
    EXPECT_EQ(std::ranges::count(_check.Check(level), "Bean and Miso are neither in one row nor in rows apart"),
              plain ? 0 : 1)
        << drop;
  }

  // Cats on either side of an aisle may be taken as side by side, so "not beside" must hold across it as well.
  Level aisle = ParseLevel(kCinema);
  aisle.picture.push_back({"Art/Places/cinema/aisle", {0.6, 0}});
  aisle.relations["beside"] = {{0, 1}, {1, 0}};
  aisle.clues[3] = {
      "{1} won't sit beside {2}.", {1, 2}, {.op = Rule::Op::Not, .parts = {{Rule::Op::Rel, "beside", {1, 2}}}}};
  EXPECT_THAT(_check.Check(aisle),
              Contains("clue \"{1} won't sit beside {2}.\": with \"not beside\" taken to keep clear of the seat across "
                       "what parts a row, no seating fits"));

  // Seats whose pictures overlap across, in rows apart, may be taken as one above the other.
  Level staggered = ParseLevel(kCinema);
  staggered.clues[3] = {"{3} is further left than {2}.", {3, 2}, {Rule::Op::Rel, "furtherLeft", {3, 2}}};
  EXPECT_THAT(_check.Check(staggered),
              Contains("clue \"{3} is further left than {2}.\": with Bean's and Olive's seats taken as neither further "
                       "left, no seating fits"));

  // Cats a stretch of floor apart are not plainly side by side.
  Level apart = ParseLevel(kRows);
  for (Seat& seat : apart.seats) seat.position.x *= 1.5;
  for (Sprite& piece : apart.picture) piece.position.x *= 1.5;
  EXPECT_THAT(_check.Check(apart), Contains("Miso and Tofu stand so far apart in their row that they may not look side "
                                            "by side"));

  // A circle goes all the way round: the tips of a horseshoe are not next to each other.
  Level horseshoe = ParseLevel(kCampfire);
  horseshoe.seats[2].position = horseshoe.picture[4].position = {-1.06, 1.06};
  EXPECT_THAT(
      _check.Check(horseshoe),
      Contains(HasSubstr("the seats do not go all the way round the round-table: there is a wide gap between")));
}

// The player sees the picture, and nothing else: a file that says otherwise is refused, whatever its clues.
TEST_F(LevelChecking, RefusesAFileThatSaysWhatThePictureDoesNot) {
  const std::pair<std::vector<const char*>, std::function<void(Level&)>> cases[] = {
      {{"the picture shows \"throne\" at Miso's seat, which the file does not tag",
        "Bean is tagged \"throne\", which the picture does not show at that seat",
        "the file says that Miso is further left than Tofu (\"furtherLeft\"), which the picture does not show",
        "the picture shows that Tofu is further left than Miso (\"furtherLeft\"), which the file does not say"},
       [](Level& l) { std::swap(l.seats[0].position, l.seats[2].position); }},
      {{"Tofu is tagged \"projector\", which the picture does not show at that seat",
        "the picture shows \"projector\" at Bean's seat, which the file does not tag"},
       [](Level& l) { l.picture[1].position.x = 1.2; }},
      {{"Bean is tagged \"throne\", which the picture does not show at that seat",
        "the picture shows \"beanbag\" at Bean's seat, which the file does not tag"},
       [](Level& l) { l.picture[4].art = "Art/Places/cinema/beanbag"; }},
      {{"Miso is tagged \"popcorn\", which the picture does not show at that seat",
        "the picture shows \"popcorn\" at Tofu's seat, which the file does not tag"},
       [](Level& l) {
         l.picture.back().position = {-0.21, 0.32};
       }},
      {{"the tag \"lamp\" is nothing that this picture shows"}, [](Level& l) { l.seats[0].tags.push_back("lamp"); }},
      {{"the picture shows nothing that \"nextInRing\" could mean"},
       [](Level& l) {
         l.relations["nextInRing"] = {{0, 1}};
       }},
      {{"the picture shows that Tofu is beside Bean (\"beside\"), which the file does not say"},
       [](Level& l) {
         l.relations["beside"] = {{0, 1}, {1, 0}};
       }},
      // An aisle parts a row.
      {{"the file says that Tofu is beside Bean (\"beside\"), which the picture does not show"},
       [](Level& l) {
         l.picture.push_back({"Art/Places/cinema/aisle", {0.6, 0}});
         l.relations["beside"] = {{0, 1}, {1, 0}, {1, 2}, {2, 1}};
       }},
      // Parted, a row's ends are in doubt.
      {{"Miso is tagged \"left-end\", which the picture does not show at that seat"},
       [](Level& l) {
         l.picture.push_back({"Art/Places/cinema/aisle", {0.6, 0}});
         l.seats[0].tags.push_back("left-end");
       }},
      {{"Olive is tagged \"back\", which the picture does not show at that seat",
        "the picture shows \"back\" at Tofu's seat, which the file does not tag"},
       [](Level& l) { l.seats[3].tags.push_back("back"); }},
      // Seats that climb by small steps are no one row, however the file groups them.
      {{"Miso and Bean are neither in one row nor in rows apart"},
       [](Level& l) {
         l.seats[1].position.y = l.picture[3].position.y = 0.7;
         l.seats[2].position.y = l.picture[4].position.y = 0.9;
       }},
      {{"the popcorn at [-1.41, 0.32] is drawn behind Miso, where it hardly shows"},
       [](Level& l) { l.picture.back().front = false; }},
      {{"the art \"Art/Places/bus/suitcase\" is not of this place"},
       [](Level& l) {
         l.picture.push_back({"Art/Places/bus/suitcase", {0, -1}});
       }},
  };
  for (const auto& [faults, damage] : cases) {
    Level level = ParseLevel(kCinema);
    damage(level);
    const Faults found = _check.Check(level);
    for (const char* fault : faults) EXPECT_THAT(found, Contains(fault));
  }

  // Across needs a table between.
  Level rows = ParseLevel(kRows);
  rows.relations["facing"] = {{7, 2}, {2, 7}};
  EXPECT_THAT(
      _check.Check(rows),
      Contains("the file says that Miso faces Bean across the table (\"facing\"), which the picture does not show"));

  // Halfway round a circle is opposite only if it is straight across as well.
  const auto opposites = [&](const Level& level) {
    Faults found = _check.Check(level);
    std::erase_if(found, [](const std::string& fault) { return fault.find("(\"opposite\")") == std::string::npos; });
    return found;
  };
  Level campfire = ParseLevel(kCampfire);
  EXPECT_THAT(opposites(campfire), IsEmpty());
  campfire.seats[1].position = campfire.picture[3].position = {1.06, -1.06};
  EXPECT_THAT(
      opposites(campfire),
      Contains("the file says that Tofu is opposite Olive in the circle (\"opposite\"), which the picture does not "
               "show"));

  // Round a table, seats are next to each other and opposite as they stand in the circle.
  Level ring = Shipped(8);
  ASSERT_TRUE(ring.relations.contains("nextInRing"));
  EXPECT_THAT(_check.Check(ring), IsEmpty());
  auto& seats = ring.seats;
  const auto opposite = std::ranges::find_if(seats, [&](const Seat& seat) {
    return std::ranges::count(ring.relations.at("nextInRing"), std::pair(seats[0].id, seat.id)) == 0 &&
           seat.id != seats[0].id;
  });
  std::swap(seats[0].position, opposite->position);
  EXPECT_THAT(_check.Check(ring), Contains(HasSubstr("(\"nextInRing\"), which the file does not say")));
}

// The tool checks a copy of the assets as it checks ours, and says which level a changed picture no longer fits.
TEST(LevelTool, ChecksTheLevelsOfAnotherAssetsFolder) {
  const TemporaryFolder copy;
  for (const auto& entry : std::filesystem::directory_iterator(Assets())) {
    if (entry.path().filename() != "Level")
      std::filesystem::create_symlink(entry.path(), copy.Path() / entry.path().filename());
  }
  std::filesystem::copy(Assets() + "/Level", copy.Path() + "/Level");
  const auto check = [&] {
    Process tool({Process::Built("levels"), "check", "--assets", copy.Path()});
    const int code = tool.ExitCode();
    return std::pair(code, tool.Errors());
  };
  EXPECT_EQ(check(), std::pair(0, std::string()));

  const auto damage = [&](int number, const std::function<void(Level&)>& change) {
    Level level = Shipped(number);
    change(level);
    WriteFile(LevelPath(copy.Path(), number), FormatLevel(level));
  };
  const auto seat = [](Level& level, const std::string& name) -> Seat& {
    return *std::ranges::find(level.seats, name, &Seat::name);
  };
  const auto sprite = [](Level& level, const std::string& tag) -> Sprite& {
    return *std::ranges::find_if(level.picture, [&](const Sprite& each) { return TagOf(each) == tag; });
  };
  // Two seats' places swapped, so that what the file says of them is false on the screen.
  damage(20, [&](Level& l) { std::swap(seat(l, "Bean").position, seat(l, "Quince").position); });
  // Two things overhead swapped, so that each hangs over the other's column.
  damage(12, [&](Level& l) { std::swap(sprite(l, "lamp").position, sprite(l, "clock").position); });
  // A box drawn at a seat tagged cushion.
  damage(68, [&](Level& l) {
    const Seat& cushioned =
        *std::ranges::find_if(l.seats, [](const Seat& s) { return std::ranges::count(s.tags, "cushion"); });
    for (Sprite& piece : l.picture) {
      if (TagOf(piece) == "cushion" && Distance(piece.position, cushioned.position) < 0.01)
        piece.art = ReplaceAll(piece.art, "cushion", "box");
    }
  });
  // A prop moved from its seat to the same place on another.
  damage(27, [&](Level& l) {
    Sprite& prop = sprite(l, "milk");
    const Seat& owner =
        *std::ranges::find_if(l.seats, [](const Seat& s) { return std::ranges::count(s.tags, "milk"); });
    const Seat& other =
        *std::ranges::find_if(l.seats, [&](const Seat& s) { return !std::ranges::count(s.tags, "milk"); });
    prop.position = {prop.position.x - owner.position.x + other.position.x,
                     prop.position.y - owner.position.y + other.position.y};
  });
  // The game's list of hard levels leaves out the first, which the game would then offer as an easy one.
  std::vector<int> hard = ReadHardLevels(Assets());
  const int unlisted = hard.front();
  hard.erase(hard.begin());
  std::filesystem::remove(copy.Path() + "/LevelHard.json");
  WriteHardLevels(copy.Path(), hard);
  // The backdrop drawn last, over everything.
  damage(30, [&](Level& l) { std::rotate(l.picture.begin(), l.picture.begin() + 1, l.picture.end()); });
  // A prop drawn four times its size, over the next seat too.
  damage(40, [&](Level& l) {
    for (Sprite& piece : l.picture) piece.scale *= piece.front ? 4 : 1;
  });
  // Art that goes out of its place's folder and back into another's.
  damage(5, [&](Level& l) { l.picture.back().art = ReplaceAll(l.picture.back().art, "/lake/", "/lake/../sunroom/"); });
  const auto [code, errors] = check();
  EXPECT_EQ(code, 1);
  // Only the changed levels are refused.
  std::istringstream lines(errors);
  for (std::string fault; std::getline(lines, fault);) {
    EXPECT_THAT(fault, testing::ContainsRegex("^Level (5|" + std::to_string(unlisted) + "|12|20|27|30|40|68): "));
  }
  EXPECT_THAT(errors, HasSubstr("Level 30: the backdrop is drawn over the "));
  EXPECT_THAT(errors,
              HasSubstr(fmt::format("Level {}: it is marked hard, but LevelHard.json does not list it", unlisted)));
  EXPECT_THAT(errors, testing::ContainsRegex(
                          "Level 40: the [a-z-]+ at \\[[-0-9.]+, [-0-9.]+\\] stands neither plainly on one seat nor "
                          "clear of them"));
  EXPECT_THAT(errors, testing::ContainsRegex("Level 5: the art \"Art/Places/lake/../sunroom/[a-z-]+\" is not of this "
                                             "place"));
  EXPECT_THAT(errors, testing::ContainsRegex("Level 20: the file says that (Bean|Quince) .*, which the picture does "
                                             "not show"));
  const Level lamplit = Shipped(12);
  const auto lamp =
      std::ranges::find_if(lamplit.seats, [](const Seat& s) { return std::ranges::count(s.tags, "lamp"); });
  EXPECT_THAT(errors, HasSubstr("Level 12: " + lamp->name +
                                " is tagged \"lamp\", which the picture does not show at "
                                "that seat"));
  EXPECT_THAT(errors, HasSubstr("Level 68: the picture shows \"box\" at "));
  EXPECT_THAT(errors,
              testing::ContainsRegex("Level 27: [A-Za-z]+ is tagged \"milk\", which the picture does not show"));
  EXPECT_THAT(errors, testing::ContainsRegex("Level 27: the picture shows \"milk\" at [A-Za-z]+'s seat"));
}

TEST_F(LevelChecking, ReportsAFileThatCannotBeUnderstood) {
  EXPECT_THAT(_check.CheckFile(kLevelCount + 1), ElementsAre(StartsWith("Level 101: cannot read")));
  EXPECT_ANY_THROW(ParseLevel(ReplaceAll(kRows, "[\"at\", 7", "[\"some\", 7")));
  EXPECT_ANY_THROW(ParseLevel(ReplaceAll(kRows, "\"justLeft\", 7, 1", "\"justLeft\", 7")));
  EXPECT_ANY_THROW(ParseLevel(ReplaceAll(kRows, "\"ID\": 7,", "")));
  // The game reads no part of a whole number, nor a third coordinate.
  EXPECT_ANY_THROW(ParseLevel(ReplaceAll(kRows, "\"colorID\": 1,", "\"colorID\": 1.5,")));
  EXPECT_ANY_THROW(ParseLevel(ReplaceAll(kRows, "\"ID\": 7,", "\"ID\": 4294967303,")));
  EXPECT_ANY_THROW(ParseLevel(ReplaceAll(kRows, "[-0.7, 1]", "[-0.7, 1, 0]")));
}

TEST_F(Levels, AllAreFair) {
  for (int number = 1; number <= kLevelCount; ++number) EXPECT_THAT(_check.CheckFile(number), IsEmpty());
}

// `seatOf` maps a cat's ID to the seat that it is tried on.
bool Holds(const Level& level, const Rule& rule, const std::vector<int>& seatOf) {
  const auto holds = [&](const Rule& part) { return Holds(level, part, seatOf); };
  if (rule.op == Rule::Op::At) return std::ranges::count(level.Find(seatOf[rule.cats[0]])->tags, rule.name) > 0;
  if (rule.op == Rule::Op::Rel) {
    return std::ranges::count(level.relations.at(rule.name), std::pair(seatOf[rule.cats[0]], seatOf[rule.cats[1]])) > 0;
  }
  if (rule.op == Rule::Op::Not) return !holds(rule.parts[0]);
  return rule.op == Rule::Op::All ? std::ranges::all_of(rule.parts, holds) : std::ranges::any_of(rule.parts, holds);
}

size_t CountSeatingsByTryingAll(const Level& level) {
  std::vector<int> seatOf(level.seats.size());
  std::iota(seatOf.begin(), seatOf.end(), 0);
  size_t count = 0;
  do {
    count += std::ranges::all_of(level.seats, [&](const Seat& s) { return !s.given || seatOf[s.id] == s.id; }) &&
             std::ranges::all_of(level.clues, [&](const Clue& clue) { return Holds(level, clue.rule, seatOf); });
  } while (std::ranges::next_permutation(seatOf).found);
  return count;
}

// Every proof rests on the solver never striking out a seat that is possible.
TEST_F(Levels, SolverFindsTheSeatingsThatTryingAllFinds) {
  ForEachLevel(1, [](Level level) {
    if (level.seats.size() > 6) return;
    for (; !level.clues.empty(); level.clues.pop_back()) {
      const Board board(level);
      const auto constraints = board.Compile(level.clues);
      EXPECT_THAT(Solver(board.Size(), board.Given()).Seatings(AllOf(constraints), 1000),
                  SizeIs(CountSeatingsByTryingAll(level)));
    }
  });
}

TEST_F(Levels, FirstTwoSuitTheTutorial) {
  const auto ids = [](const Level& level) {
    std::vector<int> inBarOrder;
    for (const Seat& seat : level.seats) inBarOrder.push_back(seat.HasCard() ? seat.id : -1);
    return inBarOrder;
  };
  EXPECT_THAT(ids(Shipped(1)), ElementsAre(1, 0));
  EXPECT_THAT(ids(Shipped(2)), testing::UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(Levels, LateOnesHaveTenCatsOrMore) {
  ForEachLevel(76, [](const Level& level) { EXPECT_GE(level.seats.size(), 10u); });
}

TEST_F(Levels, HardOnesAreListedAndFollowedByABreather) {
  std::vector<int> hard;
  for (int number = 1; number <= kLevelCount; ++number) {
    const Level level = Shipped(number);
    if (!level.hard) continue;
    hard.push_back(number);
    const Level next = Shipped(number + 1);
    EXPECT_TRUE(!next.hard && next.CardCount() < level.CardCount()) << number;
  }
  ASSERT_GE(hard.size(), 10u);
  EXPECT_GE(hard.front(), 10);
  EXPECT_EQ(ReadHardLevels(Assets()), hard);
}

TEST_F(Levels, EachKindOfClueIsFirstMetInAnEasyOne) {
  std::set<std::string> kinds;
  ForEachLevel(1, [&](const Level& level) {
    for (const Clue& clue : level.clues) {
      EXPECT_FALSE(kinds.insert(clue.rule.Shape()).second && level.hard) << clue.text;
    }
  });
  EXPECT_GE(kinds.size(), 12u);
}

TEST_F(Levels, FromTheTenthOnNoClueCanBeSpared) {
  ForEachLevel(10, [](const Level& level) {
    const Board board(level);
    const auto constraints = board.Compile(level.clues);
    for (size_t spared = 0; spared < constraints.size(); ++spared) {
      ClueSet rest = AllOf(constraints);
      std::erase(rest, &constraints[spared]);
      EXPECT_FALSE(Solves(board, rest, level.hard)) << level.clues[spared].text;
    }
  });
}

TEST_F(Levels, FromTheTwentiethOnFewCatsFollowFromOneClue) {
  const auto plainCats = [](const Level& level) {
    const Board board(level);
    return Count(PlacedByOneClue(board, AllOf(board.Compile(level.clues))));
  };
  EXPECT_EQ(plainCats(Shipped(2)), 2);
  ForEachLevel(20, [&](const Level& level) { EXPECT_LE(3 * plainCats(level), level.CardCount()); });
}

TEST_F(Levels, FromTheTwentiethOnHardOnesTakeMoreThanReadingTwoCluesTogether) {
  const auto yields = [](const Level& level) {
    std::vector<Rule> rules;
    for (const Clue& clue : level.clues) rules.push_back(clue.rule);
    return SolvesByPairs(Board(level), rules);
  };
  EXPECT_TRUE(yields(ParseLevel(kRows)));
  ForEachLevel(20, [&](const Level& level) { EXPECT_FALSE(level.hard && yields(level)); });
}

TEST_F(Levels, NoneNeedsAPencil) {
  ForEachLevel(1, [](const Level& level) {
    const Board board(level);
    EXPECT_TRUE(WalkThrough(board, AllOf(board.Compile(level.clues)), {3, level.hard}));
  });
}

TEST_F(Levels, NoTwoAreOnePuzzleUnderOtherNames) {
  std::set<PuzzleShape> puzzles;
  ForEachLevel(1, [&](const Level& level) {
    const Board board(level);
    const std::vector<Constraint> clues = board.Compile(level.clues);
    EXPECT_TRUE(puzzles.insert(ShapeOf(board.Size(), AllOf(clues))).second);
  });
}

TEST_F(Levels, PlacesLayoutsAndCastAreVaried) {
  std::set<std::string> places, names, wear;
  std::set<int> breeds, coats;
  std::set<std::set<std::pair<double, double>>> layouts;
  std::string lastPlace;
  ForEachLevel(1, [&](const Level& level) {
    EXPECT_NE(std::exchange(lastPlace, level.place), level.place);
    places.insert(level.place);
    std::set<std::pair<double, double>> layout;
    for (const Seat& seat : level.seats) {
      layout.emplace(seat.position.x, seat.position.y);
      names.insert(seat.name);
      breeds.insert(seat.catID);
      coats.insert(seat.colorID);
      if (!seat.mixStringName.empty()) wear.insert(seat.mixStringName);
    }
    layouts.insert(layout);
  });
  EXPECT_GE(places.size(), 10u);
  EXPECT_GE(layouts.size(), 20u);
  EXPECT_GE(names.size(), 60u);
  EXPECT_GE(breeds.size(), 8u);
  EXPECT_GE(coats.size(), 6u);
  EXPECT_GE(wear.size(), 10u);
}

TEST_F(Levels, EachThingInThePictureIsTaggedOnTheSeatNearestToIt) {
  ForEachLevel(1, [](const Level& level) {
    std::map<std::string, std::set<int>> tagged;
    for (const Seat& seat : level.seats) {
      for (const std::string& tag : seat.tags) tagged["Art/Places/" + level.place + "/" + tag].insert(seat.id);
    }
    std::map<std::string, std::set<int>> drawn;
    for (const Sprite& sprite : level.picture) {
      if (!tagged.contains(sprite.art)) continue;
      // Height counts for less, since what hangs over a seat hangs well clear of its cat.
      const auto distance = [&](const Seat& seat) {
        return std::hypot(seat.position.x - sprite.position.x, (seat.position.y - sprite.position.y) / 2);
      };
      drawn[sprite.art].insert(std::ranges::min(level.seats, {}, distance).id);
    }
    EXPECT_THAT(drawn, testing::Not(IsEmpty()));
    EXPECT_THAT(drawn, testing::IsSubsetOf(tagged));
  });
}

TEST_F(LongLevelGenerator, MakesTheLevelsThatAreShipped) {
  const Material material = Material::Read(LEVELS_DATA_DIR);
  const Sceneries sceneries = ReadSceneries(LEVELS_DATA_DIR, Assets());
  Generator generator(material, sceneries, _lettering);
  // As far as the first hard one: all of them would take minutes.
  for (const Outline& outline : material.plan) {
    EXPECT_EQ(FormatLevel(generator.Make(outline)), ReadFile(LevelPath(Assets(), outline.number)));
    if (outline.hard) break;
  }
}

}  // namespace
}  // namespace levels
