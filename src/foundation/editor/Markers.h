#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/EnumNames.h"
#include "foundation/scene/PathResources.h"

// What a field is for, to an editor or a reader. None of it changes how the game runs.
namespace TovixUlts::Ults {

/// A field that is not for authoring.
template <class T>
using HideInNormalInspector = T;

/// A text that holds the name of a sorting layer.
using SortingLayerAtt = std::string;

/// A text that holds the name of an animator's state.
using AnimName = std::string;

/// A path that is to lead to a T.
template <class T>
struct PathResDef : PathResources {
  using type = T;
};

struct InspectorHelper {};

/// A component that can find its own references.
class iAutoReferences {
 public:
  virtual void AutoReferences() = 0;

 protected:
  ~iAutoReferences() = default;
};

/// The values that a text field may take.
struct SelectableString {
  std::vector<std::string> options;
  std::vector<std::span<const Enumerator>> optionTypes;

  /// The options, then the names of each enumeration.
  std::vector<std::string> Choices() const {
    std::vector<std::string> choices = options;
    for (const std::span<const Enumerator> type : optionTypes) {
      for (const Enumerator& enumerator : type) choices.emplace_back(enumerator.name);
    }
    return choices;
  }
};

}  // namespace TovixUlts::Ults
