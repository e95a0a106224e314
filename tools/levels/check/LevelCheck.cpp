#include "levels/check/LevelCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "levels/check/LevelFile.h"
#include "levels/check/Material.h"
#include "levels/check/Readings.h"
#include "levels/check/Solver.h"

namespace levels {
namespace {

constexpr size_t kMaxNameLength = 7;
constexpr std::string_view kBackdrop = "backdrop";
// From this level on, a hard one must take more than reading two clues as one.
constexpr int kFirstSubtlyHard = 20;
// How far, in pixels, a seat's art may be from the size that the game takes a seat to be: files round to thousandths.
constexpr double kSizeSlack = 1;
// A prop, a thing overhead or furniture drawn at less than this share of the cats' scale is too small to make out.
constexpr double kSmallestArt = 0.5;

// In pixels from the middle of the stage.
constexpr Box kStage{-kStageMiddle.x, kStageMiddle.x, -kStageMiddle.y, kStageMiddle.y};
// About a seat's position at a cat scale of 1, from whisker to tail and from paws to the top of a hat.
constexpr Box kCat{-95, 100, -100, 135};
constexpr double kLabelGap = 4;
constexpr double kLabelHeight = 52;

std::array<Box, 2> CatAndLabel(const Seat& seat, double scale, double labelWidth) {
  const double x = seat.position.x * kPixelsPerUnit;
  const double y = seat.position.y * kPixelsPerUnit;
  const Box cat{x + kCat.left * scale, x + kCat.right * scale, y + kCat.bottom * scale, y + kCat.top * scale};
  const double labelTop = cat.bottom - kLabelGap;
  return {cat, {x - labelWidth / 2, x + labelWidth / 2, labelTop - kLabelHeight, labelTop}};
}

// A tag is read from the last part of the art's name, so art of another place, or a path that leads out of this
// place's folder and back into another, would be taken for this one's.
bool OfPlace(const std::string& art, const std::string& place) {
  std::vector<std::string> parts;
  for (size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
    to = art.find('/', from);
    parts.push_back(art.substr(from, to == std::string::npos ? std::string::npos : to - from));
  }
  const std::string& name = parts.back();
  return parts.size() == 4 && parts[0] == "Art" && parts[1] == "Places" && parts[2] == place && !name.empty() &&
         name != "." && name != ".." && art.find_first_of(std::string("\\\0", 2)) == std::string::npos;
}

// A thing as the game draws it: the picture behind the cats in the file's order; then the cats, those higher up the
// picture first, each with what it holds in front; then the rest of what is in front, in the file's order.
struct Layer {
  std::string name;
  Box box;
  std::tuple<int, double, int, size_t> order;
  std::optional<int> seat;  ///< The seat whose cat, seat art or held prop it is.
  bool meaningful = false;  ///< Whether the player must see it: a cat, a seat, a prop, a thing overhead, or furniture.
  bool sitting = false;     ///< Whether it is a cat or a seat, which stand at furniture as a matter of course.
  bool furniture = false;
  bool parting = false;  ///< Whether it parts a row, which shows only if nothing stands over it.
};

// Sampled across the middle of a thing, this many points of kSamples squared covered hide it.
constexpr int kSamples = 5;
constexpr int kHiddenSamples = 10;

std::vector<Layer> Layers(const Level& level, const Sight& sight) {
  std::vector<Layer> layers;
  for (size_t index = 0; index < level.picture.size(); ++index) {
    const Sprite& sprite = level.picture[index];
    const std::optional<Box> box = sight.DrawnBox(sprite);
    if (!box) continue;
    std::optional<int> seat = sprite.front ? sight.OwnerOf(sprite) : std::nullopt;
    if (sight.IsSeat(sprite)) seat = sight.CatOn(sprite);
    const auto order = !sprite.front ? std::tuple(0, 0.0, 0, index)
                       : seat        ? std::tuple(1, -sight.At(*seat).y, 1, index)
                                     : std::tuple(2, 0.0, 0, index);
    const bool furniture = sight.IsFurniture(sprite);
    layers.push_back({"the " + TagOf(sprite), *sight.ShownBox(sprite), order, seat,
                      furniture || sight.IsSeat(sprite) || sight.IsProp(sprite) || sight.IsOverhead(sprite),
                      sight.IsSeat(sprite), furniture, sight.IsParting(sprite)});
  }
  const double scale = level.catScale / kPixelsPerUnit;
  for (const Seat& seat : level.seats) {
    const Point at = seat.position;
    const Box cat{at.x + kCat.left * scale, at.x + kCat.right * scale, at.y + kCat.bottom * scale,
                  at.y + kCat.top * scale};
    layers.push_back({seat.name, cat, std::tuple(1, -at.y, 0, 0), seat.id, true, true});
  }
  return layers;
}

// A cat sits over its own seat and holds its own prop; cats, seats and what they hold stand at furniture, but not over
// what parts a row, which must show between them.
bool Belongs(const Layer& over, const Layer& under) {
  if (over.seat && over.seat == under.seat) return true;
  return (over.sitting || over.seat) && under.furniture && !under.parting;
}

// "the lamp", "the lamp and Miso", "the lamp, the clock and the window".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

std::string Rhyme(const std::string& name) { return name.substr(name.size() - std::min<size_t>(name.size(), 3)); }

std::set<int> CatsInBraces(const std::string& text) {
  std::set<int> cats;
  for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    int id = -1;
    const char* end = std::from_chars(text.data() + at + 1, text.data() + text.size(), id).ptr;
    cats.insert(*end == '}' ? id : -1);
  }
  return cats;
}

void CheckSeats(const Level& level, Faults& faults) {
  std::set<int> ids;
  for (const Seat& seat : level.seats) {
    if (!ids.insert(seat.id).second) faults.push_back(fmt::format("ID {} is repeated", seat.id));
    // The game shows "{7}" as a name, but never "{-7}".
    if (seat.id < 0) faults.push_back(fmt::format("ID {} is less than 0, and no clue can name it", seat.id));
  }
  if (level.CardCount() == 0) faults.push_back("no cat has a card");
  if (level.seats.size() > kMaxSeats) faults.push_back(fmt::format("there are more than {} seats", kMaxSeats));
  for (const auto& [name, pairs] : level.relations) {
    const auto strays = [&](const auto& pair) { return !ids.contains(pair.first) || !ids.contains(pair.second); };
    if (std::ranges::any_of(pairs, strays)) {
      faults.push_back(fmt::format("relation \"{}\" names an unknown seat", name));
    }
  }
}

void CheckVocabulary(const Level& level, const Rule& rule, Faults& faults) {
  const auto hasTag = [&](const Seat& seat) { return !seat.decoration && std::ranges::count(seat.tags, rule.name); };
  if (rule.op == Rule::Op::At && std::ranges::none_of(level.seats, hasTag)) {
    faults.push_back(fmt::format("unknown tag \"{}\"", rule.name));
  }
  if (rule.op == Rule::Op::Rel && !level.relations.contains(rule.name)) {
    faults.push_back(fmt::format("unknown relation \"{}\"", rule.name));
  }
  for (const Rule& part : rule.parts) CheckVocabulary(level, part, faults);
}

void CheckEveryCardHasAClue(const Level& level, Faults& faults) {
  for (const Seat& seat : level.seats) {
    const auto waitsForIt = [&](const Clue& clue) { return std::ranges::count(clue.args, seat.id) > 0; };
    if (seat.HasCard() && std::ranges::none_of(level.clues, waitsForIt)) {
      faults.push_back(fmt::format("{} is in no clue's args", seat.name));
    }
  }
}

std::string Describe(const Level& level, const Board& board, const std::vector<int>& seating) {
  std::vector<std::string> places;
  for (int cat = 0; cat < board.Size(); ++cat) {
    places.push_back(fmt::format("{} on {}", level.Find(board.IdOf(cat))->name, board.IdOf(seating[cat])));
  }
  return fmt::format("({})", fmt::join(places, ", "));
}

// A player reads "either ... or" as one of the two and not both, so in the seating just one may hold.
void CheckEitherOr(const Board& board, const Clue& clue, const Rule& rule, Faults& faults) {
  if (rule.op == Rule::Op::Not) return;
  for (const Rule& part : rule.parts) CheckEitherOr(board, clue, part, faults);
  const auto holds = [&](const Rule& part) { return board.HoldsWhenSolved(part); };
  if (rule.op == Rule::Op::Any && std::ranges::count_if(rule.parts, holds) > 1) {
    faults.push_back(
        fmt::format("clue \"{}\": more than one of its \"or\" holds, where a player takes just one", clue.text));
  }
}

Faults CheckLogic(const Level& level) {
  const Board board(level);
  const std::vector<Constraint> constraints = board.Compile(level.clues);
  const ClueSet clues = AllOf(constraints);

  const auto seatings = Solver(board.Size(), board.Given()).Seatings(clues, 2);
  if (seatings.empty()) return {"no solution"};
  const std::string first = Describe(level, board, seatings.front());
  if (seatings.size() > 1) return {"several solutions: " + first + " and " + Describe(level, board, seatings[1])};
  if (!std::ranges::is_sorted(seatings.front())) return {"the clues seat cats where they do not belong: " + first};
  Faults faults;
  for (const Clue& clue : level.clues) CheckEitherOr(board, clue, clue.rule, faults);
  if (!faults.empty()) return faults;
  if (!Solves(board, clues, level.hard)) return {"a guess is needed"};
  if (level.hard && Solves(board, clues, false)) return {"it is marked hard, but needs no supposing"};
  return {};
}

// A file's tags must be those that the picture shows: the player sees nothing else.
void CheckTags(const Level& level, const Sight& sight, const std::set<int>& puzzle, Faults& faults) {
  std::map<std::string, std::set<int>> tagged;
  for (const Seat& seat : level.seats) {
    if (!seat.decoration) {
      for (const std::string& tag : seat.tags) tagged[tag].insert(seat.id);
    }
  }
  // Art at a seat must be given wherever it is, rows and ends only where the file speaks of them.
  for (const auto& [tag, seats] : sight.Tags()) {
    if (sight.Drawn(tag)) tagged[tag];
  }
  const auto name = [&](int id) { return level.Find(id)->name; };
  for (const auto& [tag, inFile] : tagged) {
    if (!sight.Knows(tag)) {
      faults.push_back(fmt::format("the tag \"{}\" is nothing that this picture shows", tag));
      continue;
    }
    std::set<int> shown;
    std::ranges::set_intersection(sight.SeatsWith(tag), puzzle, std::inserter(shown, shown.end()));
    for (const int id : inFile) {
      if (!shown.contains(id)) {
        faults.push_back(
            fmt::format("{} is tagged \"{}\", which the picture does not show at that seat", name(id), tag));
      }
    }
    for (const int id : shown) {
      if (!inFile.contains(id)) {
        faults.push_back(
            fmt::format("the picture shows \"{}\" at {}'s seat, which the file does not tag", tag, name(id)));
      }
    }
  }
}

// And so must its relations, each that it lists.
void CheckRelations(const Level& level, const Sight& sight, const std::set<int>& puzzle, Faults& faults) {
  const auto name = [&](int id) { return level.Find(id)->name; };
  const auto inPuzzle = [&](const std::pair<int, int>& pair) {
    return puzzle.contains(pair.first) && puzzle.contains(pair.second);
  };
  for (const auto& [relation, listed] : level.relations) {
    const std::optional<Pairs> seen = sight.Relation(relation);
    if (!seen) {
      faults.push_back(fmt::format("the picture shows nothing that \"{}\" could mean", relation));
      continue;
    }
    std::set<std::pair<int, int>> inFile, shown;
    std::ranges::copy_if(listed, std::inserter(inFile, inFile.end()), inPuzzle);
    std::ranges::copy_if(*seen, std::inserter(shown, shown.end()), inPuzzle);
    for (const auto& [a, b] : inFile) {
      if (!shown.contains({a, b})) {
        faults.push_back(fmt::format("the file says that {} (\"{}\"), which the picture does not show",
                                     Sight::Say(relation, name(a), name(b)), relation));
      }
    }
    for (const auto& [a, b] : shown) {
      if (!inFile.contains({a, b})) {
        faults.push_back(fmt::format("the picture shows that {} (\"{}\"), which the file does not say",
                                     Sight::Say(relation, name(a), name(b)), relation));
      }
    }
  }
}

Faults CheckTruth(const Level& level, const Sight& sight) {
  Faults faults = sight.Doubts();
  std::set<int> puzzle;
  for (const Seat& seat : level.seats) {
    if (!seat.decoration) puzzle.insert(seat.id);
  }
  CheckTags(level, sight, puzzle, faults);
  CheckRelations(level, sight, puzzle, faults);
  return faults;
}

// A player who takes the picture another way must still find the one seating, and the same one.
Faults CheckReadings(const Level& level, const Sight& sight) {
  const std::vector<Constraint> meant = Board(level).Compile(level.clues);
  Faults faults;
  for (const Reading& reading : LooseReadings(level, sight)) {
    const Board seen(reading.level);
    std::vector<Constraint> constraints;
    for (const Clue& clue : level.clues) constraints.push_back(seen.Compile(reading.Read(clue.rule)));
    const auto seatings = Solver(seen.Size(), seen.Given()).Seatings(AllOf(constraints), 2);
    if (seatings.size() == 1 && std::ranges::is_sorted(seatings.front())) continue;

    std::vector<std::string> changed;
    for (size_t i = 0; i < constraints.size(); ++i) {
      if (constraints[i].ways != meant[i].ways) changed.push_back(fmt::format("\"{}\"", level.clues[i].text));
    }
    const auto other = std::ranges::find_if_not(seatings, std::ranges::is_sorted);
    const std::string outcome = other == seatings.end() ? "no seating fits"
                                                        : Describe(level, seen, *other) + " fits" +
                                                              (seatings.size() > 1 ? " as well" : " instead");
    faults.push_back(fmt::format("clue {}: with {}, {}", fmt::join(changed, " and "), reading.what, outcome));
  }
  return faults;
}

}  // namespace

