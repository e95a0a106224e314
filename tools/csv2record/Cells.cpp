/*
 * Turns the text of a cell into a typed value. GetObject looks the type's name up in kCellTypes
 * and calls the Convert found there, which runs TryConvert on the whole text or on each part
 * between commas.
 */
#include <cstdint>
#include <stdexcept>

#include "csv2record/Csv2Record.h"
#include "csv2record/Sheet.h"
#include "foundation/text/IgnoringCase.h"
#include "foundation/text/Parsing.h"

namespace TovixUlts::Csv2RecordTools {
namespace {

// Empty when the text is not a T. A char must be exactly one byte, so a letter that takes several
// bytes in UTF-8 is refused.
template <class T>
std::optional<T> TryConvert(std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::same_as<T, char>) {
    return text.size() == 1 ? std::optional(text[0]) : std::nullopt;
  } else if constexpr (std::same_as<T, bool>) {
    const bool on = EqualsIgnoringCase(Trimmed(text), "true");
    return on || EqualsIgnoringCase(Trimmed(text), "false") ? std::optional(on) : std::nullopt;
  } else {
    return ParseNumber<T>(text);
  }
}

// The result holds a T or a std::vector<T>, and std::any_cast must name exactly that. One bad
// element throws for the whole list.
template <class T>
std::any Convert(std::string_view value, std::string_view type, bool isArray) {
  const auto convert = [type](std::string_view text) {
    if (std::optional<T> converted = TryConvert<T>(text)) return *std::move(converted);
    throw std::invalid_argument(fmt::format("\"{}\" is not of type {}", text, type));
  };
  if (!isArray) return convert(value);
  std::vector<T> elements;
  for (const std::string& element : Split(value, ',')) elements.push_back(convert(element));
  return elements;
}

struct CellType {
  std::string_view name;
  std::any (*convert)(std::string_view value, std::string_view type, bool isArray);
};

// A new type needs a row here and, if ParseNumber does not read it, a branch in TryConvert.
constexpr CellType kCellTypes[] = {
    {"string", Convert<std::string>}, {"decimal", Convert<long double>},
    {"byte", Convert<std::uint8_t>},  {"int", Convert<int>},
    {"double", Convert<double>},      {"float", Convert<float>},
    {"char", Convert<char>},          {"short", Convert<short>},
    {"long", Convert<std::int64_t>},  {"bool", Convert<bool>},
};

}  // namespace

std::any Csv2Record::GetObject(std::string_view value, std::string_view type) {
  type = Trimmed(type);
  const std::size_t brackets = type.find("[]");
  for (const auto& [name, convert] : kCellTypes) {
    // For "int[]" the brackets are found at 3 and "int" is compared; without brackets, npos makes
    // substr keep the whole name.
    if (!EqualsIgnoringCase(type.substr(0, brackets), name)) continue;
    return convert(Trimmed(value), name, brackets != std::string_view::npos);
  }
  return {};
}

}  // namespace TovixUlts::Csv2RecordTools
