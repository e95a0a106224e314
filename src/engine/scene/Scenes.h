#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

enum class LoadSceneMode { Single, Additive };

/// A load or an unload under way. It takes effect at the start of a later frame.
struct SceneOperation {
  bool allowActivation = true;  ///< While false, a load waits at a progress of 0.9.
  float progress = 0;
  bool done = false;
};

/// The loaded scenes.
class Scenes {
 public:
  /// Null when the catalogue has no such scene. A single load replaces all but what was kept across scenes.
  static std::shared_ptr<SceneOperation> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Null when no such scene is loaded, or it is the only one.
  static std::shared_ptr<SceneOperation> Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  /// The unseen parent of the top nodes of the scene last loaded singly. It bears the scene's name.
  static Node& Active();
  /// The unseen parent of what outlives scene loads.
  static Node& Persistent();
  /// The persistent root, then each scene's.
  static const std::vector<Node*>& Roots();

  /// The first T anywhere, inactive nodes included.
  template <class T>
  static Ref<T> Find() {
    for (const Node* root : Roots()) {
      if (const Ref<T> match = root->GetInChildren<T>()) return match;
    }
    return {};
  }
  template <class T>
  static std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> matches;
    for (const Node* root : Roots()) root->CollectInChildren(matches);
    return matches;
  }
};
