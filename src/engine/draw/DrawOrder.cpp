/*
 * Walks the scene trees once per List, handing each child a copy of its parent's Scope, so that
 * what a canvas, group or mask changes reaches its descendants but not its siblings. Neighbouring
 * items with one key are gathered into runs, and only the runs are sorted before being laid out as
 * the result. Items refer to their settings by index, and those indices hold until the next List
 * starts the settings afresh. The growing `_turn` makes equal ranks fall back on the order of the
 * walk.
 */
#include "engine/draw/DrawOrder.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "platform/Screen.h"

namespace {

// The values are compared, so a later layer draws above an earlier one.
enum Layer { kDefaultLayer, kUiLayer, kOverlayLayer };

Rect Intersection(const Rect& first, const Rect& second) {
  const Vec2 min = glm::max(first.Min(), second.Min());
  // Rectangles that do not meet give one of no size, never a negative one.
  return Rect::Between(min, glm::max(min, glm::min(first.Max(), second.Max())));
}

/// The scene's number, then each sibling index down to the node: these compare as the walk meets them.
std::vector<int> TreePath(const Node& node) {
  std::vector<int> path;
  for (const Node* step = &node; step; step = step->Parent()) path.insert(path.begin(), step->SiblingIndex());
  const std::vector<Node*>& roots = Scenes::Roots();
  const auto scene = std::ranges::find_if(roots, [&](const Node* root) { return node.IsUnder(*root); });
  path.insert(path.begin(), static_cast<int>(scene - roots.begin()));
  // A parent's path is the beginning of its child's and so compares lower, which puts the child
  // above.
  return path;
}

}  // namespace

const std::vector<DrawOrder::Item>& DrawOrder::List(Wanted wanted) {
  _wanted = wanted;
  _turn = 0;
  // Setting 0 is the world's, where every fresh Scope starts.
  _settings.assign(1, SettingUnder(nullptr));
  _walked.clear();
  _runs.clear();
  for (const Node* root : Scenes::Roots()) {
    for (Node* top : root->Children()) Walk(*top, {});
  }

  // One key can come back in a later run, as when a nested canvas interrupts a group; `first` then
  // keeps the order of the walk.
  std::ranges::sort(_runs,
                    [](const Run& a, const Run& b) { return a.key != b.key ? a.key < b.key : a.first < b.first; });
  _sorted.clear();
  for (const Run& run : _runs) _sorted.insert(_sorted.end(), _walked.begin() + run.first, _walked.begin() + run.end);
  return _sorted;
}

DrawOrder::Setting DrawOrder::SettingUnder(const Canvas* root) {
  const Vec2 screen = Engine::Host().screen.Size();
  // Camera and canvas views count upwards and the draw list downwards: on a screen 2000 high, y =
  // 100 becomes 1900.
  const Affine flip{{1, 0}, {0, -1}, {0, screen.y}};
  const Affine toScreen = Camera::ToScreen(root ? root->View() : Camera::MainView());
  return {.worldToScreen = flip * toScreen,
          .unscaled = root ? root->ScaleFactor() : toScreen.xAxis.x / kPixelsPerUnit,
          .clip = Rect::Between({0, 0}, screen)};
}

bool DrawOrder::DrawsAbove(const Canvas& canvas, const Canvas& other) {
  // No walk takes place here, so both turns are 0 and a tie in layer and order is settled by the
  // place in the tree.
  const Rank rank = RankOf(canvas.sorting, Canvas::RootOf(canvas.GetNode()), 0);
  const Rank otherRank = RankOf(other.sorting, Canvas::RootOf(other.GetNode()), 0);
  return rank != otherRank ? rank > otherRank : TreePath(canvas.GetNode()) > TreePath(other.GetNode());
}

DrawOrder::Rank DrawOrder::RankOf(const Sorting& sorting, const Canvas* root, int turn) {
  if (root && root->renderMode == RenderMode::ScreenSpaceOverlay) return {kOverlayLayer, sorting.order, turn};
  return {sorting.layer == std::string_view("UI") ? kUiLayer : kDefaultLayer, sorting.order, turn};
}

DrawOrder::Role DrawOrder::RoleOf(const Component& component) {
  const ObjectId id = component.Id();
  if (id.slot >= _roles.size()) _roles.resize(id.slot + 1);
  KnownRole& known = _roles[id.slot];
  // Slots are reused. A different generation means that another object has moved in, whose class
  // must be looked into again.
  if (known.generation == id.generation) return known.role;

  known = {id.generation, Role::None};
  if (dynamic_cast<const Graphic*>(&component)) known.role = Role::Graphic;
  if (dynamic_cast<const Canvas*>(&component)) known.role = Role::Canvas;
  if (dynamic_cast<const SortingGroup*>(&component)) known.role = Role::SortingGroup;
  if (dynamic_cast<const CanvasGroup*>(&component)) known.role = Role::CanvasGroup;
  if (dynamic_cast<const Mask*>(&component)) known.role = Role::Mask;
  return known.role;
}