LevelCheck::LevelCheck(std::string assets, const std::string& data, const Lettering& lettering)
    : _assets(std::move(assets)),
      _lettering(lettering),
      _skins(ReadSkins(_assets)),
      _material(Material::Read(data)),
      _sceneries(ReadSceneries(data, _assets, _material)),
      _wording(_material) {
  for (const int number : ReadHardLevels(_assets)) _hardLevels.insert(number);
  for (const Seat& cat : _material.cast) _cast.insert(cat.name);
}

Faults LevelCheck::CheckFile(int number) const {
  Faults faults;
  try {
    const Level level = ParseLevel(ReadFile(LevelPath(_assets, number)));
    faults = Check(level);
    CheckHardness(number, level, faults);
  } catch (const std::exception& error) {
    faults = {error.what()};
  }
  for (std::string& fault : faults) fault = fmt::format("Level {}: {}", number, fault);
  return faults;
}

void LevelCheck::CheckHardness(int number, const Level& level, Faults& faults) const {
  // The game knows a hard level by the list alone.
  if (level.hard != _hardLevels.contains(number)) {
    faults.push_back(fmt::format("it is {}marked hard, but LevelHard.json {} it", level.hard ? "" : "not ",
                                 level.hard ? "does not list" : "lists"));
  }
  // Supposing can be as slight as reading two clues about one cat as one.
  std::vector<Rule> rules;
  for (const Clue& clue : level.clues) rules.push_back(clue.rule);
  if (number >= kFirstSubtlyHard && level.hard && faults.empty() && SolvesByPairs(Board(level), rules)) {
    faults.push_back("it is marked hard, but two clues about one cat read as one solve it");
  }
}

