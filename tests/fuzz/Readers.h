#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "support/Rig.h"

/// The game's readers of outside data, with just enough of the game around them to use what they read.
class Readers : private Rig {
 public:
  Readers();

  /// Hands the bytes to the reader of that name. Refusing them is fine; it throws when the reader misbehaves.
  void Feed(std::string_view reader, const std::string& bytes);

 private:
  void ReadSave(const std::string& bytes);
  void ReadLevel(const std::string& bytes);
  void ReadText(const std::string& bytes);
  void ReadRemoteValue(const std::string& bytes);
  void ReadSheet(const std::string& bytes);

  /// A node on the canvas that lasts until the end of the present input.
  Node& Scratch();

  Ref<Node> _canvas, _scratch;
};
