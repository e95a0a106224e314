#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/collections/Dict.h"

namespace TovixUlts {

/// Holds nodes and components for whoever asks, by position or by name.
class ObjectGetter : public Component {
 public:
  // Set by the template.
  std::vector<Ref<Object>> _listObject;
  ZazeVaze::Dict<std::string, Ref<Object>> _dictObject;

  const std::vector<Ref<Object>>& ListObject() const { return _listObject; }
  const ZazeVaze::Dict<std::string, Ref<Object>>& DictObject() const { return _dictObject; }
};

}  // namespace TovixUlts