Faults LevelCheck::Check(const Level& level) const {
  Faults faults;
  CheckSeats(level, faults);
  for (const Clue& clue : level.clues) CheckClue(level, clue, faults);
  const auto scenery = _sceneries.find(level.place);
  if (scenery == _sceneries.end()) faults.push_back(fmt::format("unknown place \"{}\"", level.place));
  // The solver can be asked only about a level whose rules make sense.
  if (faults.empty()) faults = CheckLogic(level);
  if (scenery != _sceneries.end()) {
    const Sight sight(level, scenery->second);
    const Faults untrue = CheckTruth(level, sight);
    // Readings of a picture that the file misstates would only repeat its faults.
    if (faults.empty() && untrue.empty()) faults = CheckReadings(level, sight);
    faults.insert(faults.end(), untrue.begin(), untrue.end());
    CheckScenery(level, sight, faults);
  }
  CheckEveryCardHasAClue(level, faults);
  // Apart from the clues' other faults, so that words alone never keep the solver from a level.
  _wording.Check(level, faults);
  CheckCast(level, faults);
  CheckPicture(level, faults);
  return faults;
}

void LevelCheck::CheckCast(const Level& level, Faults& faults) const {
  for (auto seat = level.seats.begin(); seat != level.seats.end(); ++seat) {
    for (const std::string& skin : {fmt::format("cat{}_{}", seat->catID, seat->colorID), seat->mixStringName}) {
      if (!skin.empty() && !_skins.contains(skin)) faults.push_back(fmt::format("unknown skin \"{}\"", skin));
    }
    if (seat->name.empty() || seat->name.size() > kMaxNameLength) {
      faults.push_back(fmt::format("the name \"{}\" does not fit a card", seat->name));
    } else if (!_cast.contains(seat->name)) {
      // Only the cast's names are known to read as names: "Nobody sits beside Pepper" would not.
      faults.push_back(fmt::format("the name \"{}\" is none of the cast's", seat->name));
    }
    for (auto other = level.seats.begin(); other != seat; ++other) {
      if (EasilyConfused(*other, *seat)) {
        faults.push_back(fmt::format("{} and {} are too alike", other->name, seat->name));
      }
    }
  }
}

