#pragma once

#include <string>
#include <string_view>

#include "support/Dump.h"
#include "support/Rig.h"

/// The whole game on the headless host. Points are pixels from the top left, as in a picture.
class Driver : public Rig {
 public:
  explicit Driver(app::Options startOptions = {}, std::uint64_t seed = 1)
      : Rig(std::move(startOptions), seed, Origin::TopLeft) {}

  /// Starts the game in the scene that the options name.
  void Launch();
  Dump Look() const;
  /// Carries out one of `drive`'s commands. The answer is one line: "ok", "error: ..." or JSON.
  std::string Execute(std::string_view line);

 private:
  DumpNode Describe(const Node& node) const;
  void Act(std::string_view command, std::string_view arguments);
};
