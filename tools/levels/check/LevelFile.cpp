/*
 * Turns levels into the JSON text of their files and back, and gathers from the assets and data
 * folders what the checks need to know about skins and places. ParseLevel builds a Level out of
 * seats, relations, clues and sprites, and FormatLevel writes the same members again through the
 * Format overloads, so a member added to one side needs its counterpart on the other.
 * ReadSceneries first collects what the arrangements say, then gives each place a copy of it and
 * adds the place's own landmarks, drawn rows and art sizes. Input that cannot be read ends in an
 * exception, not in a half-filled result.
 */
#include "levels/check/LevelFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "levels/check/Material.h"

namespace levels {
namespace {

using nlohmann::json;

// Indexed by the value of Rule::Op, so the names must stand in the order of that enumeration.
// ParseRule compares against the same words.
constexpr const char* kOpNames[] = {"at", "rel", "not", "all", "any"};

// As strict as the game, which refuses what it cannot read whole: 2.9 is no colour, and a place has two numbers.
Point ParsePoint(const json& point) {
  if (!point.is_array() || point.size() != 2)
    throw std::runtime_error(point.dump() + " is not a position of two numbers");
  return {point.at(0), point.at(1)};
}

int Whole(const json& holder, const char* member) {
  const json& number = holder.at(member);
  // The game reads 32 bits, and would refuse a larger one rather than wrap it.
  if (!number.is_number_integer() || number.get<int64_t>() < std::numeric_limits<int>::min() ||
      number.get<int64_t>() > std::numeric_limits<int>::max()) {
    throw std::runtime_error(
        fmt::format("\"{}\": {} is not a whole number that the game reads", member, number.dump()));
  }
  return number;
}

// ID, name, catID, colorID and position must be present, or at() throws. The other members fall
// back to the defaults given here.
Seat ParseSeat(const json& seat) {
  return {.id = Whole(seat, "ID"),
          .name = seat.at("name"),
          .catID = Whole(seat, "catID"),
          .colorID = Whole(seat, "colorID"),
          .mixStringName = seat.value("mixStringName", ""),
          .position = ParsePoint(seat.at("position")),
          .tags = seat.value("tags", std::vector<std::string>()),
          .given = seat.value("given", false),
          .decoration = seat.value("decoration", false)};
}

// Dumping through json adds the quotes and escapes what is inside, so a clue that itself holds
// quotation marks still yields valid JSON.
std::string Quoted(const std::string& text) { return json(text).dump(); }

// Art is drawn centred, at the size that its outermost element gives.
Point HalfSizeOf(const std::string& svg) {
  // Static, so the pattern is compiled once for all the art. It wants width before height within
  // the opening tag, both as bare numbers: width="120" height="80" gives half sizes 60 and 40,
  // while "120px" does not match and ends in the exception below.
  static const std::regex size(R"re(<svg\b[^>]*?\bwidth="([0-9.]+)"[^>]*?\bheight="([0-9.]+)")re");
  std::smatch found;
  const std::string text = ReadFile(svg);
  if (!std::regex_search(text, found, size)) throw std::runtime_error(svg + " gives no width and height");
  return {std::stod(found[1]) / 2, std::stod(found[2]) / 2};
}

std::string Format(Point point) { return fmt::format("[{}, {}]", Rounded(point.x), Rounded(point.y)); }

// The inverse of ParseRule. "at" puts the cat before the name and "rel" the name before the cats;
// the other kinds hold no cats of their own and write their parts by recursion, as in ["not",
// ["at", 3, "sofa"]].
std::string Format(const Rule& rule) {
  if (rule.op == Rule::Op::At) return fmt::format(R"(["at", {}, {}])", rule.cats[0], Quoted(rule.name));
  if (rule.op == Rule::Op::Rel) return fmt::format(R"(["rel", {}, {}])", Quoted(rule.name), fmt::join(rule.cats, ", "));
  std::string text = "[" + Quoted(kOpNames[static_cast<int>(rule.op)]);
  for (const Rule& part : rule.parts) text += ", " + Format(part);
  return text + "]";
}

// "given" and "decoration" are written only when true, which loses nothing because ParseSeat takes
// a missing one as false.
std::string Format(const Seat& seat) {
  return fmt::format(
      R"({{"ID": {}, "name": {}, "catID": {}, "colorID": {}, "mixStringName": {}, "position": {}, "tags": {}{}{}}})",
      seat.id, Quoted(seat.name), seat.catID, seat.colorID, Quoted(seat.mixStringName), Format(seat.position),
      json(seat.tags).dump(), seat.given ? R"(, "given": true)" : "", seat.decoration ? R"(, "decoration": true)" : "");
}

std::string Format(const Clue& clue) {
  return fmt::format(R"({{"text": {}, "args": [{}], "rule": {}}})", Quoted(clue.text), fmt::join(clue.args, ", "),
                     Format(clue.rule));
}

std::string Format(const Sprite& sprite) {
  return fmt::format(R"({{"art": {}, "position": {}, "scale": {}{}{}}})", Quoted(sprite.art), Format(sprite.position),
                     Rounded(sprite.scale), sprite.front ? R"(, "front": true)" : "",
                     sprite.flip ? R"(, "flip": true)" : "");
}

// Has to be declared above Lines, whose call to Format finds by ordinary lookup only the overloads
// that precede it.
std::string Format(const decltype(Level::relations)::value_type& relation) {
  return Quoted(relation.first) + ": " + json(relation.second).dump();
}

// Puts each item on a line of its own, with the comma before every item but the first, since JSON
// allows none after the last. An empty list gives just a line break, which is still valid between
// the brackets.
template <class Items>
std::string Lines(const Items& items) {
  std::string text;
  for (const auto& item : items) text += (text.empty() ? "\n    " : ",\n    ") + Format(item);
  return text + "\n  ";
}

// The rows that a place's backdrop draws are where the seats of its layouts stand, in any of them.
std::vector<double> DrawnRows(const Material& material, const json& arrangements, const std::string& place) {
  // Seats in a row that the backdrop draws stand a little higher where the cats are bigger.
  constexpr double kOneRow = 60;
  std::vector<double> heights;
  for (const Outline& outline : material.plan) {
    const Layout& layout = material.layouts.at(outline.layout);
    if (outline.place != place || !arrangements.at(layout.arrangement).value("drawnRows", false)) continue;
    for (const Spot& spot : layout.spots) heights.push_back(spot.y);
  }
  // The grouping below compares a height only with the latest row, so it depends on ascending
  // order.
  std::ranges::sort(heights);
  std::vector<double> sums;
  std::vector<int> counts;
  for (const double height : heights) {
    // A height joins the latest row while it is less than kOneRow below that row's mean so far.
    // With 300, 310 and 420, 310 is 10 from 300 and joins it; 420 is 115 from their mean of 305
    // and starts a second row.
    if (sums.empty() || height - sums.back() / counts.back() >= kOneRow) {
      sums.push_back(0);
      counts.push_back(0);
    }
    sums.back() += height;
    ++counts.back();
  }
  // From pixels down from the top of the stage to world units up from its middle.
  std::vector<double> rows;
  // Each row becomes the mean of its heights, listed from the top of the stage down. No row has a
  // count of zero, because a row is only begun for a height that is then added to it.
  for (size_t row = 0; row < sums.size(); ++row)
    rows.push_back((kStageMiddle.y - sums[row] / counts[row]) / kPixelsPerUnit);
  return rows;
}

}  // namespace

std::string FormatRule(const Rule& rule) { return Format(rule); }

std::string ReadFile(const std::string& path) {
  const std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream file(path);
  // Flushing before the test brings a failed write to light here; left to the destructor, it would
  // go unnoticed. A file that could not be opened fails the same test.
  if (!(file << text).flush()) throw std::runtime_error("cannot write " + path);
}

std::string LevelPath(const std::string& assets, int number) {
  return fmt::format("{}/Level/Level {}.json", assets, number);
}

// The length is tested along with the word, so a known word with the wrong number of operands is
// refused as well. ["rel", "beside", 2, 5] becomes a Rel rule with the name "beside" and the cats
// 2 and 5, in that order.
Rule ParseRule(const json& rule) {
  const std::string op = rule.at(0);
  if (op == "at" && rule.size() == 3) return {Rule::Op::At, rule[2], {rule[1].get<int>()}};
  if (op == "rel" && rule.size() == 4) return {Rule::Op::Rel, rule[1], {rule[2].get<int>(), rule[3].get<int>()}};
  if (op == "not" && rule.size() == 2) return {.op = Rule::Op::Not, .parts = {ParseRule(rule[1])}};
  // "all" and "any" need at least one part; anything else that gets this far is no rule.
  if ((op != "all" && op != "any") || rule.size() < 2) throw std::runtime_error(rule.dump() + " is not a rule");

  Rule whole{op == "all" ? Rule::Op::All : Rule::Op::Any};
  for (size_t i = 1; i < rule.size(); ++i) whole.parts.push_back(ParseRule(rule[i]));
  return whole;
}

Level ParseLevel(const std::string& text) {
  const json file = json::parse(text);
  // Place, seats and clues are required. Hardness, cat scale, relations and picture may be left
  // out, as may a clue's args.
  Level level{.place = file.at("place"), .hard = file.value("hard", false), .catScale = file.value("catScale", 1.0)};
  for (const json& seat : file.at("seats")) level.seats.push_back(ParseSeat(seat));
  file.value("relations", json::object()).get_to(level.relations);
  for (const json& clue : file.at("clues")) {
    level.clues.push_back({clue.at("text"), clue.value("args", std::vector<int>()), ParseRule(clue.at("rule"))});
  }
  for (const json& sprite : file.value("picture", json::array())) {
    level.picture.push_back({sprite.at("art"), ParsePoint(sprite.at("position")), sprite.value("scale", 1.0),
                             sprite.value("front", false), sprite.value("flip", false)});
  }
  return level;
}

std::string FormatLevel(const Level& level) {
  // Doubled braces stand for single ones in a format string. Positions and sprite scales pass
  // through Rounded on their way out, so they may come back slightly changed when the text is
  // parsed again.
  return fmt::format(R"({{
  "place": {},
  "hard": {},
  "catScale": {},
  "seats": [{}],
  "relations": {{{}}},
  "clues": [{}],
  "picture": [{}]
}}
)",
                     Quoted(level.place), level.hard, level.catScale, Lines(level.seats), Lines(level.relations),
                     Lines(level.clues), Lines(level.picture));
}

