#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Log.h"
#include "engine/scene/Routine.h"
#include "platform/Network.h"

namespace TovixUlts::Csv2RecordTools {

/// How a download ended.
struct CompleteHandle {
  platform::WebResult Result = platform::WebResult::InProgress;
  std::string Output;
};

/// Turns a spreadsheet into game data. Its CSV has a line of column names, a line of types and then the rows, and no
/// quoting. A text that is not such a sheet throws std::invalid_argument.
struct Csv2Record {
  using ErrorLog = std::function<void(const std::string& line)>;

  /// A column of any other type is left out of both the record and the rows.
  static constexpr std::array<std::string_view, 8> allowedDataTypes{"string",   "int",   "bool",   "float",
                                                                    "string[]", "int[]", "bool[]", "float[]"};
  static constexpr const char* kDefaultOrigin = "https://docs.google.com";

  /// A C++ header with the record `Root`, which has a field for each column and reads itself from JSON.
  static std::string GenerateCodeCsv(std::string_view csv);
  /// A JSON list with an object for each row. A bad "int" costs its row; any other bad value only itself.
  static std::string CsvToJson(std::string_view csv, const ErrorLog& logError = LogError);

  /// Letters, digits and underscores, with no digit in front.
  static std::string NormalizeVariableName(std::string_view name);
  static std::string NormalizeDataTypeName(std::string_view type);
  /// A cell as std::string, long double ("decimal"), std::uint8_t ("byte"), int, double, float, char, short,
  /// std::int64_t ("long") or bool, or with "[]" as a std::vector of them. Empty for a type of another name; a value
  /// that is not of its type throws std::invalid_argument.
  static std::any GetObject(std::string_view value, std::string_view type);

  /// Empty for a link that is not a sheet's.
  static std::string ExtractGoogleSheetId(std::string_view url);
  /// Downloads a sheet that anyone may view, without blocking. The handle must outlive the routine.
  static Routine Await_GGs_GetCsvText(std::string linkCsvGgSheetPublic, CompleteHandle& handle,
                                      std::string origin = kDefaultOrigin);

 private:
  static void LogError(const std::string& line) { Log::Error(line); }
};

}  // namespace TovixUlts::Csv2RecordTools
