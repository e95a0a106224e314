/*
 * Turns the text of a sheet into a JSON array with one object per row, its keys in the order of
 * the columns. CsvToJson parses the sheet, then hands each row to ReadRow, which converts cell by
 * cell according to the column's type. A std::invalid_argument from a cell is caught and logged
 * there, while one from parsing the sheet itself reaches the caller.
 */
#include <nlohmann/json.hpp>

#include "csv2record/Csv2Record.h"
#include "csv2record/Sheet.h"
#include "foundation/text/Parsing.h"

namespace TovixUlts::Csv2RecordTools {
namespace {

using Json = nlohmann::ordered_json;

// T must be the very type that GetObject stores for this type name: std::any_cast throws
// std::bad_any_cast otherwise, and ReadRow does not catch that.
template <class T>
T ReadOrZero(const std::string& cell, std::string_view type) {
  return cell.empty() ? T() : std::any_cast<T>(Csv2Record::GetObject(cell, type));
}

Json ReadScalar(const std::string& cell, std::string_view type) {
  if (type == "int") return ReadOrZero<int>(cell, type);
  if (type == "bool") return ReadOrZero<bool>(cell, type);
  // By way of its text, or 0.1 would come out as 0.10000000149011612.
  if (type == "float") return ParseNumber<double>(fmt::format("{}", ReadOrZero<float>(cell, type))).value();
  return cell;
}

Json ReadCell(const std::string& cell, std::string_view type) {
  if (!type.ends_with("[]")) return ReadScalar(cell, type);
  type.remove_suffix(2);
  // Commas part the cells, so a list never has a second element.
  const bool isEmpty = type != "string" && Trimmed(cell).empty();
  // In an "int[]" column a blank cell gives [] and "5" gives [5], but in a "string[]" column an
  // empty cell gives [""].
  return isEmpty ? Json::array() : Json::array({ReadScalar(cell, type)});
}

std::optional<Json> ReadRow(const Sheet& sheet, const std::vector<std::string>& cells,
                            const Csv2Record::ErrorLog& logError) {
  Json record = Json::object();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Sheet::Parse gives every row as many cells as there are columns, so one index serves both.
    const Sheet::Column& column = sheet.columns[i];
    if (!column.IsAllowed() || column.isShadowed) continue;
    try {
      // The right side is evaluated first, so a cell that throws leaves no key in the record.
      record[column.name] = ReadCell(cells[i], column.type);
    } catch (const std::invalid_argument& error) {
      logError(fmt::format("There is exception when parse value of property {} of {} class.\nDetail: {}", column.name,
                           "a", error.what()));
      // Only a plain "int" costs the row; a bad cell of another type, "int[]" included, costs just
      // its own property.
      if (column.type == "int") return std::nullopt;
    }
  }
  return record;
}

}  // namespace

std::string Csv2Record::CsvToJson(std::string_view csv, const ErrorLog& logError) {
  const Sheet sheet = Sheet::Parse(csv);
  for (const Sheet::Column& column : sheet.columns) {
    if (column.isShadowed) logError(fmt::format("Only the last of the columns named \"{}\" is kept", column.name));
  }
  Json records = Json::array();
  for (const std::vector<std::string>& cells : sheet.rows) {
    if (std::optional<Json> record = ReadRow(sheet, cells, logError)) {
      records.push_back(*std::move(record));
    } else {
      // A dropped row leaves no gap, so later records move up by one.
      logError("There's error!");
    }
  }
  return records.dump(2);
}

}  // namespace TovixUlts::Csv2RecordTools
