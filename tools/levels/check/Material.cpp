/*
 * Turns the JSON files of a data folder into one Material. Small parsers each make one struct out
 * of one JSON object: a field read with at() must be there, while one read with value() falls back
 * to a default. Material::Read drives them through ParseFile and fills the plan and the layouts
 * before the places, because the plan says which place files to open and which layouts must exist.
 */
#include "levels/check/Material.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "levels/check/LevelFile.h"

namespace levels {
namespace {

using nlohmann::json;

template <class Parse>
void ParseFile(const std::string& path, Parse parse) {
  // The callback runs inside the try as well, so a missing key or a value of the wrong type is
  // reported with the path, just like a syntax error. Exceptions of other types pass through
  // unchanged.
  try {
    parse(json::parse(ReadFile(path)));
  } catch (const json::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

std::vector<Landmark> ParseLandmarks(const json& owner, const std::string& sort) {
  std::vector<Landmark> landmarks;
  // The key is the plural of the sort, so "seat" reads the list "seats". An owner without that
  // list simply has no such landmarks.
  for (const json& landmark : owner.value(sort + "s", json::array())) {
    landmarks.push_back({sort, landmark.at("tag"), landmark.value("where", ""), landmark.value("what", ""),
                         landmark.value("phrases", Phrases())});
  }
  return landmarks;
}

Place ParsePlace(const json& place) {
  return {.seats = ParseLandmarks(place, "seat"),
          .props = ParseLandmarks(place, "prop"),
          .overheads = ParseLandmarks(place, "overhead"),
          .words = place.value("words", Words()),
          .phrases = place.at("phrases")};
}

Arrangement ParseArrangement(const json& arrangement) {
  return {.relations = arrangement.at("relations"),
          .rows = ParseLandmarks(arrangement, "row"),
          .ends = ParseLandmarks(arrangement, "end"),
          .words = arrangement.value("words", Words()),
          .phrases = arrangement.value("phrases", Phrases())};
}

Layout ParseLayout(const json& source) {
  // These values go by position, so they must keep the order in which Layout declares its first
  // three fields.
  Layout layout{source.at("arrangement"), source.at("catScale"), source.value("plainEnds", false)};
  // What is a row, and what parts one, the picture shows.
  for (const json& seats : source.value("runs", json::array())) {
    // A run shares one height: x [100, 200] with y 50 gives the spots (100, 50) and (200, 50).
    for (const json& x : seats.at("x")) layout.spots.push_back({x, seats.at("y")});
  }
  for (const json& spot : source.value("ring", json::array())) layout.spots.push_back({spot.at(0), spot.at(1)});
  for (const json& piece : source.value("furniture", json::array())) {
    layout.furniture.push_back({piece.at("art"), {piece.at("x"), piece.at("y")}, piece.value("scale", 1.0)});
  }
  return layout;
}

ClueKind ParseKind(const json& kind) {
  return {.name = kind.at("name"),
          .rule = ParseRule(kind.at("rule")),
          .from = kind.at("from"),
          .weight = kind.at("weight"),
          .sorts = kind.value("sorts", std::set<std::string>()),
          .phrases = kind.at("phrases")};
}

Outline ParseOutline(const json& outline) {
  return {.number = outline.at("level"),
          .place = outline.at("place"),
          .layout = outline.at("layout"),
          .given = outline.value("given", 0),
          .depth = outline.at("depth"),
          .hard = outline.value("hard", false)};
}

Seat ParseCat(const json& cat) {
  return {.name = cat.at("name"),
          .catID = cat.at("breed"),
          .colorID = cat.at("coat"),
          .mixStringName = cat.value("wears", "")};
}

}  // namespace

Material Material::Read(const std::string& folder) {
  Material material;
  ParseFile(folder + "/plan.json", [&](const json& file) {
    material.seed = file.at("seed");
    for (const json& outline : file.at("levels")) material.plan.push_back(ParseOutline(outline));
  });
  ParseFile(folder + "/arrangements.json", [&](const json& file) {
    for (const auto& item : file.items()) material.arrangements[item.key()] = ParseArrangement(item.value());
  });
  ParseFile(folder + "/layouts.json", [&](const json& file) {
    for (const auto& item : file.items()) material.layouts[item.key()] = ParseLayout(item.value());
  });
  ParseFile(folder + "/clues.json", [&](const json& file) {
    for (const json& kind : file) material.kinds.push_back(ParseKind(kind));
  });
  ParseFile(folder + "/cast.json", [&](const json& file) {
    for (const json& cat : file) material.cast.push_back(ParseCat(cat));
  });
  // Needs the plan and the layouts filled above. A place that several levels share is read once,
  // and a place file that no outline names is never opened.
  for (const Outline& outline : material.plan) {
    if (!material.layouts.contains(outline.layout)) throw std::runtime_error("unknown layout " + outline.layout);
    if (material.places.contains(outline.place)) continue;
    ParseFile(folder + "/places/" + outline.place + ".json",
              [&](const json& file) { material.places[outline.place] = ParsePlace(file); });
  }
  return material;
}

}  // namespace levels
