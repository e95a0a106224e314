/*
 * Writes a small source tree into a temporary folder and runs the layer check on it through CMake,
 * so each test learns from the exit code whether an engine file may include a header.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TemporaryFolder.h"

namespace {

bool EngineMayInclude(const std::string& header) {
  const TemporaryFolder root;
  root.Write("platform/Screen.h", "");
  root.Write("gameplay/Seat.h", "");
  root.Write("engine/scene/Node.cpp", "#include <vector>\n#include " + header + "\n");
  // The header text travels in Node.cpp and not in the shell command, so its quotes or angle
  // brackets need no escaping here.
  const std::string command = "'" CMAKE_COMMAND "' -DROOT='" + root.Path() +
                              "' -DLAYER=engine -DALLOWED=platform -P '" LAYER_CHECK "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

TEST(Layers, AnIncludeThatPointsTheWrongWayFailsTheBuild) {
  EXPECT_TRUE(EngineMayInclude("\"platform/Screen.h\""));
  EXPECT_TRUE(EngineMayInclude("\"engine/scene/Node.h\""));
  for (const char* header : {"\"gameplay/Seat.h\"", "\"../../gameplay/Seat.h\"", "<SDL.h>"}) {
    EXPECT_FALSE(EngineMayInclude(header)) << header;
  }
}

}  // namespace