void LevelCheck::CheckClue(const Level& level, const Clue& clue, Faults& faults) const {
  Faults own;
  const std::set<int> cats = clue.rule.Cats();
  std::set<int> cards;
  for (const int id : cats) {
    const Seat* seat = level.Find(id);
    if (!seat || seat->decoration) own.push_back(fmt::format("cat {} is not in the puzzle", id));
    if (seat && seat->HasCard()) cards.insert(id);
  }
  if (cats.size() > kMaxClueCats) own.push_back(fmt::format("it names more than {} cats", kMaxClueCats));
  if (CatsInBraces(clue.text) != cats) own.push_back("the text's cats are not the rule's");
  if (clue.args.empty()) {
    own.push_back("it has no args");
  } else if (std::set(clue.args.begin(), clue.args.end()) != cards) {
    own.push_back("its args are not those of its cats that have a card");
  }
  if (!_lettering.FitsClueRow(level.Spell(clue.text))) own.push_back("it takes more than two lines");
  CheckVocabulary(level, clue.rule, own);
  for (const std::string& fault : own) faults.push_back(fmt::format("clue \"{}\": {}", clue.text, fault));
}

void LevelCheck::CheckPicture(const Level& level, Faults& faults) const {
  // The backdrop draws the place, its shelves or floors as well, behind everything else.
  const auto backdrops = std::ranges::count_if(level.picture, [](const Sprite& s) { return TagOf(s) == kBackdrop; });
  if (backdrops != 1 || level.picture.empty() || TagOf(level.picture.front()) != kBackdrop) {
    faults.push_back(
        fmt::format("the picture must begin with its place's backdrop, and have no other; it has {}", backdrops));
  } else if (const Sprite& backdrop = level.picture.front();
             Distance(backdrop.position, {}) > 0 || backdrop.scale != 1 || backdrop.flip) {
    // Where the backdrop draws its shelves and floors is where the layouts put the seats.
    faults.push_back(
        fmt::format("{} must stand at [0, 0], at a scale of 1 and unflipped, where its rows are", Piece(backdrop)));
  }
  std::vector<std::pair<const Seat*, Box>> boxes;
  for (const Seat& seat : level.seats) {
    std::set<std::string> touched;
    for (const Box& box : CatAndLabel(seat, level.catScale, _lettering.LabelWidth(seat.name))) {
      if (!kStage.Contains(box)) faults.push_back(fmt::format("{} is partly off the stage", seat.name));
      for (const auto& [other, otherBox] : boxes) {
        if (box.Overlaps(otherBox)) touched.insert(other->name);
      }
      boxes.emplace_back(&seat, box);
    }
    for (const std::string& name : touched) faults.push_back(fmt::format("{} and {} overlap", name, seat.name));
  }
  for (const Sprite& sprite : level.picture) {
    if (!OfPlace(sprite.art, level.place)) {
      faults.push_back("the art \"" + sprite.art + "\" is not of this place");
    } else if (!std::ifstream(_assets + "/" + sprite.art + ".svg")) {
      faults.push_back("unknown art \"" + sprite.art + "\"");
    }
  }
}

