#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Node.h"

/// The scenes and templates that an app consists of.
struct Catalog {
  /// Builds the template at a resource path, or throws.
  using Family = std::function<void(Node& root, const std::string& path)>;

  /// By name. A scene's top nodes are the children that its template adds.
  std::map<std::string, Template, std::less<>> scenes;
  /// By resource path.
  std::map<std::string, Template, std::less<>> templates;
  /// Templates made from data, by the start of their paths.
  std::map<std::string, Family, std::less<>> families;
  /// The scenes that can be asked for at start-up, each with a line that says what it is.
  std::map<std::string, std::string, std::less<>> developerScenes;
};
