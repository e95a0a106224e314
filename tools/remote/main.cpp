/*
 * Writes each source that the generator reports as stale back to its path; an extra argument
 * prints the usage and returns 2, and an exception is printed and returns 1.
 */
#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "remote/RemoteGenerator.h"

int main(int argc, char** /*argv*/) try {
  if (argc > 1) {
    fmt::print(stderr, "usage: remote-keys    brings src/services/remote/ into line with tools/remote/keys.json\n");
    return 2;
  }
  for (const auto& [path, source] : remote::RemoteGenerator::StaleSources()) {
    if (!(std::ofstream(path, std::ios::binary) << source << std::flush)) {
      throw std::runtime_error(path + ": cannot be written");
    }
    fmt::print("Rewrote {}\n", path);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "remote-keys: {}\n", error.what());
  return 1;
}
