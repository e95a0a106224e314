/*
 * Builds the containers that other parts are put in: overlay canvases, self-sizing rows and
 * columns, and scroll views. Each function makes or dresses nodes and wires their layout
 * components, after which the engine does the arranging. Callers add children to the returned
 * node, or to the `content` of a returned scroll view.
 */
#include "content/kit/Layouts.h"

#include "content/kit/Parts.h"
#include "engine/ui/Layout.h"
#include "presentation/scrolling/NestedScrollRect.h"
#include "services/app/CanvasDetechBanner.h"

namespace kit {
namespace {

// The fitter sets both width and height from the children, so a place matters here for its
// anchors, pivot and position rather than its size.
Node& MakeLine(Node& parent, std::string name, Axis axis, float spacing, const Place& place) {
  Node& line = MakeRect(parent, std::move(name), place);
  line.Add<LinearLayoutGroup>(axis).spacing = spacing;
  auto& fitter = line.Add<ContentSizeFitter>();
  fitter.horizontal = fitter.vertical = true;
  return line;
}

ScrollView& AddScrollView(Node& node) {
  // Looks for an outer view before adding one to this node. The link is made once, at this moment,
  // so an inner view must be built under a parent that already sits inside the outer one.
  const Ref<ScrollView> outer = node.GetInParent<ScrollView>();
  if (!outer) return node.Add<ScrollView>();
  auto& nested = node.Add<TovixUlts::UI_Utility::NestedScrollRect>();
  nested.m_parentScrollRect = outer;
  return nested;
}

}  // namespace

Node& MakeOverlay(Node& parent, std::string name, int order) {
  Node& node = parent.AddChild(std::move(name));
  AddOverlay(node, order);
  return node;
}

void AddOverlay(Node& node, int order) {
  node.Stretch();  // For when it ends up inside another canvas.
  node.Add<CanvasScaler>().expand = true;
  auto& canvas = node.Add<Canvas>();
  canvas.renderMode = RenderMode::ScreenSpaceOverlay;
  canvas.sorting.order = order;
}

Node& MakeAboveBanner(Node& parent, std::string name) {
  Node& node = MakeRect(parent, std::move(name), Fill(0, 0, 0, kBannerHeight));
  auto& room = node.Add<ZazeVaze::CanvasDetechBanner>();
  room.rectTransform = node;
  room.bottom = kBannerHeight;
  return node;
}

Node& MakeRow(Node& parent, std::string name, float spacing, const Place& place) {
  return MakeLine(parent, std::move(name), Axis::Horizontal, spacing, place);
}

Node& MakeColumn(Node& parent, std::string name, float spacing, const Place& place) {
  return MakeLine(parent, std::move(name), Axis::Vertical, spacing, place);
}

Node& IgnoreLayout(Node& node) {
  node.Add<LayoutElement>().ignoreLayout = true;
  return node;
}

ScrollView& MakeScrollView(Node& parent, std::string name, Axis axis, const Place& place) {
  const bool vertical = axis == Axis::Vertical;
  // An unseen blocker as the base gives the view a surface that takes presses in the gaps between
  // items too.
  Node& node = MakeBlocker(parent, std::move(name), place).GetNode();
  Node& viewport = MakeRect(node, "Viewport");
  viewport.Add<Mask>();
  // The content is stretched across the view and starts at zero length along the axis. The fitter
  // below drives only that axis; the anchors settle the other.
  Node& content = MakeRect(viewport, "Content", vertical ? TopBand(0, 0) : Place{BottomLeft, TopLeft, Left});
  auto& fitter = content.Add<ContentSizeFitter>();
  fitter.vertical = vertical;
  fitter.horizontal = !vertical;

  ScrollView& view = AddScrollView(node);
  view.viewport = viewport;
  view.content = content;
  view.vertical = vertical;
  view.horizontal = !vertical;
  if (vertical) {
    // The track is 56 shorter than the view and centred on its right edge, which leaves 28 free at
    // each end, clear of round corners.
    Node& track = MakeRect(node, "Track", {BottomRight, TopRight, Right, {-8, 0}, {12, -56}});
    view.handle = MakeShape(track, "Handle", Shape::Thread, White).GetNode();
    view.handle->Get<Image>()->color = Ink.WithAlpha(0.45F);
  }
  return view;
}

}  // namespace kit
