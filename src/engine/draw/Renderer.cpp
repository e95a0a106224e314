/*
 * Lists graphics through one draw order kept between frames, then paints them in that order or,
 * for a raycast, tests them from the end of the list. Both place a node by its setting's transform
 * times its own, so a hit lies where the node is shown. Preparing uses the same kind of painter
 * without a batcher, which makes pixels and draws nothing.
 */
#include "engine/draw/Renderer.h"

#include <unordered_set>

#include "engine/Engine.h"
#include "engine/draw/ArtCache.h"
#include "engine/draw/Batcher.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Log.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace {

/// Kept from frame to frame, so that its buffers are allocated once.
struct State {
  DrawOrder order;
  Batcher batcher;
  std::int64_t drawnFrame = -1;
};

PerRun<State> state;

// True once more than two frames have passed since the last draw: after a draw in frame 10, frame
// 12 still counts as continuous and frame 13 does not.
bool StandsAlone() { return Time::Frame() > state->drawnFrame + 2; }

// Compares the determinant with zero. A node scaled to 0 on an axis covers nothing, and its
// transform has no inverse for Raycast to use.
bool HasArea(const Affine& transform) {
  return transform.xAxis.x * transform.yAxis.y != transform.xAxis.y * transform.yAxis.x;
}

// A node already listed ends the climb, since its ancestors were listed with it.
void ListWithAncestors(Node* node, std::unordered_set<const Node*>& listed, std::vector<Node*>& nodes) {
  if (!node || !listed.insert(node).second) return;
  ListWithAncestors(node->Parent(), listed, nodes);
  nodes.push_back(node);
}

}  // namespace

void Renderer::Draw() {
  platform::Screen& screen = Engine::Host().screen;
  const Ref<Camera> camera = Camera::Main();
  // Asked before drawnFrame is updated; afterwards the answer would be false.
  const bool atRest = StandsAlone();
  state->drawnFrame = Time::Frame();
  ArtCache::Instance().FollowDensity();
  state->batcher.Begin(screen.Size(), camera ? camera->background : Color());

  for (const DrawOrder::Item& item : state->order.List(DrawOrder::Wanted::Visible)) {
    const DrawOrder::Setting& setting = state->order.SettingOf(item);
    const Affine toScreen = setting.worldToScreen * item.node->ToWorld();
    if (!HasArea(toScreen)) continue;
    Painter painter(*item.graphic, {toScreen, setting.unscaled, setting.alpha, setting.clip, atRest}, &state->batcher);
    Guard([&] { item.graphic->Draw(painter); });
  }
  screen.Draw(state->batcher.Frame());
}

bool Renderer::IsLive() { return state->drawnFrame >= 0 && !StandsAlone(); }

void Renderer::Prepare(Node& root) {
  ArtCache::Instance().FollowDensity();
  std::vector<Ref<Canvas>> canvases;
  root.CollectInChildren(canvases);
  // The scale read below comes from the root canvas, so canvases are fitted first.
  for (const Ref<Canvas>& canvas : canvases) canvas->Fit();

  std::vector<Ref<Graphic>> graphics;
  root.CollectInChildren(graphics);
  for (const Ref<Graphic>& graphic : graphics) {
    const float unscaled = DrawOrder::SettingUnder(Canvas::RootOf(graphic->GetNode())).unscaled;
    Painter painter(*graphic, {.unscaled = unscaled}, nullptr);
    Guard([&] { graphic->Prepare(painter); });
  }
}

void Renderer::Prepare(const Template& from, Node& parent) {
  Node& backstage = parent.AddChild("Backstage");
  // Inactive before the template is instantiated under it, so that no hooks run.
  backstage.SetActive(false);
  backstage.Stretch();
  backstage.Destroy();  // At the end of the frame, even if the template throws.
  Node& root = backstage.Instantiate(from);
  Layout::Rebuild(root);
  Prepare(root);
}

void Renderer::Forget() { ArtCache::Instance().Forget(); }

std::vector<Node*> Renderer::NodesInOrder() {
  std::vector<Node*> nodes;
  std::unordered_set<const Node*> listed;
  for (const DrawOrder::Item& item : state->order.List(DrawOrder::Wanted::Nodes)) {
    ListWithAncestors(item.node, listed, nodes);
  }
  return nodes;
}

void Renderer::Raycast(Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
  hits.clear();
  // The given point counts y from the opposite edge: on a screen 720 high, y 100 becomes 620.
  const Vec2 point(screenPoint.x, Engine::Host().screen.Size().y - screenPoint.y);
  const std::vector<DrawOrder::Item>& targets = state->order.List(DrawOrder::Wanted::Targets);
  for (auto item = targets.rbegin(); item != targets.rend(); ++item) {
    const DrawOrder::Setting& setting = state->order.SettingOf(*item);
    const Affine toScreen = setting.worldToScreen * item->node->ToWorld();
    if (!setting.clip.Contains(point) || !HasArea(toScreen)) continue;
    // A node with several targets in a row is reported once.
    const bool known = !hits.empty() && hits.back() == item->node;
    if (!known && item->node->LocalRect().Contains(toScreen.Inverse().Point(point))) hits.emplace_back(item->node);
  }
}
