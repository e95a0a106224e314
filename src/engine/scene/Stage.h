#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

/// The engine's own: holds the scenes and runs the components' hooks. Games use Scenes, Node and Component.
class Stage {
 public:
  static Stage& Get();

  /// Makes the persistent root and an empty scene.
  void Open();
  /// Destroys everything.
  void Close();

  const std::vector<Node*>& Roots() const { return _roots; }
  Node* FindScene(std::string_view name) const;
  void LoadNow(const std::string& name, LoadSceneMode mode);
  /// Without a mode, the scene is unloaded.
  std::shared_ptr<SceneOperation> Request(std::string name, std::optional<LoadSceneMode> mode);

  /// Runs a template on a new node, then the hooks of all that it made.
  void Build(Node& root, const Template& from);
  /// Runs the hooks that a change of the node's switch or parent calls for.
  void Refresh(Node& node);
  /// Creates, shows or hides one component as its node and its own switch demand.
  void Sync(Component& component);
  void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }
  void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

  // The passes of a frame.

  /// True when a scene came or went.
  bool RunRequests();
  void RunFirstFrames();
  void RunTicks();
  void RunLateTicks();
  void TellFocus(bool hasFocus);
  void TellPause(bool paused);
  void RunDestructions();

 private:
  struct PendingRequest {
    std::string name;
    std::optional<LoadSceneMode> mode;
    std::shared_ptr<SceneOperation> operation;
  };

  static void Spread(Node& node, std::vector<Component*>& affected);
  static void Create(Component& component);

  Node& AddRoot(std::string name);
  void Retire(Component& component);
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  void CloseGaps();
  template <class Hook>
  void ForEachShown(Hook hook);

  std::vector<Node*> _roots;       // Owned. The persistent one first, then the active scene's.
  std::vector<Component*> _shown;  // In the order of showing, with gaps where one was hidden since the last frame.
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Node>> _doomedNodes;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<PendingRequest> _requests;
  bool _hasGaps = false;
};
