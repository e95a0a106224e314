#pragma once

#include <string>

namespace ProjectTemplate {

/// Which cat belongs on a seat. A card points at its seat's record, and that identity is what makes a drop right.
struct CharId {
  int ID = 0;  ///< Unique within the level.
  int catID = 0;
  int colorID = 0;
  std::string mixStringName;  ///< Something to wear, or empty.

  std::string SkinName() const { return "cat" + std::to_string(catID) + "_" + std::to_string(colorID); }
};

}  // namespace ProjectTemplate
