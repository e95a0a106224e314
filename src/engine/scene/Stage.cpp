/*
 * Owns the roots of the node tree and decides when the components' hooks run. A change to a node
 * goes through Refresh, where Spread settles which nodes are live and Create and Sync bring their
 * components in line; destruction takes the same way with the node forced off. Shown components
 * stand in one list that the tick, focus and pause passes walk, while first frames have a list of
 * their own. Request and DestroyLater only queue work, which RunRequests and RunDestructions carry
 * out.
 */
#include "engine/scene/Stage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr float kLoadedButHeld = 0.9F;

PerRun<Stage> stage;

}  // namespace

Stage& Stage::Get() { return *stage; }

void Stage::Open() {
  // The flag is set by hand, since a new root has no components whose hooks a Refresh would have
  // to run.
  AddRoot("Persistent")._live = true;
  AddRoot("")._live = true;
}

void Stage::Close() {
  // Scenes go first: their last hooks may still need the persistent managers.
  while (!_roots.empty()) DestroyNow(*_roots.back());
}

Node* Stage::FindScene(std::string_view name) const {
  // The search skips the persistent root, so that one can be neither found nor unloaded by name.
  // Open must have run, or there would be no first element to skip.
  const auto scene = std::find_if(_roots.begin() + 1, _roots.end(), [&](Node* root) { return root->Name() == name; });
  return scene == _roots.end() ? nullptr : *scene;
}

void Stage::LoadNow(const std::string& name, LoadSceneMode mode) {
  const auto scene = Engine::Content().scenes.find(name);
  if (scene == Engine::Content().scenes.end()) throw std::invalid_argument("There is no scene " + name);
  while (mode == LoadSceneMode::Single && _roots.size() > 1) DestroyNow(*_roots.back());
  Build(AddRoot(name), scene->second);
}

std::shared_ptr<SceneOperation> Stage::Request(std::string name, std::optional<LoadSceneMode> mode) {
  _requests.push_back({std::move(name), mode, std::make_shared<SceneOperation>()});
  return _requests.back().operation;
}

void Stage::Build(Node& root, const Template& from) {
  if (!from) throw std::invalid_argument("An empty template was instantiated");
  // While this is set, Spread counts the root and so all under it as not live. The template can
  // add nodes and components in any order, and their hooks wait for the Refresh below, when the
  // whole tree stands.
  root._building = true;
  from(root);
  root._building = false;
  Refresh(root);
}

void Stage::Refresh(Node& node) {
  // Nothing is destroyed before the end of the frame, so the hooks cannot pull these away.
  std::vector<Component*> affected;
  // Each loop finishes before the next begins: every affected component has had its OnCreate
  // before the first OnShown runs, so a hook can rely on its neighbours being created.
  Spread(node, affected);
  for (Component* component : affected) Create(*component);
  for (Component* component : affected) Sync(*component);
}

