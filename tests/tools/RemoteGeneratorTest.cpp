/*
 * Checks that generated records are written only between their markers and that a bad parameter
 * row is reported by what is wrong in it. KeysWith wraps one parameter, given as a JSON object, in
 * an otherwise fixed table, so each case varies only that. One case uses no such table and reports
 * every path that StaleSources returns.
 */
#include <gmock/gmock.h>

#include "engine/scene/JsonView.h"
#include "remote/RemoteGenerator.h"

namespace {

using remote::RemoteGenerator;
using testing::HasSubstr;
using testing::ThrowsMessage;

RemoteGenerator KeysWith(const std::string& parameter) {
  const std::string text =
      R"({"singleKeys": [], "remoteRows": [{"key": "Naps", "field": "naps", "parameters": [)" + parameter + "]}]}";
  return RemoteGenerator::Read(JsonView::Parse(text, "keys.json"));
}

TEST(RemoteGenerator, TheGamesSourcesMatchItsKeys) {
  for (const auto& [path, source] : RemoteGenerator::StaleSources()) ADD_FAILURE() << "Run remote-keys for " << path;
}

TEST(RemoteGenerator, ReplacesOnlyWhatStandsBetweenMarkers) {
  const RemoteGenerator keys = KeysWith(R"({"name": "Hours", "type": "float[]"})");
  const std::string begin = "above\n// Generated: records.\n", end = "// End of the generated lines.\nbelow\n";
  EXPECT_EQ(keys.Rewrite(begin + "old\n" + end), begin + "struct Naps {\n  std::vector<float> Hours;\n};\n" + end);

  // In turn: a block never closed, a second opening before the first is closed, and an opening
  // that says "naps" instead of "records".
  EXPECT_THROW(keys.Rewrite(begin + "by hand\n"), std::runtime_error);
  EXPECT_THROW(keys.Rewrite(begin + "by hand\n" + begin + end), std::runtime_error);
  EXPECT_THROW(keys.Rewrite("// Generated: naps.\n" + end), std::runtime_error);
}

TEST(RemoteGenerator, ABadRowIsNamed) {
  EXPECT_THAT([] { KeysWith(R"({"name": "Hours", "type": "double"})"); }, ThrowsMessage<DataError>(HasSubstr("type")));
  EXPECT_THAT([] { KeysWith(R"({"name": "9 lives", "type": "int"})"); }, ThrowsMessage<DataError>(HasSubstr("name")));
}

}  // namespace
