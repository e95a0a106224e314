/*
 * Builds small canvases in code on a simulated device, runs them frame by frame and checks where
 * the screen-fitting, paging, widget and notice classes leave their nodes. Fields are set inside
 * the build callback or right after it, and Step or Wait then gives the components their frames,
 * so many checks depend on how many frames have gone by. SnapPager and NoticeQueues are fixtures
 * with a set-up or helpers of their own, while Fitting and SmallWidgets are plain aliases that
 * group tests by name. Screen changes go in through Device, and a posted ChangeCamera event makes
 * widgets lay themselves out again.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "foundation/events/EventDispatcher.h"
#include "presentation/fitting/AutoGetCamera.h"
#include "presentation/fitting/BgFit.h"
#include "presentation/fitting/CanvasFollowDevice.h"
#include "presentation/fitting/FollowFromManyCanvas.h"
#include "presentation/fitting/FollowSafeArea.h"
#include "presentation/fitting/SafeArea.h"
#include "presentation/sample/PopupManager.h"
#include "presentation/sample/PopupManager2.h"
#include "presentation/sample/PopupTypes.h"
#include "presentation/scrolling/NestedScrollRect.h"
#include "presentation/scrolling/ScrollSnap.h"
#include "presentation/scrolling/ScrollSnapDot.h"
#include "presentation/scrolling/ViewportVisibilityHandler.h"
#include "presentation/widgets/ProgressBar.h"
#include "presentation/widgets/ToggleObject.h"
#include "presentation/widgets/UIImageScroll.h"
#include "support/PresentationTest.h"

namespace {

using namespace TovixUlts::UI_Utility;
using namespace ZazeVaze;
using testing::ElementsAre;
using Vellum::GamePlay::FollowFromManyCanvas;

using Fitting = PresentationTest;

TEST_F(Fitting, CanvasAndCameraTakeTheProfileOfEachScreenShape) {
  int changes = 0;
  // Registered before the canvas exists, so the final count also takes in any event sent while it
  // is being built.
  RegisterListener(EventID::ChangeCamera, Unowned([&] { ++changes; }));
  auto& fitter = *BuildCanvas([](Node& canvas) { canvas.Add<CanvasFollowDevice>(); }).Get<CanvasFollowDevice>();
  fitter.changeCamSize = fitter.changeCanvasScaler = true;
  fitter.Resolutions[4].CamSize = 7;

  struct Case {
    Vec2 screen;
    float match, cameraSize, referenceWidth;
  };
  // The order of the rows matters: the last one expects 7 only because the landscape row before it
  // left the camera at the size set above.
  const Case cases[] = {
      {{1080, 2400}, 0.2F, 5, 1080},       // A profile of its own.
      {{1000, 2000}, 0.5F, 6.144F, 1080},  // Between two.
      {{1000, 1750}, 0.5F, 5, 1080},       // Between two, but close to the later.
      {{2340, 1080}, 0.3F, 7, 2340},       // Landscape.
      {{500, 2000}, 0, 7, 1080},           // Longer than any: the camera stays as it was.
  };
  for (const Case& shape : cases) {
    SCOPED_TRACE(shape.screen.y / shape.screen.x);
    Device().screen.size = shape.screen;
    Step(3);
    EXPECT_FLOAT_EQ(fitter.Scaler()->matchWidthOrHeight, shape.match);
    EXPECT_NEAR(Camera::Main()->orthographicSize, shape.cameraSize, 0.001);
    EXPECT_EQ(fitter.Scaler()->referenceResolution.x, shape.referenceWidth);
  }
  // Five shapes must add up to five events, the last one included although its camera size does
  // not change. An event on each of the three frames would give more.
  EXPECT_EQ(changes, std::ssize(cases));
}

// The safe rectangle used here ends at 2060 of 2340, which leaves 280 at the top and nothing at
// the bottom. Half of that is cleared, so the panel becomes 2340 - 140 = 2200 high and its centre
// drops by 70. The follower scales by 2200 / 2340 = 0.9402 and moves to the same centre.
TEST_F(Fitting, PanelClearsHalfOfEachUnsafeMarginAndItsFollowerShrinksOntoIt) {
  Node& canvas = BuildCanvas([](Node& root) {
    Node& panel = root.AddChild("Panel");
    panel.Stretch();
    // With this off, the 50 pixels lost at either side are ignored and the width stays 1080.
    panel.Add<SafeArea>().ConformX = false;
    auto& follower = root.AddChild("Follower").Add<FollowSafeArea>();
    follower._rectSafe = panel;
    follower._rectFull = root;
    follower._followY = true;
  });
  Step();
  const Node& panel = canvas.Child(0);
  Device().screen.safeArea = Rect{50, 0, 980, 2060};
  EventDispatcher::PostEvent(EventID::ChangeCamera, nullptr);
  Step();
  // The new margins take effect on the second frame after the event, so a single step still finds
  // the old size.
  EXPECT_THAT(panel.Size(), IsAt(1080, 2340));
  Step();
  EXPECT_THAT(panel.Size(), IsAt(1080, 2200));
  EXPECT_NEAR(canvas.Child(1).Scale().x, 0.9402, 0.0001);
  EXPECT_THAT(canvas.Child(1).LocalPosition(), IsAt(0, -70));
}

TEST_F(Fitting, SafeAreaIsSimulatedInTheEditorAndNeedsARectangle) {
  SafeArea::SetSim(SafeArea::SimDevice::Pixel3XL_LSL);
  EXPECT_EQ(SafeArea::GetSafeArea().height, 2340);
  // The simulated device counts only while this flag is set. Before, the call gave the full 2340
  // of the screen; now it gives about 94.2 percent of it.
  Device().Info().authoringEditor = true;
  EXPECT_NEAR(SafeArea::GetSafeArea().height, 2204.8, 0.1);

  const Ref<Node> bare = Build([](Node& root) { root.Add<SafeArea>(); }, "Bare");
  Step();
  // Without a layout rectangle the component takes its whole node away, which turns the reference
  // false.
  EXPECT_FALSE(bare);
  EXPECT_TRUE(Logged("Bare has no layout rectangle"));
}

TEST_F(Fitting, BackgroundCoversItsTargetOnBothAxes) {
  auto& fit = Scenes::Active().AddChild("Background").Add<BgFit>();
  fit._rectFit = Scenes::Active().AddChild("Target");
  // The scales fit the larger of width / 1080 and height / 1920, and never less than 1. The first
  // is 2340 / 1920 = 1.21875, the second 1440 / 1080 = 4 / 3, and the 500 square would give 0.46
  // but stays at 1.
  const std::pair<Vec2, float> cases[] = {{{1080, 2340}, 1.21875F}, {{1440, 2000}, 4.0F / 3}, {{500, 500}, 1}};
  for (const auto& [target, scale] : cases) {
    fit._rectFit->SetSize(target);
    fit.Check();
    EXPECT_FLOAT_EQ(fit.GetNode().Scale().x, scale);
  }
}

TEST_F(Fitting, MarkerStaysOverItsTargetAndGoesSoonAfterIt) {
  Node& there = BuildCanvas([](Node& canvas) { AddRect(canvas, {10, 10}, {270, -585}); });
  Node& here = BuildCanvas([](Node& canvas) {
    canvas.Get<CanvasScaler>()->referenceResolution = {540, 1170};
    canvas.Add<TovixUlts::AutoGetCamera>();
  });
  Node& marker = here.AddChild("Marker");
  auto& follower = marker.Add<FollowFromManyCanvas>();
  follower.SetCamera(here.Get<Canvas>()->camera);
  follower._disableOnTargetDisable = true;
  follower._delayDisable = 0.5F;
  follower.SetData(there.Child(0), there, here);
  Step(2);
  // The marker's canvas has half the reference size of the target's, so 270, -585 there is 135,
  // -292.5 here. Copying the numbers unconverted would put the marker on another spot of the
  // screen.
  EXPECT_THAT(marker.LocalPosition(), IsAt(135, -292.5));

  there.Child(0).SetAnchoredPosition({0, 585});
  follower.SetData(there.Child(0), there, 10);
  Step();
  // In world units now: 585 is a quarter of the canvas height of 2340, and a quarter of a view 10
  // units high is 2.5.
  EXPECT_THAT(marker.Position(), IsAt(0, 2.5));

  // The marker outlives its target by the half second of _delayDisable, so it is still on after
  // 0.4 seconds and off after 0.6.
  there.Child(0).SetActive(false);
  Wait(0.4);
  EXPECT_TRUE(marker.IsActive());
  Wait(0.2);
  EXPECT_FALSE(marker.IsActive());
}

/// Three pages side by side, each with a dot, starting on the middle one. That one holds a tall list.
class SnapPager : public PresentationTest {
 protected:
  SnapPager() {
    BuildCanvas([this](Node& canvas) {
      Node& view = AddRect(canvas, {800, 1000});
      auto& scroll = view.Add<ScrollView>();
      // The view and the list inside it both carry an image that takes raycasts, so a drag has
      // something to hit wherever it starts on them.
      view.Add<Image>().raycastTarget = true;
      scroll.horizontal = true;
      scroll.vertical = false;
      scroll.content = pages = AddRect(view, {0, 1000});
      pager = view.Add<ScrollSnap>();
      pager->_startingPage = 1;
      pager->_nextButton = canvas.AddChild("Next").Add<Button>();

      auto& indicator = canvas.Add<ScrollSnapDotController>();
      indicator._scrollSnap = pager;
      for (int i = 0; i < 3; ++i) {
        pages->AddChild("Page");
        dots.emplace_back(canvas.AddChild("Dot"));
        // Each dot control gets one node to switch on, which lets a test read the current page off
        // the dots.
        indicator._listDots.emplace_back(canvas.Add<ScrollSnapDot>())->_listOn = {dots.back()};
      }

      list = pages->Child(1).Add<NestedScrollRect>();
      list->m_parentScrollRect = scroll;
      list->content = AddRect(pages->Child(1), {800, 3000});
      list->content->Add<Image>().raycastTarget = true;
    });
    // Comes after the build, so the pager finds its three pages, its button and the dots in place.
    pager->InitStart();
    Step();
  }

  /// Drags from near the middle of the screen, and lets everything come to rest.
  void Pull(Vec2 way, int frames) {
    // The path is centred on the middle of the 1080 x 2340 screen: a way of -200 across runs from
    // x = 640 to x = 440. It therefore starts over the list on the middle page, which has to pass
    // sideways drags on to the pager.
    Drag(Vec2(540, 1170) - way / 2.0F, Vec2(540, 1170) + way / 2.0F, frames);
    Wait(2);
  }

  Ref<ScrollSnap> pager;
  Ref<Node> pages;
  Ref<NestedScrollRect> list;
  std::vector<Ref<Node>> dots;
};

TEST_F(SnapPager, SwipesTurnOnePageAndOtherDragsSettleOnTheNearest) {
  struct Case {
    float pixels;
    int frames, page;
  };
  // Pages are 800 wide. A move of 200 turns the page in 8 frames but not in 40, and 90 is too
  // short even when quick. A slow 600 is past half a page, so the nearest page is the previous
  // one.
  for (const Case drag : {Case{-200, 8, 2}, {200, 8, 0}, {-200, 40, 1}, {-90, 4, 1}, {600, 40, 0}}) {
    SCOPED_TRACE(testing::Message() << drag.pixels << " in " << drag.frames);
    pager->SetPage(1);
    Pull({drag.pixels, 0}, drag.frames);
    EXPECT_EQ(pager->CurrentPageIndex(), drag.page);
    EXPECT_THAT(pages->Child(drag.page).Position(), IsAt(0, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dots[i]->IsActive(), i == drag.page);
    // The drag went to the pager alone; the list under the finger must not have moved.
    EXPECT_THAT(list->content->AnchoredPosition(), IsAt(0, 0));
  }
}

TEST_F(SnapPager, ListInsideKeepsTheDragsAlongItself) {
  // The sideways part alone would turn the page, as 200 in 8 frames does above. The larger upright
  // part gives the whole drag to the list.
  Pull({-200, 300}, 8);
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
  EXPECT_GT(list->content->AnchoredPosition().y, 200);
}

TEST_F(SnapPager, ButtonEasesToTheLastPageAndANewCameraLaysOutAfresh) {
  pager->_nextButton->onClick.Emit();
  // The click already leads to the last page, so this second request has nowhere to go and must
  // not run past the end.
  pager->NextScreen();
  EXPECT_FALSE(pager->_nextButton->IsShown());
  Step();
  // Page 1 rests at 0 and page 2 at -800. The first frame of easing covers a sixth of that way.
  EXPECT_THAT(pages->AnchoredPosition(), IsAt(-800.0 / 6, 0));

  pager->GetNode().SetSize({600.7F, 1000});
  EventDispatcher::PostEvent(EventID::ChangeCamera, nullptr);
  Wait(2);
  // The page width drops its fraction: 600.7 gives 600, where rounding would give 601. The fresh
  // layout also returns to the starting page, which the next two checks confirm.
  EXPECT_THAT(pages->Child(2).AnchoredPosition(), IsAt(600, 0));
  EXPECT_THAT(pages->AnchoredPosition(), IsAt(0, 0));
  EXPECT_EQ(pager->CurrentPageIndex(), 1);
}

TEST_F(SnapPager, ColumnRunsFromTheTopDownAndASwipeUpGoesForwards) {
  PageStrip strip;
  strip.LayOut(pager->GetNode(), *pages, false);
  // With a height of 1000 and the middle page at 0, the first page sits one height above it and
  // the last one below.
  EXPECT_THAT(pages->Child(0).AnchoredPosition(), IsAt(0, 1000));
  // The distance must be more than 100, so 101 turns and exactly 100 does not. A move of 1000, a
  // full page height, is no swipe either. No frame runs between Drag and EndDrag, so distance
  // alone decides.
  for (const auto& [way, turn] : {std::pair{101, 1}, {-101, -1}, {100, 0}, {1000, 0}}) {
    pages->SetAnchoredPosition({0, 0});
    strip.Drag();
    pages->SetAnchoredPosition({0, way});
    EXPECT_EQ(strip.EndDrag(0.3F, 100), turn) << way;
  }
  // Relies on the last row above, which left the strip at 1000 and so brought the last page to the
  // middle.
  EXPECT_EQ(strip.Nearest(0), 2);
}

using SmallWidgets = PresentationTest;

TEST_F(SmallWidgets, ItemsShowTheirInsidesWhileTheyOverlapTheViewport) {
  Node& canvas = BuildCanvas([](Node& root) {
    Node& view = AddRect(root, {400, 400});
    auto& scroll = view.Add<ScrollView>();
    scroll.content = AddRect(view, {400, 4000});
    // The view reaches from -200 to 200 on both axes. This item has both side edges outside and
    // still overlaps. The next one has its top at -240 + 50 = -190, just inside, and the third its
    // bottom at 260 - 50 = 210, just outside.
    AddRect(*scroll.content, {900, 100}).AddChild("Wider than the view");
    AddRect(*scroll.content, {100, 100}, {-100, -240}).AddChild("Peeping in");
    AddRect(*scroll.content, {100, 100}, {100, 260}).AddChild("Outside");
    root.Add<ViewportVisibilityHandler>().scrollRect = scroll;
    // This handler has no scroll view on purpose. It must complain once, not on each of the three
    // frames.
    root.Add<ViewportVisibilityHandler>();
  });
  Step(3);
  std::vector<bool> shown;
  // The handler switches the child of an item and not the item itself, so the child is what is
  // read.
  for (const Node* item : canvas.Child(0).Child(0).Children()) shown.push_back(item->Child(0).IsActive());
  EXPECT_THAT(shown, ElementsAre(true, true, false));
  EXPECT_EQ(TimesLogged("ScrollRect is not assigned!"), 1);
}

TEST_F(SmallWidgets, BarFillStaysBetweenEmptyAndFull) {
  auto& bar = Scenes::Active().AddChild("Bar").Add<ProgressBar>();
  bar._max = AddRect(bar.GetNode(), {600, 50}).Add<Image>();
  bar._current = AddRect(bar.GetNode(), {10, 40}).Add<Image>();
  EXPECT_THAT(bar.GetSizeDelta(2, 3), IsAt(400, 40));
  // Values outside the range are held at its ends, and a maximum of 0 gives an empty bar instead
  // of a division by zero.
  EXPECT_THAT(bar.GetSizeDelta(-1, 3), IsAt(0, 40));
  EXPECT_THAT(bar.GetSizeDelta(9, 3), IsAt(600, 40));
  EXPECT_THAT(bar.GetSizeDelta(1, 0), IsAt(0, 40));
  // Exchanging the flags turns the bar upright: half of the full height of 50 is 25, and the width
  // keeps its own 10.
  std::swap(bar._horizontal, bar._vertical);
  EXPECT_THAT(bar.GetSizeDelta(1, 2), IsAt(10, 25));
}

TEST_F(SmallWidgets, ToggleShowsOneListOrTheOther) {
  Node& root = Build([](Node& node) {
    auto& toggle = node.Add<ToggleObject>();
    toggle._buttonToggle = node.Add<Toggle>();
    toggle._listActive = {node.AddChild("On")};
    toggle._listDeactive = {node.AddChild("Off")};
  });
  root.Get<ToggleObject>()->SetData(false);
  EXPECT_TRUE(!root.Child(0).IsActive() && root.Child(1).IsActive());
  // Goes through the toggle and not through SetData, so it shows that the component listens to its
  // toggle.
  root.Get<Toggle>()->SetIsOn(true);
  EXPECT_TRUE(root.Child(0).IsActive() && !root.Child(1).IsActive());
}

TEST_F(SmallWidgets, PatternScrollsOnlyWhileItIsShown) {
  Node& root = Build([](Node& node) {
    node.Add<Image>().sprite = Sprite::Load("Art/Icons/paw");
    node.Add<UIImageScroll>();
    node.AddChild("Bare").Add<UIImageScroll>();
  });
  // The node is shown for four of these six seconds. The offset must gain nothing from the two in
  // between.
  for (const bool shown : {true, false, true}) {
    root.SetActive(shown);
    Wait(2);
  }
  EXPECT_THAT(root.Get<Image>()->textureOffset, IsAt(0, 2));
  // The child without an image is shown twice and runs for many frames, yet reports its lack once.
  EXPECT_EQ(TimesLogged("Vui lòng gán một Material vào Image!"), 1);
}

class NoticeQueues : public PresentationTest {
 protected:
  static Label& MakeNotice(Node& root) {
    // Notices start 100 to the left of their place, so sliding in can be told from merely
    // appearing.
    root.SetAnchoredPosition({-100, 0});
    root.Add<CanvasGroup>();
    return root.AddChild("Text").Add<Label>();
  }

  /// The texts that show under the node from now on, in turn. Two at once fail the test.
  std::vector<std::string> Watch(const Node& manager, double seconds) {
    std::vector<std::string> texts;
    for (double time = 0; time < seconds; time += kFrameSeconds, Step()) {
      EXPECT_LE(std::ranges::count_if(manager.Children(), &Node::IsActive), 1);
      for (const Node* notice : manager.Children()) {
        const std::string& text = notice->GetInChildren<Label>()->Text();
        // A text is noted when it differs from the last one noted, so a notice that stays for many
        // frames counts once. Two equal texts in a row would count as one too.
        if (notice->IsActive() && (texts.empty() || texts.back() != text)) texts.push_back(text);
      }
    }
    return texts;
  }
};

TEST_F(NoticeQueues, EachSlidesInStaysAndFadesInItsTurn) {
  auto& manager = Scenes::Active().AddChild("NoticeQueues").Add<PopupManager>();
  manager.popupPrefab = MakeNotice;
  manager.ShowPopup("One");
  manager.ShowPopup("Two");
  const Node& first = manager.GetNode().Child(0);
  Wait(3);
  // By now the first notice has slid from -100 to its place. It then rises and fades, and both are
  // under way 0.7 seconds later.
  EXPECT_THAT(first.AnchoredPosition(), IsAt(0, 0));
  Wait(0.7);
  EXPECT_GT(first.AnchoredPosition().y, 50);
  EXPECT_LT(first.Get<CanvasGroup>()->alpha, 0.7);

  // Joins the queue while the first notice is still fading, so the watch below sees all three in
  // order, the last with some text of its own.
  manager.OnShowPopup();
  EXPECT_THAT(Watch(manager.GetNode(), 10), ElementsAre("One", "Two", testing::Ne("")));
  EXPECT_EQ(manager.GetNode().ChildCount(), 0);
}

TEST_F(NoticeQueues, PoolsGrowForAQueueAndShrinkBackToTheirSize) {
  auto& manager = Scenes::Active().AddChild("NoticeQueues").Add<PopupManager2>();
  manager.popupPrefabs = {[](Node& root) { root.Add<PopupType>().title = MakeNotice(root); },
                          [](Node& root) { root.Add<PopupType1>().message = MakeNotice(root); }};
  // Sizes go with the templates by position: one PopupType is kept ready, and no PopupType1.
  manager.poolSizes = {1, 0};
  manager.displayTime = 0.1F;
  manager.autoAnimation = true;
  Step();
  manager.ShowPopup<PopupType>(PopupTypeData("One"));
  manager.ShowPopup<PopupType1>(PopupType1Data("Two"));
  // No template fits this type. The request is logged and dropped, and must not hold up the one
  // behind it.
  manager.ShowPopup<PopupType2>(PopupType2Data("Unknown"));
  manager.ShowPopup<PopupType>(PopupTypeData("Three"));
  EXPECT_THAT(Watch(manager.GetNode(), 5), ElementsAre("One", "Two", "Three"));
  EXPECT_TRUE(Logged("No available popup of type PopupType in the pool. Creating a new one."));
  EXPECT_TRUE(Logged("error: No template of type PopupType2"));

  // Of the notices made for the queue, only as many stay as the pool sizes add up to, 1 + 0. The
  // one that stays is back at its starting place and fully opaque, ready to be shown again.
  ASSERT_EQ(manager.GetNode().ChildCount(), 1);
  EXPECT_THAT(manager.GetNode().Child(0).AnchoredPosition(), IsAt(-100, 0));
  EXPECT_EQ(manager.GetNode().Child(0).Get<CanvasGroup>()->alpha, 1);
}

}  // namespace
