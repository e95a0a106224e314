#pragma once

#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "levels/check/Level.h"
#include "levels/check/Material.h"
#include "levels/check/Sight.h"

// Whatever cannot be read, written or understood throws an exception that says what it was.
namespace levels {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

/// Where a level's file lies under an assets folder.
std::string LevelPath(const std::string& assets, int number);

Level ParseLevel(const std::string& text);
Rule ParseRule(const nlohmann::json& rule);
/// A rule as a level file writes it: ["not", ["rel", "beside", 0, 1]].
std::string FormatRule(const Rule& rule);
/// The text of a level's file: one seat, clue or sprite a line, so that changes read well.
std::string FormatLevel(const Level& level);

std::vector<int> ReadHardLevels(const std::string& assets);
void WriteHardLevels(const std::string& assets, const std::vector<int>& numbers);

/// What the art of each place shows, from the place and arrangement files in the `data` folder and the art in `assets`.
Sceneries ReadSceneries(const std::string& data, const std::string& assets);
/// The same, with the data folder's layouts and plan already read.
Sceneries ReadSceneries(const std::string& data, const std::string& assets, const Material& material);

/// The name of every skin of the cat skeleton.
std::set<std::string> ReadSkins(const std::string& assets);

}  // namespace levels