void Stage::Spread(Node& node, std::vector<Component*>& affected) {
  // Liveness hangs on the parent's flag, so a parent must be settled before its children are
  // visited.
  const bool live = node._active && !node._building && (node._parent == nullptr || node._parent->_live);
  // An unchanged node ends the descent, since its children's liveness cannot have changed through
  // it.
  if (std::exchange(node._live, live) == live) return;
  for (const auto& component : node._components) {
    if (!live) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (Node* child : node._children) Spread(*child, affected);
}

void Stage::Create(Component& component) {
  if (component._created || component._destroyed || !component._node->_live) return;
  component._created = true;
  Guard([&] { component.OnCreate(); });
}

void Stage::Sync(Component& component) {
  // Needed when Sync is called directly for a single component; after Refresh it finds the work
  // done and returns.
  Create(component);
  const bool shown = component._node->_live && component._enabled && !component._destroyed;
  if (shown == component.IsShown()) return;

  if (shown) {
    component._shownAt = static_cast<int>(_shown.size());
    _shown.push_back(&component);
    if (!component._started) _unstarted.emplace_back(component);
    Guard([&] { component.OnShown(); });
  } else {
    // The slot is emptied rather than erased, so that a pass walking the list by index neither
    // skips nor repeats a component. CloseGaps packs the list later.
    _shown[std::exchange(component._shownAt, -1)] = nullptr;
    _hasGaps = true;
    Guard([&] { component.OnHidden(); });
  }
}

bool Stage::RunRequests() {
  if (_requests.empty()) return false;
  SceneOperation& next = *_requests.front().operation;
  // Only the front request is looked at, so a load held back by allowActivation also holds up all
  // requests behind it.
  next.progress = kLoadedButHeld;
  if (!next.allowActivation) return false;

  // The request leaves the queue before it runs, because hooks may queue more and move the
  // elements. The local copy also keeps the operation alive for the reference to it.
  const PendingRequest request = std::move(_requests.front());
  _requests.erase(_requests.begin());
  if (request.mode) {
    Guard([&] { LoadNow(request.name, *request.mode); });
  } else if (Node* scene = FindScene(request.name); scene != nullptr && _roots.size() > 2) {
    // The scene was looked up afresh, since an earlier request may have removed it or left it as
    // the only one.
    DestroyNow(*scene);
  }
  next.progress = 1;
  next.done = true;
  return true;
}

void Stage::RunFirstFrames() {
  // The list grows while it is walked: what a first frame shows has its own in the same pass.
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {
    Component* component = _unstarted[i].Get();
    // A component that was shown, hidden and shown again is listed twice; the exchange lets only
    // the first entry through. One that is hidden at its turn stays unstarted and is listed again
    // at its next showing.
    if (component == nullptr || !component->IsShown() || std::exchange(component->_started, true)) continue;
    Guard([&] { component->OnFirstFrame(); });
  }
  _unstarted.clear();
}

template <class Hook>
void Stage::ForEachShown(Hook hook) {
  // Components shown during the pass lie beyond the count and wait for the next one. Those that
  // have not had their first frame are passed over.
  for (std::size_t i = 0, count = _shown.size(); i < count; ++i) {
    Component* component = _shown[i];
    if (component != nullptr && component->_started) Guard([&] { hook(*component); });
  }
}

void Stage::RunTicks() {
  ForEachShown([](Component& component) { component.Tick(); });
}

void Stage::RunLateTicks() {
  ForEachShown([](Component& component) { component.LateTick(); });
}

void Stage::TellFocus(bool hasFocus) {
  ForEachShown([&](Component& component) { component.OnFocusChanged(hasFocus); });
}

void Stage::TellPause(bool paused) {
  ForEachShown([&](Component& component) { component.OnPauseChanged(paused); });
}

void Stage::RunDestructions() {
  while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
    // The list is swapped for an empty one first, since hooks may doom more while it is walked.
    // The outer loop takes those up until both lists stay empty.
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      if (node) DestroyNow(*node);
    }
  }
  CloseGaps();
}

Node& Stage::AddRoot(std::string name) { return *_roots.emplace_back(new Node(std::move(name))); }

void Stage::Retire(Component& component) {
  // A component can be doomed twice, or be doomed along with its node; the exchange lets its last
  // hooks run once.
  if (std::exchange(component._destroyed, true)) return;
  component.StopAllRoutines();
  // With the destroyed mark already set, Sync can only hide the component. OnHidden therefore
  // comes before OnDestroyed.
  Sync(component);
  if (component._created) Guard([&] { component.OnDestroyed(); });
}

void Stage::DestroyNow(Node& node) {
  node._building = true;  // No hook can switch it on again.
  Refresh(node);
  std::vector<Ref<Component>> components;
  node.CollectInChildren(components);
  for (const Ref<Component>& component : components) Retire(*component);
  // Frees the routines just stopped, and with them their coroutine frames, while the components
  // still exist.
  Scheduler::Sweep();

  std::erase(_roots, &node);
  node.Unlink();
  delete &node;
}

void Stage::DestroyNow(Component& component) {
  Retire(component);
  Scheduler::Sweep();
  Node& node = component.GetNode();
  std::erase_if(node._components, [&](const auto& other) { return other.get() == &component; });
  node.MarkLayoutDirty();
}

void Stage::CloseGaps() {
  if (!std::exchange(_hasGaps, false)) return;
  std::erase(_shown, nullptr);
  // Sync finds a component's slot by this index. When A, gap, B is packed to A, B, the index of B
  // must go from 2 to 1, or hiding B would empty the wrong slot.
  for (std::size_t i = 0; i < _shown.size(); ++i) _shown[i]->_shownAt = static_cast<int>(i);
}
