/*
 * Works widgets the way a player does, with presses, drags, the wheel and typing at points of the
 * screen, and then looks at clicks, scroll positions, sizes and text. The fixture starts with one
 * canvas and builds boxes, counted buttons and a scrolling list on it. Layout and motion advance
 * with the frames, so tests step or wait before they read a position that depends on them.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace {

class WidgetTest : public EngineTest {
 protected:
  Node& AddCanvas(int order) {
    return Build([&](Node& root) { root.Add<Canvas>().sorting.order = order; });
  }

  static Node& AddBox(Node& parent, Vec2 size) {
    Node& box = parent.AddChild("Box");
    box.SetSizeDelta(size);
    // Makes the box take the pointer, so that it can be pressed and can also cover what lies
    // beneath.
    box.Add<Image>().raycastTarget = true;
    return box;
  }

  Node& AddButton(Node& parent, Vec2 size) {
    Node& box = AddBox(parent, size);
    box.Add<Button>().onClick.Add(Unowned([this] { ++clicks; }));
    return box;
  }

  /// Ten buttons of 200 in a view 600 high.
  ScrollView& AddList() {
    Node& view = AddBox(canvas, {400, 600});
    view.Add<Mask>();
    Node& content = view.AddChild("Content");
    content.SetAnchors({0, 1}, {1, 1});
    // Hung from the top edge, the content grows downwards. An anchored y of 0 is then the start of
    // the list, and larger values are further on.
    content.SetPivot({0.5F, 1});
    content.Add<LinearLayoutGroup>(Axis::Vertical);
    // The content becomes 10 * 200 = 2000 high. Less the view's 600, that leaves 1400 to scroll,
    // the end that the tests below expect.
    content.Add<ContentSizeFitter>().vertical = true;
    for (int i = 0; i < 10; ++i) AddButton(content, {400, 200});
    auto& list = view.Add<ScrollView>();
    list.content = content;
    // Runs the layout once, as the content has no height to scroll before.
    Step();
    return list;
  }

  Node& canvas = AddCanvas(0);
  const Vec2 middle{540, 1170};
  int clicks = 0;
};

TEST_F(WidgetTest, AClickNeedsPressAndReleaseOnAnUncoveredButton) {
  Node& button = AddButton(canvas, {200, 200});
  // Lies over the middle but has no button of its own, so the press must find its way to the
  // parent's.
  AddBox(button, {50, 50});
  Tap(middle);
  // Ends 80 from the centre of a button that reaches 100, so it still clicks. The drag of 300
  // below ends outside and does not.
  Drag(middle, middle + Vec2(80, 0));
  EXPECT_EQ(clicks, 2);

  Drag(middle, middle + Vec2(300, 0));
  auto& group = canvas.Add<CanvasGroup>();
  group.interactable = false;
  Tap(middle);
  group.interactable = true;
  Press(middle);
  // Comes up between press and release, so a click that began on a free button is lost when it
  // ends on a covered one.
  auto& shield = AddCanvas(1).Add<InputShield>();
  Release();
  EXPECT_EQ(clicks, 2);

  shield.SetActive(false);
  Tap(middle);
  EXPECT_EQ(clicks, 3);
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
  const ScrollView& list = AddList();
  const auto scrolled = [&] { return list.content->AnchoredPosition().y; };
  // Eight units are too little for a drag: the button is clicked and the list stays where it is.
  Drag(middle, middle + Vec2(0, 8));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(scrolled(), 0);

  // Pulls the list down past its start. It gives way while held and springs back to exactly 0.
  Drag(middle, middle + Vec2(0, -250));
  EXPECT_LT(scrolled(), -20);
  Wait(2);
  EXPECT_EQ(scrolled(), 0);

  Drag(middle, middle + Vec2(0, 250));
  const float released = scrolled();
  Wait(3);
  // The list glides on after its release, by more than another 100.
  EXPECT_GT(scrolled(), released + 100);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ContentCaughtPastItsEndDoesNotJump) {
  const ScrollView& list = AddList();
  Drag(middle, middle + Vec2(0, -1100));
  Press(middle);
  const float caught = list.content->AnchoredPosition().y;
  ASSERT_LT(caught, -100);
  // The content hangs more than 100 past its start when caught. Taking it up there must not make
  // it leap: 30 more of pull may shift it by 1 at the most.
  Move(middle + Vec2(0, -30));
  EXPECT_NEAR(list.content->AnchoredPosition().y, caught, 1);
}

TEST_F(WidgetTest, ContentSmallerThanItsViewStaysPutWhateverTheRounding) {
  Node& view = AddBox(canvas, {400, 600});
  Node& content = AddBox(view, {400, 100});
  view.Add<ScrollView>().content = content;
  for (int i = 0; i < 200; ++i) {
    // Steps of 0.37 and 0.713 have no exact binary form, so the rounding differs from frame to
    // frame. The content stays the smaller, at the last about 242 in 574, and must rest at exactly
    // 0.
    view.SetSize({400, 500 + 0.37F * static_cast<float>(i)});
    content.SetSize({400, 100 + 0.713F * static_cast<float>(i)});
    Step();
    ASSERT_EQ(content.AnchoredPosition().y, 0);
  }
}

TEST_F(WidgetTest, WheelAndCentringStayWithinTheContent) {
  ScrollView& list = AddList();
  Wheel(middle, {0, -50});
  Wait(1);
  EXPECT_EQ(list.content->AnchoredPosition().y, 1400);
  list.CenterOn(list.content->Child(4));
  // The fifth button has its centre at 900 and the view at 300, so the list scrolls to 600.
  // Centring the first would need -200, which is held to 0, the top.
  EXPECT_NEAR(ScreenPoint(list.content->Child(4)).y, middle.y, 0.1);
  list.CenterOn(list.content->Child(0));
  EXPECT_EQ(list.NormalizedPosition().y, 1);
}

TEST_F(WidgetTest, GlidesAskedForOneAfterAnotherAddUpAndStopAtTheEnd) {
  ScrollView& list = AddList();
  const Node& fourth = list.content->Child(3);
  // The fourth button ends at 800 and the view at 600, so 200 of it are out of sight.
  const float below = list.Sight().Min().y - list.Ahead(fourth).Min().y;
  EXPECT_EQ(below, 200);
  list.GlideBy({0, below});
  Step(2);
  Tap(middle);  // A press catches a fling, but lets this go on.
  list.GlideBy({0, 200});
  // Ahead tells where the button will be once the glide is over, not where it is now. With both
  // glides added the list goes to 400 and shows up to 1000, 200 beyond the button's end.
  EXPECT_NEAR(list.Ahead(fourth).Min().y - list.Sight().Min().y, 200, 0.01);
  Wait(1);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 400, 0.01);
  list.GlideBy({0, 5000});
  Wait(1);
  EXPECT_EQ(list.content->AnchoredPosition().y, 1400);
}

TEST_F(WidgetTest, ARowSharesOutWhatItsFixedChildrenLeave) {
  Node& row = AddBox(canvas, {900, 100});
  auto& group = row.Add<LinearLayoutGroup>(Axis::Horizontal);
  group.controlWidth = true;
  group.spacing = 20;
  for (const float share : {1.0F, -1.0F, 3.0F}) AddBox(row, {0, 50}).Add<LayoutElement>().SetFlexibleSize({share, -1});
  row.Child(1).Get<LayoutElement>()->SetPreferredSize({460, -1});
  Step();
  // Of 900, two gaps take 40 and the fixed child 460, which leaves 400 to share 1 to 3: 100 and
  // 300. The last begins at 100 + 20 + 460 + 20 = 600, so its centre is at 750.
  EXPECT_EQ(row.Child(0).Size().x, 100);
  EXPECT_EQ(row.Child(2).AnchoredPosition(), Vec2(750, -50));

  row.Child(1).SetActive(false);
  Step();
  // A hidden child gives up its gap too: 900 - 20 = 880, and three quarters of that are 660.
  EXPECT_EQ(row.Child(2).Size().x, 660);
}

TEST_F(WidgetTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
  const Node& box = canvas.Instantiate([](Node& root) {
    auto& field = AddBox(root, {400, 100}).Add<InputField>();
    field.label = root.AddChild("Text").Add<Label>();
    field.characterLimit = 3;
  });
  Type("x");
  Tap(middle);
  // The limit of 3 counts characters, not bytes, so both accented letters fit and "z" is dropped.
  // Backspace then takes a whole letter of two bytes.
  Type("a\u00e9\u00e9z");
  Backspace();
  Tap(Vec2(10, 10));
  Type("y");
  EXPECT_EQ(box.GetInChildren<InputField>()->Text(), "a\u00e9");
}

}  // namespace