void LevelCheck::CheckSizes(const Level& level, const Sight& sight, Faults& faults) const {
  const Point seat{kSeatWidth * level.catScale * kPixelsPerUnit, kSeatHeight * level.catScale * kPixelsPerUnit};
  const Box stage{kStage.left / kPixelsPerUnit, kStage.right / kPixelsPerUnit, kStage.bottom / kPixelsPerUnit,
                  kStage.top / kPixelsPerUnit};
  for (const Sprite& sprite : level.picture) {
    const std::optional<Box> drawn = sight.DrawnBox(sprite);
    if (!drawn) continue;
    const Point size{(drawn->right - drawn->left) * kPixelsPerUnit, (drawn->top - drawn->bottom) * kPixelsPerUnit};
    const std::string piece = Piece(sprite);
    const bool atASeat = sight.IsSeat(sprite) || sight.IsProp(sprite) || sight.IsOverhead(sprite);
    if (sprite.scale <= 0) {
      faults.push_back(fmt::format("{} is drawn at a scale of {}, where nothing shows", piece, sprite.scale));
    } else if (sight.IsSeat(sprite) &&
               (std::abs(size.x - seat.x) > kSizeSlack || std::abs(size.y - seat.y) > kSizeSlack)) {
      // A cat is drawn at the cat scale, and the game looks for a seat's prop within a seat of that size.
      faults.push_back(
          fmt::format("{} is drawn {:.0f} by {:.0f} pixels, not the {:.0f} by {:.0f} of a seat at this "
                      "cat scale",
                      piece, size.x, size.y, seat.x, seat.y));
    } else if ((atASeat || sight.IsFurniture(sprite)) && !sight.IsSeat(sprite) &&
               sprite.scale < kSmallestArt * level.catScale) {
      faults.push_back(fmt::format("{} is drawn at a scale of {}, too small to make out", piece, sprite.scale));
    }
    // Furniture may reach beyond the stage, as an aisle does; what stands at a seat may not.
    if ((atASeat || sight.IsFurniture(sprite)) &&
        (!stage.Holds(sprite.position) || (atASeat && !stage.Contains(*sight.ShownBox(sprite))))) {
      faults.push_back(fmt::format("{} is drawn off the stage, where nobody sees it", piece));
    }
    // The cats are in front of all but what they hold.
    if (sprite.front && !sight.IsProp(sprite)) {
      faults.push_back(fmt::format("{} is drawn in front of the cats, where only what a cat holds may be", piece));
    }
    if (const std::optional<int> cat = sight.IsSeat(sprite) ? sight.CatOn(sprite) : std::nullopt) {
      const double off = Distance(sight.At(*cat), sprite.position) * kPixelsPerUnit;
      if (off > kSizeSlack) {
        faults.push_back(
            fmt::format("{} is drawn {:.0f} pixels off {}'s seat, and the game takes a seat to be where "
                        "its cat sits",
                        piece, off, level.Find(*cat)->name));
      }
    }
    if (sight.IsProp(sprite) && !sight.PlainlyPlaced(sprite)) {
      faults.push_back(fmt::format("{} stands neither plainly on one seat nor clear of them all", piece));
    }
  }
}

