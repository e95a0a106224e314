#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace TovixUlts {

class SpineUtils;

/// Plays a list of animations, one after another.
class SpineSequence : public Component {
 public:
  // Set by the template.
  Ref<SpineUtils> _spineUtils;
  std::vector<std::string> _sequence;
  /// The last animation loops.
  bool _loopEnd = true;
  /// After the last animation's first cycle the list starts again.
  bool _loopSequence = true;
  bool _startOnEnable = true;
  bool _startOnAwake = false;

  void StartSequence();
  /// Plays on from the animation at that index.
  void Sequence(int index);

 private:
  void OnCreate() override;
  void OnShown() override;
};

}  // namespace TovixUlts
