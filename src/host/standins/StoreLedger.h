#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace host {

/// What a store remembers of its customer from run to run, kept as store.json in the data folder.
struct StoreLedger {
  std::int64_t transactionCount = 0;
  std::set<std::string> owned;
  /// Product ids by transaction id.
  std::map<std::string, std::string> unfinished;

  /// Empty when there is no file, or it is damaged. Throws platform::FileError.
  static StoreLedger Load();
  /// Throws platform::FileError, and then the file is as it was.
  void Save() const;
};

}  // namespace host