void DrawOrder::Walk(Node& node, Scope scope) {
  if (!node.IsActiveInScene()) return;
  // A canvas comes first, whatever the order of the components: a mask or a group beside it builds on its setting.
  for (const auto& component : node.Components()) {
    // Entered even when it is not shown, since Enter has to blank what lies under a hidden canvas.
    if (RoleOf(*component) == Role::Canvas) Enter(*component, Role::Canvas, scope);
  }
  for (const auto& component : node.Components()) {
    const Role role = RoleOf(*component);
    // Relies on the order of Role: sorting groups, canvas groups and masks come after Canvas.
    if (role > Role::Canvas && component->IsShown()) Enter(*component, role, scope);
  }
  // This drops the whole subtree, so not even a canvas further down is reached.
  if (!IsWanted(_settings[scope.setting])) return;

  bool listed = false;
  for (const auto& component : node.Components()) {
    if (RoleOf(*component) != Role::Graphic || !component->IsShown()) continue;
    auto& graphic = static_cast<Graphic&>(*component);
    // Done before the test below, so that a graphic which is not listed still passes its rank on
    // to the nodes under it.
    Sort(graphic.OwnSorting(), scope);
    if (_wanted == Wanted::Targets ? graphic.raycastTarget : _wanted == Wanted::Nodes || graphic.color.a > 0) {
      Add(node, &graphic, scope);
      listed = true;
    }
  }
  if (_wanted == Wanted::Nodes && !listed) {
    Sort(nullptr, scope);
    Add(node, nullptr, scope);
  }
  for (Node* child : node.Children()) Walk(*child, scope);
}

void DrawOrder::Enter(Component& component, Role role, Scope& scope) {
  using Within = Scope::Within;
  if (role == Role::Canvas) {
    const auto& canvas = static_cast<const Canvas&>(component);
    if (!scope.root) {
      scope.root = &canvas;
      // The outermost canvas starts from a fresh setting, without the fades and masks of the world
      // above it. Canvases nested in it keep the setting they inherit.
      Refine(scope) = SettingUnder(&canvas);
    }
    // The blank clip makes IsWanted refuse everything below, while Wanted::Nodes still lists it.
    if (!canvas.IsShown()) Refine(scope).clip = {};
    // The whole key is replaced, so a canvas inside a sorting group leaves that group and sorts by
    // its own rank.
    scope.key = {RankOf(canvas.sorting, scope.root, ++_turn), {}};
    scope.within = Within::Canvas;
  } else if (role == Role::SortingGroup) {
    const Sorting& sorting = static_cast<const SortingGroup&>(component).sorting;
    // An outermost group sets the outer rank. A group within it sets only the inner one, and
    // whatever is deeper shares that key and draws in tree order.
    if (scope.within == Within::World || scope.within == Within::Canvas) {
      scope.key = {RankOf(sorting, scope.root, ++_turn), {}};
      scope.within = Within::Group;
    } else {
      Sort(&sorting, scope);
      scope.within = Within::InnerGroup;
    }
  } else if (role == Role::CanvasGroup) {
    const auto& group = static_cast<const CanvasGroup&>(component);
    Setting& setting = Refine(scope);
    setting.alpha *= group.alpha;
    setting.blocksRaycasts &= group.blocksRaycasts;
  } else {
    const Node& node = component.GetNode();
    Setting& setting = Refine(scope);
    // The clip is an upright rectangle, so a turned mask clips to its bounds. Nested masks can
    // only narrow it.
    setting.clip = Intersection(setting.clip, (setting.worldToScreen * node.ToWorld()).Bounds(node.LocalRect()));
  }
}

// What has no sorting of its own keeps that of the nearest graphic above it, and draws in its turn.
void DrawOrder::Sort(const Sorting* sorting, Scope& scope) {
  if (scope.within != Scope::Within::World && scope.within != Scope::Within::Group) return;
  Rank& rank = scope.within == Scope::Within::World ? scope.key.outer : scope.key.inner;
  if (sorting) rank = RankOf(*sorting, nullptr, 0);
  // Renewed even without a sorting, so that at equal order a node draws after what the walk met
  // before it.
  rank.turn = ++_turn;
}

DrawOrder::Setting& DrawOrder::Refine(Scope& scope) {
  // Copied out first, because emplace_back may move the settings. For the same reason the returned
  // reference is good only until the next Refine.
  const Setting above = _settings[scope.setting];
  scope.setting = static_cast<int>(_settings.size());
  return _settings.emplace_back(above);
}

bool DrawOrder::IsWanted(const Setting& setting) const {
  if (_wanted == Wanted::Nodes) return true;
  if (setting.clip.width <= 0 || setting.clip.height <= 0) return false;
  return _wanted == Wanted::Visible ? setting.alpha > 0 : setting.blocksRaycasts;
}

void DrawOrder::Add(Node& node, Graphic* graphic, const Scope& scope) {
  const int at = static_cast<int>(_walked.size());
  // Only the last run is compared: three neighbours with one key make a single run from 0 up to 3.
  if (_runs.empty() || _runs.back().key != scope.key) _runs.push_back({scope.key, at, at});
  ++_runs.back().end;
  _walked.push_back({&node, graphic, scope.setting});
}
