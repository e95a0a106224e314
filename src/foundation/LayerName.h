#pragma once

namespace ZazeVazeSample {

/// The names of the sorting layers.
struct LayerName {
  static constexpr const char* Default = "Default";
  static constexpr const char* UI = "UI";
  static constexpr const char* Character = "Character";
  static constexpr const char* Ground = "Ground";
  static constexpr const char* Obstacle = "Obstacle";
  static constexpr const char* Attack = "Attack";
};

}  // namespace ZazeVazeSample
