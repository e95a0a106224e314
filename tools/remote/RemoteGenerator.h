#pragma once

#include <map>
#include <string>
#include <vector>

class JsonView;

namespace remote {

enum class VariableType { String, Int, Float, Bool, StringArray, IntArray, FloatArray };

/// One field of a record.
struct ParameterRow {
  static ParameterRow Read(const JsonView& json);

  std::string name;
  VariableType type = VariableType::String;
  std::string note;  ///< Becomes the field's comment.
};

/// A remote key whose value is a record, which is named after it.
struct KeyRow {
  static KeyRow Read(const JsonView& json);

  std::string key;
  std::string field;  ///< The name of the member that holds the record.
  std::vector<ParameterRow> parameters;
};

/// Makes the code that declares, registers and reads the remote configuration's keys.
struct RemoteGenerator {
  /// Throws a DataError that names the member.
  static RemoteGenerator Read(const JsonView& json);
  /// The game's files that do not match its keys.json: by path, the text that each should have.
  static std::map<std::string, std::string> StaleSources();

  /// The source with fresh lines between each pair of marker comments. Throws when a marker is unknown or unclosed.
  std::string Rewrite(const std::string& source) const;

  std::vector<KeyRow> remoteRows;
  /// The keys whose value is one plain text.
  std::vector<std::string> singleKeys;
};

}  // namespace remote
