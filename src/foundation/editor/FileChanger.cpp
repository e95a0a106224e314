/*
 * Replaces the text between two markers by editing the whole file in memory and writing it back
 * only once both markers are found.
 */
#include "foundation/editor/FileChanger.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/scene/Storage.h"
#include "platform/Files.h"

namespace TovixUlts::Ults {

void FileChanger::Rewrite(const std::string& path, std::string_view generated, std::string_view startMarker,
                          std::string_view endMarker) {
  // A file that cannot be read becomes empty text, so the search for the start marker then throws.
  std::string text = Engine::Host().files.Read(path).value_or("");
  const auto find = [&](std::string_view marker, std::size_t from) {
    const std::size_t place = text.find(marker, from);
    if (place == std::string::npos) throw platform::FileError(fmt::format("{}: {} was not found", path, marker));
    return place;
  };
  // The end marker is sought only after the start marker, so an earlier one is ignored.
  const std::size_t begin = find(startMarker, 0) + startMarker.size();
  // Both markers survive for the next run: "S old E" with "x" becomes "S", "x" and "E" on three
  // lines.
  text.replace(begin, find(endMarker, begin) - begin, fmt::format("\n{}\n", generated));
  WriteFileSafely(path, text);
}

}  // namespace TovixUlts::Ults
