/*
 * Writes the C++ header for a sheet's record. GenerateCodeCsv parses the sheet, FieldsOf gives
 * each allowed column a type, a unique identifier and a quoted JSON key, and WriteRecord turns
 * these into the struct and its from_json. Column names are free text, so they reach the source
 * only through ClaimIdentifier or Quoted.
 */
#include <algorithm>
#include <set>

#include "csv2record/Csv2Record.h"
#include "csv2record/Sheet.h"
#include "foundation/text/Parsing.h"

namespace TovixUlts::Csv2RecordTools {
namespace {

constexpr std::string_view kOpening = R"(// A shared online sheet must allow public viewing.
//
//   CompleteHandle handle;
//   Routine download = Csv2Record::Await_GGs_GetCsvText("<the sheet's public link>", handle);
//   while (download.Step()) {}
//   const std::string csv = handle.Output;
//   const auto rows = nlohmann::json::parse(Csv2Record::CsvToJson(csv)).get<std::vector<Root>>();
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

)";

// The language's words, the record's name, and the macros that a column is at all likely to be called.
constexpr std::string_view kTakenNames =
    "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class "
    "co_await co_return co_yield compl concept const const_cast consteval constexpr constinit continue decltype "
    "default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline int "
    "long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register "
    "reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template "
    "this thread_local throw true try typedef typeid typename typeof union unsigned using virtual void volatile "
    "wchar_t while xor xor_eq Root EOF NULL NAN INFINITY errno linux math_errhandling stderr stdin stdout unix";

// Plain comparisons keep these to ASCII whatever the locale, and take negative chars, which
// std::isdigit does not.
constexpr bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }
constexpr bool IsCapital(char letter) { return letter >= 'A' && letter <= 'Z'; }
constexpr bool IsSmall(char letter) { return letter >= 'a' && letter <= 'z'; }
constexpr bool IsWordLetter(char letter) {
  return IsDigit(letter) || IsCapital(letter) || IsSmall(letter) || letter == '_';
}

// The member is the JSON key, already written as a C++ expression. A field with isRead false is
// declared but not filled from JSON.
struct Field {
  std::string type, identifier, member;
  bool isRead = true;
};

// Peels off one "[]" and wraps the rest: "string[]" becomes std::vector<std::string>. The other
// allowed names are C++ types as they stand.
std::string TypeInSource(std::string_view type) {
  if (type.ends_with("[]")) return "std::vector<" + TypeInSource(type.substr(0, type.size() - 2)) + ">";
  return type == "string" ? "std::string" : std::string(type);
}

/// Any bytes at all as an expression, on one line of plain ASCII.
std::string Quoted(std::string_view text) {
  std::string quoted;
  for (const char byte : text) {
    const bool isSafe = byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\' && byte != '?';
    // An octal escape ends after three digits, so a digit that follows in the text is not drawn
    // into it, as it would be with a hex escape. The two bytes of "é" in UTF-8 become \303\251.
    // Question marks are escaped because two in a row can begin a trigraph.
    quoted += isSafe ? std::string(1, byte) : fmt::format("\\{:03o}", static_cast<unsigned char>(byte));
  }
  // Read as a C string, the literal would end at its first zero byte, so the length is given as
  // well.
  if (text.find('\0') == std::string_view::npos) return '"' + quoted + '"';
  return fmt::format("std::string(\"{}\", {})", quoted, text.size());
}

std::string ClaimIdentifier(std::string_view columnName, std::set<std::string>& taken) {
  std::string stem = Csv2Record::NormalizeVariableName(columnName);
  // Names that begin like this are the compiler's.
  if (stem.empty() || (stem.size() > 1 && stem[0] == '_' && (stem[1] == '_' || IsCapital(stem[1])))) {
    stem = "field" + stem;
  }
  std::string identifier = stem;
  // The insertion both tests a name and claims it. A column "class" finds the keyword taken and
  // becomes class_2; a second one becomes class_3.
  for (int count = 2; !taken.insert(identifier).second; ++count) identifier = fmt::format("{}_{}", stem, count);
  return identifier;
}

std::vector<Field> FieldsOf(const Sheet& sheet) {
  const std::vector<std::string> words = Split(kTakenNames, ' ');
  // Starting with the reserved words lets one set guard against both keywords and earlier columns.
  // Columns are named in sheet order, so the first of two equal names keeps the plain one.
  std::set<std::string> taken(words.begin(), words.end());
  std::vector<Field> fields;
  for (const Sheet::Column& column : sheet.columns) {
    if (!column.IsAllowed()) continue;
    fields.push_back(
        {TypeInSource(column.type), ClaimIdentifier(column.name, taken), Quoted(column.name), !column.isShadowed});
  }
  return fields;
}

// No list could hold all the macros of the system's headers, but they begin with a capital that no small letter
// follows.
bool MayBeMacro(const std::string& identifier) {
  // HP and MAX_SIZE count as possible macros; Health and the single letter A do not.
  return identifier.size() > 1 && IsCapital(identifier[0]) && !IsSmall(identifier[1]);
}

// Macros that share a field's name are put aside before the struct and brought back after
// from_json, since both use the names. The code that includes the header keeps its own macros.
std::string WriteRecord(const std::vector<Field>& fields) {
  std::string hiding, declarations, reads, restoring;
  for (const auto& [type, identifier, member, isRead] : fields) {
    declarations += fmt::format("  {} {}{{}};\n", type, identifier);
    // A key that is absent from the JSON leaves the field at its present value, because that is
    // passed as the default.
    if (isRead) reads += fmt::format("  root.{0} = json.value({1}, root.{0});\n", identifier, member);
    if (!MayBeMacro(identifier)) continue;
    hiding += fmt::format("#pragma push_macro(\"{0}\")\n#undef {0}\n", identifier);
    restoring += fmt::format("#pragma pop_macro(\"{}\")\n", identifier);
  }
  // A sheet may leave no field to read, and then from_json uses neither parameter; the attributes
  // prevent a warning.
  return hiding + "struct Root {\n" + declarations + "};\n\n" +
         "inline void from_json([[maybe_unused]] const nlohmann::json& json, [[maybe_unused]] Root& root) {\n" + reads +
         "}\n" + restoring;
}

}  // namespace

std::string Csv2Record::NormalizeVariableName(std::string_view name) {
  std::string normal;
  for (const char byte : Trimmed(name)) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Skipping them gives one underscore for each
    // character and not for each byte: "Größe" becomes Gr__e.
    const bool continuesCharacter = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (!continuesCharacter) normal += IsWordLetter(byte) ? byte : '_';
  }
  // All leading digits give way to one underscore, so "2nd" becomes _nd. An empty name stays
  // empty, and ClaimIdentifier then supplies "field".
  const auto digitsEnd = std::ranges::find_if_not(normal, IsDigit);
  return digitsEnd == normal.begin() ? normal : "_" + std::string(digitsEnd, normal.end());
}

std::string Csv2Record::GenerateCodeCsv(std::string_view csv) {
  const std::string whole = std::string(kOpening) + WriteRecord(FieldsOf(Sheet::Parse(csv)));
  std::string source;
  // Lines are joined with CR LF and none follows the last. Quoted has escaped any line break in a
  // column's name, so this split cannot cut through a literal.
  for (const std::string& line : Split(Trimmed(whole), '\n')) source += (source.empty() ? "" : "\r\n") + line;
  return source;
}

}  // namespace TovixUlts::Csv2RecordTools