std::vector<int> ReadHardLevels(const std::string& assets) {
  return json::parse(ReadFile(assets + "/LevelHard.json")).at("LevelHard");
}

// Replaces the whole file, so the list must hold every hard level and not just the new ones.
void WriteHardLevels(const std::string& assets, const std::vector<int>& numbers) {
  WriteFile(assets + "/LevelHard.json", fmt::format("{{\"LevelHard\": [{}]}}\n", fmt::join(numbers, ", ")));
}

std::set<std::string> ReadSkins(const std::string& assets) {
  const json skeleton = json::parse(ReadFile(assets + "/Skeletons/Cat.json"));
  std::set<std::string> skins;
  // A skin with "{}" in its name comes in every palette.
  for (const auto& skin : skeleton.at("skins").items()) {
    for (const auto& palette : skeleton.at("palettes").items()) {
      // A name without "{}" comes out the same for every palette, and the set keeps it once.
      skins.insert(ReplaceAll(skin.key(), "{}", palette.key()));
    }
  }
  return skins;
}

Sceneries ReadSceneries(const std::string& data, const std::string& assets) {
  return ReadSceneries(data, assets, Material::Read(data));
}

Sceneries ReadSceneries(const std::string& data, const std::string& assets, const Material& material) {
  // What the arrangements say holds for every place.
  Scenery common;
  const json arrangements = json::parse(ReadFile(data + "/arrangements.json"));
  for (const auto& [name, arrangement] : arrangements.items()) {
    const json& rows = arrangement.value("rows", json::array());
    for (size_t row = 0; row < rows.size(); ++row) {
      // The first row is tested first, so a lone row counts as Top. Two rows are Top and Bottom,
      // and any between the first and the last are Middle.
      const RowPlace place = row == 0 ? RowPlace::Top : row + 1 == rows.size() ? RowPlace::Bottom : RowPlace::Middle;
      // emplace leaves an existing entry alone, so arrangements may share a row tag as long as it
      // means the same place. A tag that is second of two rows in one and second of three in
      // another would be both Bottom and Middle, and throws.
      const auto [named, added] = common.rows.emplace(rows[row].at("tag"), place);
      if (!added && named->second != place) throw std::runtime_error("row \"" + named->first + "\" is in two places");
    }
    const json& ends = arrangement.value("ends", json::array());
    // There is one pair of ends for all arrangements: the last one that lists exactly two sets it.
    if (ends.size() == 2) {
      common.leftEnd = ends[0].at("tag");
      common.rightEnd = ends[1].at("tag");
    }
    for (const json& parting : arrangement.value("parting", json::array())) common.partings.insert(parting);
    for (const json& table : arrangement.value("across", json::array())) common.tables.insert(table);
    for (const json& ring : arrangement.value("around", json::array())) common.rings.insert(ring.get<std::string>());
    for (const json& holder : arrangement.value("holders", json::array())) common.holders.insert(holder);
  }

  Sceneries sceneries;
  for (const auto& entry : std::filesystem::directory_iterator(data + "/places")) {
    if (entry.path().extension() != ".json") continue;
    const json place = json::parse(ReadFile(entry.path()));
    const std::string name = entry.path().stem();
    // A copy, so that what is added for this place does not reach the others.
    Scenery& scenery = sceneries[name] = common;
    // Files the tags of one sort of landmark under their own set, and the roomy ones also under a
    // set that all three sorts share.
    const auto tags = [&](const char* sort, std::set<std::string>& into) {
      for (const json& landmark : place.value(sort, json::array())) {
        into.insert(landmark.at("tag").get<std::string>());
        if (landmark.value("roomy", false)) scenery.roomy.insert(landmark.at("tag").get<std::string>());
      }
    };
    tags("seats", scenery.seats);
    tags("props", scenery.props);
    tags("overheads", scenery.overheads);
    scenery.drawnRows = DrawnRows(material, arrangements, name);
    const std::filesystem::path art = fmt::format("{}/Art/Places/{}", assets, name);
    // A place without an art folder stays in the result, with no half sizes. This skips the rest
    // of the loop body, so anything that holds for every place belongs above it.
    if (!std::filesystem::is_directory(art)) continue;
    for (const auto& file : std::filesystem::directory_iterator(art)) {
      if (file.path().extension() == ".svg") scenery.halfSizes[file.path().stem()] = HalfSizeOf(file.path());
    }
  }
  return sceneries;
}

}  // namespace levels
