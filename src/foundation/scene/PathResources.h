#pragma once

#include <string>

#include "engine/scene/Resources.h"

namespace TovixUlts::Ults {

/// Names a data asset without loading it.
struct PathResources {
  std::string resourcesPath;

  static PathResources Read(const JsonView& json) { return {json["resourcesPath"].As<std::string>()}; }

  const std::string& ResourcesPath() const { return resourcesPath; }
  template <class T>
  const T& LoadAsset() const {
    return Resources::Load<T>(resourcesPath);
  }
  /// Always false: only an editor knows which file an object came from.
  static bool RefreshResourcePath(const Object& /*asset*/) { return false; }
};

}  // namespace TovixUlts::Ults
