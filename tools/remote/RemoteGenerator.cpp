/*
 * Rebuilds the generated stretches of the remote sources from keys.json. StaleSources reads the
 * keys, passes each source through Rewrite and returns the new text of those that changed, without
 * writing them. Rewrite copies the handwritten lines and has Section fill each stretch according
 * to the name on its marker. Key, field and parameter names are checked while reading, since they
 * go into the code as they are.
 */
#include "remote/RemoteGenerator.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/scene/JsonView.h"

namespace remote {
namespace {

// The marker's name is all that follows the first text, full stop included: "// Generated:
// getters." gives "getters.". A trailing space or carriage return would make it an unknown name.
constexpr std::string_view kBegin = "// Generated: ", kEnd = "// End of the generated lines.";

// The initializer is pasted straight after the field's name, so it brings its own leading space.
// Strings and vectors start empty by themselves and need none.
struct TypeNames {
  const char *written, *declared, *initializer;
};

/// In the order of VariableType.
constexpr TypeNames kTypes[] = {
    {"string", "std::string", ""},
    {"int", "int", " = 0"},
    {"float", "float", " = 0"},
    {"bool", "bool", " = false"},
    {"string[]", "std::vector<std::string>", ""},
    {"int[]", "std::vector<int>", ""},
    {"float[]", "std::vector<float>", ""},
};

// The position in the table becomes the enum's value, so "float", at index 2, is read as the
// enumerator with value 2. A new type needs the same place in both.
VariableType ReadType(const JsonView& json) {
  const auto* type = std::ranges::find(kTypes, json.As<std::string>(), &TypeNames::written);
  if (type == std::end(kTypes)) json.Fail("must be one of string, int, float, bool, string[], int[], float[]");
  return static_cast<VariableType>(type - kTypes);
}

std::string ReadName(const JsonView& json) {
  auto name = json.As<std::string>();
  // The character is taken as unsigned because isalnum is undefined for negative values. An empty
  // name passes this test, hence the separate one below, which also comes before the look at the
  // first character.
  const bool plain = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
  if (!plain || name.empty() || std::isdigit(name[0]) != 0) json.Fail("must be a name that C++ can use");
  return name;
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the line endings as they are, so the comparison with the rewritten text is
  // exact.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

// A key Shop with an int parameter price gives a struct Shop with the line "int price = 0;", and a
// note becomes a doc comment above its field.
std::string Record(const KeyRow& row) {
  std::string code = fmt::format("struct {} {{\n", row.key);
  for (const ParameterRow& parameter : row.parameters) {
    const TypeNames& type = kTypes[static_cast<int>(parameter.type)];
    if (!parameter.note.empty()) code += fmt::format("  /// {}\n", parameter.note);
    code += fmt::format("  {} {}{};\n", type.declared, parameter.name, type.initializer);
  }
  return code + "};\n";
}

// For a parameter price this emits visit("price", record.price). The one name fills both places,
// so the text and the member can't differ.
std::string FieldVisitor(const KeyRow& row) {
  std::string code = fmt::format("void ForEachField({}& record, auto visit) {{\n", row.key);
  for (const ParameterRow& parameter : row.parameters) {
    code += fmt::format("  visit(\"{0}\", record.{0});\n", parameter.name);
  }
  return code + "}\n";
}

/// The lines that belong after the marker of that name.
std::string Section(const RemoteGenerator& keys, std::string_view name) {
  // Puts a blank line between blocks, but none before the first.
  const auto blocks = [&](auto make) {
    std::string code;
    for (const KeyRow& row : keys.remoteRows) code += (code.empty() ? "" : "\n") + make(row);
    return code;
  };
  // The template arrives as an argument, so fmt can only check it at run time. Doubled braces in a
  // template come out as single ones.
  const auto rows = [&](std::string_view line) {
    std::string code;
    for (const KeyRow& row : keys.remoteRows) {
      code += fmt::format(fmt::runtime(line), fmt::arg("key", row.key), fmt::arg("field", row.field));
    }
    return code;
  };
  const auto singles = [&](std::string_view line) {
    std::string code;
    for (const std::string& key : keys.singleKeys) code += fmt::format(fmt::runtime(line), fmt::arg("key", key));
    return code;
  };

  if (name == "records.") return blocks(Record);
  if (name == "record fields.") return rows("  {key} {field};\n");
  if (name == "default fields.") return rows("  {key} {field}DF;\n") + singles("  std::string {key};\n");
  if (name == "getters.") return rows("  const {key}& Get{key}() const {{ return _records.{field}; }}\n");
  if (name == "default copy.") return rows("  records.{field} = {field}DF;\n");
  if (name == "single keys.") return singles("    {{\"{key}\", &FirebaseRemote::{key}}},\n");
  // A misspelt marker stops the run here, before its old lines could be replaced by nothing. A new
  // section needs its own test above this one.
  if (name != "visitors.") throw std::runtime_error(fmt::format("Unknown marker: {}{}", kBegin, name));
  return blocks(FieldVisitor) + "\nvoid ForEachRecord(auto& records, auto visit) {\n" +
         rows("  visit(\"{key}\", records.{field});\n") + "}\n";
}

}  // namespace

ParameterRow ParameterRow::Read(const JsonView& json) {
  return {ReadName(json["name"]), ReadType(json["type"]), json["note"].Or(std::string())};
}

KeyRow KeyRow::Read(const JsonView& json) {
  return {ReadName(json["key"]), ReadName(json["field"]), json["parameters"].As<std::vector<ParameterRow>>()};
}

RemoteGenerator RemoteGenerator::Read(const JsonView& json) {
  RemoteGenerator keys{json["remoteRows"].As<std::vector<KeyRow>>()};
  // Single keys go through ReadName as well, since they become members of a class.
  std::ranges::transform(json["singleKeys"].Items(), std::back_inserter(keys.singleKeys), ReadName);
  return keys;
}

std::map<std::string, std::string> RemoteGenerator::StaleSources() {
  const std::string keysPath = REMOTE_PROJECT_DIR "/tools/remote/keys.json";
  const RemoteGenerator keys = Read(JsonView::Parse(ReadFile(keysPath), keysPath));
  std::map<std::string, std::string> stale;
  for (const char* name : {"FirebaseRemote.h", "FirebaseRemote.cpp", "RemoteRecords.h", "RemoteRecords.cpp"}) {
    const std::string path = std::string(REMOTE_PROJECT_DIR "/src/services/remote/") + name;
    const std::string source = ReadFile(path);
    // Only a source that would change gets an entry, so an empty map means that all four are up to
    // date.
    if (std::string fresh = keys.Rewrite(source); fresh != source) stale[path] = std::move(fresh);
  }
  return stale;
}

std::string RemoteGenerator::Rewrite(const std::string& source) const {
  std::string result;
  bool generated = false;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    // Tested before the copying below, so that the end marker itself is kept. The opening marker
    // is kept as well, because the flag is set only after its line has been copied.
    if (line.ends_with(kEnd)) generated = false;
    // Every line gets a newline, so a source that lacks one at its end counts as stale.
    if (!generated) result += line + "\n";
    if (const std::size_t marker = line.find(kBegin); marker != std::string::npos) {
      // A second opening marker inside an open stretch means that the first was never closed.
      // Leaving with the flag still set leads to the error below.
      if (generated) break;
      result += Section(*this, std::string_view(line).substr(marker + kBegin.size()));
      generated = true;
    }
  }
  // Going on would throw away code that was written by hand.
  if (generated) throw std::runtime_error(fmt::format("A marker lacks its \"{}\"", kEnd));
  return result;
}

}  // namespace remote
