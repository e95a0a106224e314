/*
 * Splits the text of an enumerator list at its commas and gives each name a value, counting on
 * from the one before.
 */
#include "engine/scene/EnumNames.h"

#include <string>

std::vector<Enumerator> ParseEnumerators(std::string_view list) {
  std::vector<Enumerator> enumerators;
  // The preprocessor has left at most one blank between two tokens.
  for (int next = 0; list.find_first_not_of(' ') != std::string_view::npos; ++next) {
    list.remove_prefix(list.find_first_not_of(' '));
    const std::string_view entry = list.substr(0, list.find(','));
    list.remove_prefix(entry.size() == list.size() ? entry.size() : entry.size() + 1);

    if (const std::size_t equals = entry.find('='); equals != std::string_view::npos) {
      // Base 0 accepts hexadecimal too. Counting resumes here: "A, B = 5, C" gives 0, 5 and 6.
      next = std::stoi(std::string(entry.substr(equals + 1)), nullptr, 0);
    }
    enumerators.push_back({entry.substr(0, entry.find_first_of(" =")), next});
  }
  return enumerators;
}
