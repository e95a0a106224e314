/*
 * Dresses the pager, its pages and its tab bar, leaving the components themselves to the caller.
 * DressPager comes first, as it stores the starting page and creates the scroll view that the
 * other steps rely on. The tab bar is then tied to the pager by reference and by its page-change
 * event, and each dressed tab joins the bar's list.
 */
#include "content/home/Paging.h"

#include "content/kit/Kit.h"
#include "engine/ui/Layout.h"

using SnapScroll::SnapGroupButton;

namespace content {
namespace {

// How far the selected tab stands out above the bar.
constexpr float kRise = 44;

}  // namespace

void DressPager(SnapScroll::ScrollSnapRect2& pager, int startingPage) {
  pager.startingPage = startingPage;
  Node& node = kit::Put(pager.GetNode(), kit::Fill());
  kit::MakeBlocker(node, "Grip");
  auto& view = node.Add<ScrollView>();
  view.content = kit::MakeRect(node, "Pages");
  view.horizontal = true;
  view.vertical = view.inertia = view.takesWheel = false;
}

Node& AddPage(const SnapScroll::ScrollSnapRect2& pager, std::string name) {
  Node& pages = *pager.GetNode().Get<ScrollView>()->content;
  // Counted before the new page is added, so it is that page's index: with a starting page of 1,
  // the second call makes the active one. The switch is on the content, so an inactive page still
  // keeps its place in the row.
  const bool isStart = pages.ChildCount() == pager.startingPage;
  // A page keeps the size it was first given, so it is the content that makes way for the banner.
  Node& content = kit::MakeAboveBanner(kit::MakeRect(pages, std::move(name)), "Content");
  content.SetActive(isStart);
  Node& room = kit::MakeRect(content, "Room", kit::Fill(0, 0, 0, kTabBarHeight));
  room.Add<Mask>();
  return room;
}

Node& DressTabBar(SnapGroupButton& bar, SnapScroll::ScrollSnapRect2& pager) {
  Node& node = kit::Put(bar.GetNode(), kit::BottomBand(0, kTabBarHeight));
  kit::MakeFlat(node, "Band", kit::Peach).raycastTarget = true;
  kit::MakeFlat(node, "Edge", kit::Ink, kit::TopBand(-3, 6));

  // Its lower corners are cut off by the bottom of the bar.
  Node& slot = kit::MakeRect(node, "Slot", kit::Fill(0, -kRise, 0, 0));
  slot.Add<Mask>();
  // Stretches over the slot's height of 196 + 44 = 240 and 60 more. Hung from the top, it lets
  // those 60 fall below the slot, where the mask cuts them. It has no width and waits off to the
  // left until it is placed.
  const kit::Place offScreen{kit::BottomLeft, kit::TopLeft, kit::Top, {-1000, 0}, {0, 60}};
  bar._bgSelected = kit::MakeShape(slot, "Selected", kit::Shape::Panel, kit::Cream, offScreen);

  Node& tabs = kit::MakeRect(node, "Tabs");
  auto& row = tabs.Add<LinearLayoutGroup>(Axis::Horizontal);
  row.controlWidth = true;
  bar._horizontalLayoutGroup = row;
  bar._scrollSnap = pager;
  bar._startIndex = pager.startingPage;
  bar._scaleOn = 1.3F;
  pager.onPageChangeEvent.Add(bar.Bind(&SnapGroupButton::CheckButtonIndex));
  return tabs;
}

void DressTab(SnapScroll::HomeButton& tab, SnapGroupButton& bar, std::string_view icon) {
  Node& node = kit::Put(tab.GetNode(), kit::Sized(0, kTabBarHeight));
  tab._btnClick = kit::AddButton(node);
  tab._layoutElement = node.Add<LayoutElement>();
  // Equal weights on a base width of zero give the tabs equal shares of the row.
  tab._layoutElement->SetFlexibleSize({1, -1});

  tab._anchorPosOn = {0, 52};
  tab._sizeDeltaOn = {148, 148};
  tab._sizeDeltaOff = {132, 132};
  // Both states show the same picture at the same size at first; the new names tell the two nodes
  // apart.
  const auto makeIcon = [&](const char* name) -> Node& {
    Image& picture = kit::MakePicture(node, "Icons/" + std::string(icon), kit::At({0, 0}, tab._sizeDeltaOff));
    picture.GetNode().SetName(name);
    return picture.GetNode();
  };
  tab._buttonIconOff = makeIcon("Off");
  tab._buttonIconOn = makeIcon("On");
  tab._buttonIconOn->SetActive(false);
  tab._buttonTxt = kit::MakeText(node, "Label", node.Name(), kit::Plain(50), kit::BottomBand(12, 64));
  bar._listHomeBtn.emplace_back(tab);
}

}  // namespace content
