#pragma once

#include <string>
#include <vector>

namespace ProjectTemplate {

struct ClueDataConfig {
  /// An id in braces stands for that cat's name.
  std::string _fullClue;
  /// The cats that must be seated for the clue to be done.
  std::vector<int> _args;

  const std::string& FullClue() const { return _fullClue; }
  const std::vector<int>& Args() const { return _args; }
};

/// A level's clues, in the order they are listed.
struct LevelClue {
  std::vector<ClueDataConfig> _listClues;

  const std::vector<ClueDataConfig>& ListClues() const { return _listClues; }
};

}  // namespace ProjectTemplate