void LevelCheck::CheckCovers(const Level& level, const Sight& sight, Faults& faults) const {
  const std::vector<Layer> layers = Layers(level, sight);
  // The covers of each thing that is hidden, by their names, and the things that those covers hide.
  std::map<std::vector<std::string>, std::vector<std::string>> hidden;
  for (const Layer& under : layers) {
    if (!under.meaningful) continue;
    std::vector<std::string> covers;
    int covered = 0;
    bool middle = false;
    for (int i = 0; i < kSamples; ++i) {
      for (int j = 0; j < kSamples; ++j) {
        // Points across the middle of its box, clear of its margins.
        const double across = (0.1 + 0.8 * i / (kSamples - 1));
        const double up = (0.1 + 0.8 * j / (kSamples - 1));
        const Point point{under.box.left + across * (under.box.right - under.box.left),
                          under.box.bottom + up * (under.box.top - under.box.bottom)};
        const auto over = std::ranges::find_if(layers, [&](const Layer& layer) {
          return layer.order > under.order && layer.box.Holds(point) && !Belongs(layer, under);
        });
        if (over == layers.end()) continue;
        ++covered;
        middle |= i == kSamples / 2 && j == kSamples / 2;
        if (std::ranges::count(covers, over->name) == 0) covers.push_back(over->name);
      }
    }
    std::vector<std::string>& things = hidden[covers];
    // Its middle shows what it is; most of it, that it is there.
    if ((middle || covered >= kHiddenSamples) && std::ranges::count(things, under.name) == 0) {
      things.push_back(under.name);
    }
  }
  for (const auto& [covers, things] : hidden) {
    if (things.empty()) continue;
    faults.push_back(fmt::format("{} {} drawn over {}, and hide{} {}", Listed(covers), covers.size() > 1 ? "are" : "is",
                                 Listed(things), covers.size() > 1 ? "" : "s", things.size() > 1 ? "them" : "it"));
  }
}

