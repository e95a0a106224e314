/*
 * Cuts CSV text into named, typed columns and rows of cells. Parse checks the encoding first, then
 * reads line one as names, line two as types and the rest as rows. Column types are normalized
 * before shadowing is worked out, because only columns of an allowed type take part in it.
 */
#include "csv2record/Sheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "csv2record/Csv2Record.h"
#include "foundation/text/Parsing.h"

namespace TovixUlts::Csv2RecordTools {
namespace {

// JSON can hold nothing else, so its writer is the judge.
void ExpectUtf8(std::string_view text) {
  // With its default strict handling dump() throws on invalid UTF-8; the text it returns is not
  // needed.
  try {
    std::ignore = nlohmann::json(text).dump();
  } catch (const nlohmann::json::type_error&) {
    throw std::invalid_argument("The sheet is not UTF-8 text");
  }
}

// Goes from right to left, so the last column of a name is inserted first and earlier ones find it
// taken. A column whose type is not allowed is never inserted, and so shadows nothing. The set
// holds views of the names, which must not move meanwhile.
void MarkShadowed(std::vector<Sheet::Column>& columns) {
  std::set<std::string_view> later;
  for (auto column = columns.rbegin(); column != columns.rend(); ++column) {
    column->isShadowed = column->IsAllowed() && !later.insert(column->name).second;
  }
}

}  // namespace

// Gives one piece more than there are separators: "a,,b" becomes "a", "" and "b", and an empty
// text one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

bool Sheet::Column::IsAllowed() const { return std::ranges::count(Csv2Record::allowedDataTypes, type) > 0; }

Sheet Sheet::Parse(std::string_view csv) {
  ExpectUtf8(csv);
  if (csv.ends_with('\n')) csv.remove_suffix(1);  // It ends the last row, and does not begin another.
  const std::vector<std::string> lines = Split(csv, '\n');
  if (lines.size() < 2 || Trimmed(lines[1]).empty()) {
    throw std::invalid_argument("The sheet's second line must give the type of each column");
  }
  const std::vector<std::string> names = Split(Trimmed(lines[0]), ','), types = Split(Trimmed(lines[1]), ',');
  if (types.size() < names.size()) {
    throw std::invalid_argument(
        fmt::format("The sheet has {} columns, and types for only {}", names.size(), types.size()));
  }

  Sheet sheet;
  // Types beyond the last name are ignored.
  for (std::size_t i = 0; i < names.size(); ++i) {
    sheet.columns.push_back({names[i], Csv2Record::NormalizeDataTypeName(types[i])});
  }
  MarkShadowed(sheet.columns);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    // With three columns, "1,2" gains an empty third cell and "1,2,3,4" loses its fourth.
    sheet.rows.emplace_back(Split(Trimmed(lines[i]), ',')).resize(names.size());
  }
  return sheet;
}

std::string Csv2Record::NormalizeDataTypeName(std::string_view type) { return std::string(Trimmed(type)); }

}  // namespace TovixUlts::Csv2RecordTools
