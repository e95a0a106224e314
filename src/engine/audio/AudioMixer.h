#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// Named volumes in decibels, each nested in its parent. At -80 a group is silent.
class AudioMixer : public Component {
 public:
  /// Starts at 0 decibels. Throws when the parent has not been added yet.
  void AddGroup(std::string name, std::string parent = "");
  /// False for an unknown group.
  bool SetDecibels(std::string_view group, float decibels);
  std::optional<float> Decibels(std::string_view group) const;
  /// What the group and those above it multiply a sound by; 1 for an unknown group.
  float Gain(std::string_view group) const;

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float decibels = 0;
  };

  int IndexOf(std::string_view group) const;

  std::vector<Group> _groups;
};

/// The volume of everything, from 0 to 1.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);
};
