#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TovixUlts::Csv2RecordTools {

/// Every piece, empty ones too.
std::vector<std::string> Split(std::string_view text, char separator);

/// A CSV text, taken apart.
struct Sheet {
  struct Column {
    std::string name, type;
    /// A later column has the same name, and a record can hold only one value under it.
    bool isShadowed = false;

    bool IsAllowed() const;
  };

  std::vector<Column> columns;
  /// Each with a cell for every column.
  std::vector<std::vector<std::string>> rows;

  /// Throws std::invalid_argument unless the text is UTF-8 and gives every column a type.
  static Sheet Parse(std::string_view csv);
};

}  // namespace TovixUlts::Csv2RecordTools
