/*
 * Keeps root canvases stretched over their camera's view. Each canvas lists itself on creation,
 * and FitAll drops the dead ones and refits the rest; the node's size comes from the screen and
 * the scaler, its scale from the view's height.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/DrawOrder.h"
#include "engine/scene/PerRun.h"
#include "platform/Screen.h"

namespace {

PerRun<std::vector<Ref<Canvas>>> canvases;

}  // namespace

void Canvas::FitAll() {
  std::erase_if(*canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : *canvases) canvas->Fit();
}

void Canvas::Fit() {
  Node& node = GetNode();
  if (RootOf(node) != this) return;
  const Rect view = View();
  const Vec2 size = Engine::Host().screen.Size() / ScaleFactor();
  // World height over canvas units: a view 10 high and a canvas of 2000 units give 0.005. Dividing
  // by the parent's world scale keeps that result under a scaled parent.
  const Vec2 scale = view.height / size.y / (node.Parent() ? node.Parent()->WorldScale() : Vec2(1, 1));
  // A pivot of 0.5 lands on the view's centre; any other shifts the position by its share of the
  // view, so the rectangle still covers it.
  const Vec2 position = view.Center() + (node.Pivot() - 0.5F) * view.Size();
  if (node.Size() != size) node.SetSize(size);
  if (node.Scale() != scale) node.SetScale(scale);
  if (node.Position() != position) node.SetPosition(position);
}

bool Canvas::DrawsAbove(const Canvas& other) const { return DrawOrder::DrawsAbove(*this, other); }

Canvas* Canvas::RootOf(const Node& node) {
  // The search goes up first, so an outer canvas wins over one on the node itself.
  Canvas* above = node.Parent() ? RootOf(*node.Parent()) : nullptr;
  return above ? above : node.Find<Canvas>();
}

Rect Canvas::View() const { return camera ? camera->View() : Camera::MainView(); }

float Canvas::ScaleFactor() const {
  const auto* scaler = GetNode().Find<CanvasScaler>();
  return scaler ? scaler->ScaleFactor(Engine::Host().screen.Size()) : 1;
}

void Canvas::OnCreate() {
  canvases->emplace_back(this);
  Fit();
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
  if (!scaleWithScreenSize) return 1;
  const Vec2 ratio = screenSize / referenceResolution;
  // The smaller ratio lets both reference sides fit.
  if (expand) return std::min(ratio.x, ratio.y);
  // Ratios of 2 and 0.5 blended at 0.5 give 1, where a plain average would give 1.25.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}
