#pragma once

#include <string>
#include <string_view>

namespace TovixUlts::Ults {

/// Keeps the generated stretch of a source file up to date.
struct FileChanger {
  /// Replaces what stands between the two marker comments with the lines given. Throws, and leaves the file alone, when
  /// it or a marker is missing.
  static void Rewrite(const std::string& path, std::string_view generated,
                      std::string_view startMarker = "//CreateClassStart",
                      std::string_view endMarker = "//CreateClassEnd");
};

}  // namespace TovixUlts::Ults
