#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Named volumes in decibels, each nested in its parent. At -80 a group is silent.
class AudioMixer : public Component {
 public:
  void AddGroup(std::string name, std::string parent = "");
  /// False for an unknown group.
  bool SetDecibels(std::string_view group, float decibels);
  std::optional<float> Decibels(std::string_view group) const;
};

/// The volume of everything, from 0 to 1.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
};