void LevelCheck::CheckScenery(const Level& level, const Sight& sight, Faults& faults) const {
  CheckSizes(level, sight, faults);
  CheckCovers(level, sight, faults);
  // The player counts the places that look like seats against the cards.
  for (const std::string& tag : sight.EmptySeats())
    faults.push_back(fmt::format("there is a {} where no cat sits", tag));
  const auto seats = std::ranges::count_if(level.picture, [&](const Sprite& sprite) { return sight.IsSeat(sprite); });
  if (seats != std::ssize(level.seats)) {
    faults.push_back(fmt::format("the picture shows {} seats for {} cats", seats, level.seats.size()));
  }
  for (const Sprite& sprite : level.picture) {
    const std::optional<int> owner = sight.OwnerOf(sprite);
    if (sight.IsRoomy(sprite) && (!sprite.front || !owner)) {
      faults.push_back(fmt::format("{} may be taken for a seat of its own", Piece(sprite)));
    }
    // Behind its cat, a prop that stands on the seat is mostly hidden.
    if (sight.IsProp(sprite) && owner && !sprite.front) {
      faults.push_back(
          fmt::format("{} is drawn behind {}, where it hardly shows", Piece(sprite), level.Find(*owner)->name));
    }
  }
}

bool EasilyConfused(const Seat& a, const Seat& b) {
  // The coat is what the eye sees first, so cats of one coat must differ in both of the other things.
  if (a.colorID == b.colorID && (a.catID == b.catID || a.mixStringName == b.mixStringName)) return true;
  return a.name.substr(0, 1) == b.name.substr(0, 1) || Rhyme(a.name) == Rhyme(b.name);
}

}  // namespace levels
