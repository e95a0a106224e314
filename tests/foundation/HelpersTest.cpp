/*
 * Checks the small helpers for collections, random numbers, geometry, motion, scene searches, text
 * and device queries, mostly against values that can be worked out by hand. The tests share the
 * Helpers fixture, which builds nodes on request, and they move time on themselves with Step and
 * Wait. Random helpers are judged by the set of results that Outcomes gathers from many draws, so
 * both a missing and a forbidden value show up. Where a helper reports a problem without throwing,
 * the test looks for it in the log.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/Utility.h"
#include "foundation/collections/IListExtensions.h"
#include "foundation/collections/ObjectExtension.h"
#include "foundation/collections/PoolObjectManager.h"
#include "foundation/editor/FileChanger.h"
#include "foundation/editor/Markers.h"
#include "foundation/editor/ReflectionWrapper.h"
#include "foundation/math/Math2DUlts.h"
#include "foundation/math/Move2DUlts.h"
#include "foundation/save/ToJson.h"
#include "foundation/scene/CanvasPositioningExtensions.h"
#include "foundation/scene/EventTrigger.h"
#include "foundation/scene/InterF.h"
#include "foundation/scene/InvertLayoutRect.h"
#include "foundation/scene/ObjectGetter.h"
#include "foundation/scene/PhysicsExtensions.h"
#include "foundation/scene/RendererUtils.h"
#include "foundation/scene/TransformUlts.h"
#include "foundation/scene/UIHelper.h"
#include "foundation/spreadsheets/Tables.h"
#include "foundation/text/AbbrevationUtility.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/EnumExtensions.h"
#include "foundation/text/LogExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace TovixUlts::Ults;
using namespace ZazeVaze;
using namespace ZazeVaze::Assistants::Helper;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

NAMED_ENUM(Treat, Fish, Cream);
// Shares a name with Treat, but in another case and at another position, so a conversion by number
// would turn Fish into soup.
NAMED_ENUM(Dish, soup, fish);

MATCHER_P2(IsNear, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  // The limit is on the distance as a whole, not on each axis, and leaves room for float rounding.
  return glm::distance(arg, Vec2(x, y)) < 0.01F;
}

/// All the different results of many draws.
auto Outcomes(auto draw) {
  // The set sorts its results, which is why callers can list them in ascending order with
  // ElementsAre.
  std::set<decltype(draw())> seen;
  for (int i = 0; i < 300; ++i) seen.insert(draw());
  return seen;
}

class Helpers : public EngineTest {
 protected:
  Node& Empty() {
    return Build([](Node&) {});
  }
  /// A 200 by 100 rectangle that takes the pointer, on a canvas of its own.
  Node& Panel() {
    // The panel is a child, so that the canvas on the root stays a separate node and tests can
    // convert between the two.
    Node& panel = Build([](Node& root) { root.Add<Canvas>(); }).AddChild("Panel");
    panel.SetSize({200, 100});
    panel.Add<Image>().raycastTarget = true;
    Step();
    return panel;
  }
};

TEST_F(Helpers, ADictKeepsItsOrderAndTheFirstOfEachKey) {
  // Key 1, Cream, appears twice, with the values 1 and 3. Loading keeps the first, as the output
  // below shows.
  const char* stored = R"({"list":[{"key":1,"value":1},{"key":0,"value":2},{"key":1,"value":3}]})";
  auto dict = JsonView::Parse(stored, "test").As<Dict<Treat, int>>();
  // Adding an existing key logs an error and leaves the old value: 9 never appears.
  dict.Add(Treat::Cream, 9);
  EXPECT_TRUE(Logged("error: The dictionary already contains the key Cream"));
  EXPECT_EQ(ToJson(dict), R"({"list":[{"key":1,"value":1},{"key":0,"value":2}]})");

  // Unlike Add, this overwrites, and the key keeps its place at the front.
  dict.SetElementAtKey(Treat::Cream, 5);
  EXPECT_THAT(dict.Values(), ElementsAre(5, 2));
  Dict<Treat, int>::SerialKVPair pairs[3]{};
  // Two pairs copied from index 1 just fill the three slots. From index 2 only one would fit, so
  // the later call throws.
  dict.CopyTo(pairs, 1);
  EXPECT_TRUE(dict.Contains(pairs[1]) && dict.Contains(pairs[2]));
  EXPECT_THROW(dict.CopyTo(pairs, 2), std::out_of_range);
  // Only the key decides: the stored value is 5, not 77, and the pair is removed all the same.
  EXPECT_TRUE(dict.Remove({Treat::Cream, 77}));
  EXPECT_THROW(dict[Treat::Cream], std::out_of_range);
  // Fish is the only pair left, so the random choice is certain.
  EXPECT_EQ(dict.GetRandomElement().value, 2);
}

TEST_F(Helpers, RandomRangesIncludeBothEndsInEitherOrder) {
  EXPECT_THAT(Outcomes([] { return RandomUlts::Range(2, -1); }), ElementsAre(-1, 0, 1, 2));
  // Float bounds are cut to whole numbers, so 1.9 to 2.9 yields 1 and 2. The range from 7 to 7
  // holds a single value.
  EXPECT_THAT(Outcomes([] { return RandomUlts::RandomRangesInt({{1.9F, 2.9F}, {7, 7}}); }), ElementsAre(1, 2, 7));
  // This range has 2^64 values, a count that does not fit in 64 bits. Draws that wide hardly ever
  // repeat, so nearly all 300 must differ.
  EXPECT_GT(Outcomes([] { return RandomUlts::Range(INT64_MIN, INT64_MAX); }).size(), 290);
  const std::set<float> floats = Outcomes([] { return RandomUlts::Range(2.0F, 1.0F); });
  // The smallest draw must lie between 1.0 and 1.1 and the largest between 1.9 and 2.0. The chance
  // that 300 even draws all miss such a tenth is negligible.
  EXPECT_NEAR(*floats.begin(), 1.05, 0.05);
  EXPECT_NEAR(*floats.rbegin(), 1.95, 0.05);
  EXPECT_THAT(Outcomes([] {
                return static_cast<int>(RandomUlts::RandomRanges({{1.1F, 2.9F}, {7, 7}}));
              }),
              ElementsAre(1, 2, 7));
}

TEST_F(Helpers, RandomNumbersRepeatWithTheSeed) {
  const int first = RandomUlts::Range(0, INT_MAX);
  Restart();
  // Holds only if a restart puts the generator back to the same seed; in a range this wide, a
  // match by chance is about one in two billion.
  EXPECT_EQ(RandomUlts::Range(0, INT_MAX), first);
}

TEST_F(Helpers, PicksHeedRatesAndExclusions) {
  const std::vector<int> items{4, 5, 6}, none;
  EXPECT_THAT(Outcomes([&] { return RandomUlts::GetRandom(items); }), ElementsAre(4, 5, 6));
  // The exclusion is an index, not a value: 0 leaves out the 4.
  EXPECT_THAT(Outcomes([&] { return RandomUlts::GetRandom(items, {0}); }), ElementsAre(5, 6));
  // A rate of 0 rules out the 5, while the 6 should come three times as often as the 4.
  EXPECT_THAT(Outcomes([&] { return RandomUlts::GetRandomByRate(items, {1, 0, 3}); }), ElementsAre(4, 6));
  // With both indices excluded nothing is left to pick, which is reported as -1.
  EXPECT_EQ(RandomUlts::GetRandomIndexByRate({1, 2}, {0, 1}), -1);
  // Asking for more than there are gives each item once, without repeats.
  EXPECT_THAT(RandomUlts::GetRandomElements(items, 5).value(), UnorderedElementsAre(4, 5, 6));
  // The middle rate outweighs the others by 500,000 to one, so anything but 5 is very unlikely.
  EXPECT_THAT(RandomUlts::GetRandomElements(items, {1, 1e6, 1}, 1).value(), ElementsAre(5));
  // One rate for three items does not match, and the result is empty instead of a guess.
  EXPECT_FALSE(RandomUlts::GetRandomElements(items, {1}, 1));
  EXPECT_THROW(RandomUlts::GetRandom(none), std::out_of_range);
  EXPECT_THROW(RandomUlts::GetEst(none, std::less()), std::invalid_argument);
}

TEST_F(Helpers, ListsAreReorderedWithoutLoss) {
  std::vector<int> list{1, 2};
  IListExtensions::AddRange(list, std::set{3});
  // Three items have six orders, and 300 shuffles should meet each of them. Every draw shuffles a
  // fresh copy, so the list itself stays 1, 2, 3.
  EXPECT_EQ(Outcomes([&] {
              std::vector<int> copy = list;
              IListExtensions::Shuffle(copy);
              return copy;
            }).size(),
            6);
  // The first item goes to the end, 2, 3, 1, which Foreach then turns into 20, 30, 10.
  IListExtensions::Move(list, 0, 2);
  EXPECT_THROW(IListExtensions::Move(list, 0, 3), std::out_of_range);
  IListExtensions::Foreach(list, [](int& item) { item *= 10; });
  EXPECT_THAT(list, ElementsAre(20, 30, 10));
  // Braces evaluate from left to right: the first two calls each take an item out and the third
  // sees the one that remains. Together they must give the whole list, whatever the dice say.
  EXPECT_THAT((std::vector{IListExtensions::RemoveRandom(list), RandomUlts::GetRandomRemove(list),
                           IListExtensions::RandomItem(list)}),
              UnorderedElementsAre(10, 20, 30));
}

TEST_F(Helpers, APooledObjectIsReleasedOnlyOnce) {
  struct Ball : PoolObject {};
  PoolObjectManager<Ball> pool;
  Ball& first = pool.GetObject();
  first.Release();
  // If the second release put the ball into the pool again, both calls below would hand out the
  // same object.
  first.Release();
  EXPECT_EQ(&pool.GetObject(), &first);
  EXPECT_NE(&pool.GetObject(), &first);
}

TEST_F(Helpers, AnglesRunCounterClockwise) {
  EXPECT_THAT(Math2DUlts::AddAngle({2, 0}, 90), IsNear(0, 2));
  EXPECT_THAT(Math2DUlts::AddAngle({0, -1}, 90), IsNear(1, 0));
  // Equal bounds for angle and radius leave a single point: two units straight up from (1, 1).
  EXPECT_THAT(Math2DUlts::GetRandomPositionCircle({1, 1}, 90, 90, 2, 2), IsNear(1, 3));
  // Half a turn is expected as -180, and not as 180, which a comparison of floats would tell
  // apart.
  EXPECT_FLOAT_EQ(Math2DUlts::LookAt({-1, 0}, EDirection::X), -180);
  // Here the node's Y axis is to point at the target, and turning up to the right takes -90
  // degrees.
  EXPECT_FLOAT_EQ(Math2DUlts::LookAt({1, 0}, EDirection::Y), -90);
  // Down is at 270 degrees, 100 away the short way round. The step is capped at 30, and the result
  // is not wrapped to -160.
  EXPECT_FLOAT_EQ(Math2DUlts::RotateTowards(170, {0, -1}, 30, EDirection::X), 200);
  EXPECT_FLOAT_EQ(Utility::SignedAngleBetween({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -90);
}

TEST_F(Helpers, RandomPointsFillTheirRingAllTheWayRound) {
  std::vector<Vec2> points(2000);
  for (Vec2& point : points) point = Math2DUlts::GetRandomPositionCircle({10, -5}, 2, 3);
  const auto radius = [](Vec2 point) { return glm::distance(point, Vec2(10, -5)); };
  EXPECT_NEAR(radius(Math2DUlts::MinDistance({10, -5}, points)), 2, 0.02);
  EXPECT_NEAR(radius(Math2DUlts::MaxDistance({10, -5}, points)), 3, 0.02);
  // If part of the ring were left out, the mean would drift away from the centre. For 2000 even
  // points it strays by only about 0.04 along each axis.
  EXPECT_LT(radius(Math2DUlts::GetCenter(points)), 0.2);
  // An empty list gives the origin instead of a division by zero.
  EXPECT_THAT(Math2DUlts::GetCenter({}), IsNear(0, 0));
}

TEST_F(Helpers, NearestPointsAreFoundAndTheFirstWinsATie) {
  const std::vector<Vec2> line{{-3, 0}, {3, 0}, {3, 20}};
  EXPECT_THAT(Math2DUlts::MinDistance({0, 0}, line), IsNear(-3, 0));
  // The two edges have their midpoints at (0, 0) and (3, 10).
  EXPECT_THAT(Math2DUlts::MaxDistanceMidPointOfPolygon({0, 0}, line), IsNear(3, 10));
  // An edge from the last point back to the first would have its midpoint at (0, 10), exactly on
  // the point asked about.
  EXPECT_THAT(Math2DUlts::MinDistanceMidPointOfPolygon({0, 10}, line), IsNear(3, 10)) << "No edge closes it";
  // Circles of radius 5 around the first two points cross at (0, 4) and (0, -4), and the lower
  // crossing is nearer to (0, -1). The circle around (3, 20) reaches neither of them.
  EXPECT_THAT(Math2DUlts::MinCircleCut({0, -1}, 5, line), IsNear(0, -4));

  Node& row = Empty();
  for (const Vec2 point : line) row.AddChild("Cat").Add<Component>().GetNode().SetPosition(point);
  // Has no Component, so the count below must stay at three.
  row.AddChild("Nobody");
  const std::vector<Ref<Component>> cats = TransformUlts::GetDirectChildComponents<Component>(row);
  ASSERT_EQ(cats.size(), 3);
  EXPECT_EQ(Math2DUlts::MinDistance(row, cats), cats[0]);
  EXPECT_EQ(Math2DUlts::MaxDistance(row, cats), cats[2]);
}

TEST_F(Helpers, MotionsFollowTheirPhysicsAndEndOnTheSpot) {
  Node& node = Empty();
  Component& host = node.Add<Component>();
  const MoveInput across{{0, 0}, {2, 0}};
  Vec2 peak(0, 0), last(0, 0);
  int arrivals = 0;
  const MoveCallbacks watch{.onUpdate = Unowned([&](const CurrentMoveInfo& info) {
                              last = info.currentPosition;
                              if (last.y > peak.y) peak = last;
                            }),
                            .onComplete = Unowned([&] { ++arrivals; })};
  const auto peakOf = [&](Routine motion) {
    peak = {0, 0};
    host.StartRoutine(std::move(motion));
    // Runs a little past the one second that the timed motions take. The exact comparison after it
    // demands that a motion sets its end point outright, not just comes close.
    Wait(1.2);
    EXPECT_EQ(last, across.endPos);
    return peak;
  };
  // A jump that lands at its starting height after t seconds rises to g * t * t / 8, and 9.81 / 8
  // is 1.22625. The next two calls describe the same arc by its height and by its speed: 2 units
  // at 2 a second take one second.
  EXPECT_THAT(peakOf(Move2DUlts::JumpWithTime(across, {}, 1, watch)), IsNear(1, 1.22625));
  EXPECT_THAT(peakOf(Move2DUlts::JumpWithMaxHeight(across, {}, 1.22625F, watch)), IsNear(1, 1.22625));
  EXPECT_THAT(peakOf(Move2DUlts::JumpWithSpeed(across, {}, 2, watch)), IsNear(1, 1.22625));
  // A throw at 45 degrees rises to a quarter of its distance, here 2 / 4.
  EXPECT_NEAR(peakOf(Move2DUlts::JumpToAngle(across, {}, 45, watch)).y, 0.5, 0.01);
  EXPECT_NEAR(peakOf(Move2DUlts::Pull(across, {0, 4}, 1, watch)).y, 1, 0.05);
  EXPECT_EQ(arrivals, 5);
  // The end is at height 5, above the allowed peak of 4, so there is no such jump and its time is
  // 0.
  EXPECT_EQ(Move2DUlts::GetTimeOfJumpWithMaxHeight({{0, 0}, {1, 5}}, 4, 1), 0);

  host.StartRoutine(Math2DUlts::Shrink(node, 3, 1));
  Wait(0.3);
  EXPECT_NEAR(node.Position().y, 0.46, 0.05);
  Wait(0.5);
  EXPECT_EQ(node.Position(), Vec2(0, 0));
}

TEST_F(Helpers, CanvasConversionsAgreeWithEachOther) {
  using Convert = CanvasPositioningExtensions;
  Node& panel = Panel();
  panel.SetAnchoredPosition({300, -40});
  // The panel's centre at (300, -40) plus half its size, (100, 50), puts this corner at (400, 10)
  // on the parent. In the panel's own terms it is (100, 50), or (1, 1) as a viewport position.
  const Vec2 corner = panel.WorldRect().Max();
  EXPECT_THAT(Convert::WorldPositionToViewport(panel, corner), IsNear(1, 1));
  EXPECT_THAT(Convert::ViewportToCanvasPosition(panel, {1, 1}), IsNear(100, 50));
  EXPECT_THAT(Convert::WorldToCanvasPosition(*panel.Parent(), corner), IsNear(400, 10));
  EXPECT_THAT(Convert::ScreenToCanvasPosition(*panel.Parent(), ScreenPoint(corner)), IsNear(400, 10));
  EXPECT_THAT(Outcomes([&] { return panel.WorldRect().Contains(Convert::GetRandomWorldPositionInside(panel)); }),
              ElementsAre(true));
}

TEST_F(Helpers, DepthCountsOnlyForACameraWithPerspective) {
  Camera& camera = Empty().Add<Camera>();
  camera.GetNode().SetPosition({1, 1});
  // Projects a point to the screen and back again, so any shift that remains is the effect of
  // depth.
  const auto seenAt = [&](float z) {
    return camera.ScreenToWorld(Utility::WorldToScreenPointProjected(camera, {3, 1, z}));
  };
  EXPECT_THAT(seenAt(10), IsNear(3, 1));
  EXPECT_THAT(TransformUlts::FromCameraToWorld({3, 1}, camera, 20), IsNear(3, 1));

  camera.orthographic = false;
  // The point is 2 to the right of the camera, but appears only 1 to the right: perspective halves
  // the offset at this depth. The next line goes the other way, from 1 back to 2.
  EXPECT_THAT(seenAt(10), IsNear(2, 1));
  EXPECT_THAT(TransformUlts::FromCameraToWorld({2, 1}, camera, 20), IsNear(3, 1));
  // The offset of 2 grows a hundredfold, to 1 + 200, but keeps its sign. A plain division by a
  // negative depth would throw the point to the left.
  EXPECT_NEAR(seenAt(-20).x, 201, 0.1) << "What is behind the camera stays on its own side";
}

TEST_F(Helpers, SearchesGoDepthFirst) {
  Node& root = Empty();
  Node& panel = root.AddChild("Panel");
  Node &fill = panel.AddChild("BarFill"), &hidden = panel.AddChild("BarBack"), &bar = root.AddChild("bar");
  fill.AddChild("BarTip");
  hidden.SetActive(false);

  // Case is ignored, and the branch under Panel is searched before root's second child, so BarFill
  // comes before bar.
  EXPECT_EQ(TransformUlts::FindDeepChildWithStartName(root, "bar"), &fill);
  EXPECT_EQ(TransformUlts::FindChildInParent(root, "BAR"), &bar);
  // BarTip is not in the list although its name matches: the search does not go below a match.
  EXPECT_THAT(TransformUlts::FindDeepChildsWithStartName(root, "bar"), ElementsAre(&fill, &hidden, &bar));
  // BarBack is left out for being inactive, and bar for lying at another depth than BarFill.
  EXPECT_THAT(TransformUlts::FindChildsSameDeep(root, "Bar", false), ElementsAre(&fill));
  // The search starts at the node itself, which is inactive here, and so moves up to Panel.
  EXPECT_EQ(TransformUlts::FindObjectInParent(hidden, &Node::IsActive), &panel);
  // Starts out with a stale entry, to show that the search replaces the list's contents instead of
  // adding to them.
  std::vector<Ref<Node>> above{bar};
  TransformUlts::FindObjectsInParent(
      fill.Child(0), [](const Node& node) { return node.Name().starts_with("Bar"); }, above);
  EXPECT_THAT(above, ElementsAre(&fill.Child(0), &fill));
  EXPECT_EQ(TransformUlts::GetChildCount(panel, false), 1);
  EXPECT_THROW(TransformUlts::AsLayoutRect(bar.Add<Component>()), std::logic_error);

  // The nearest hit has no target and is left out of the numbering; of the others, BarFill is 2
  // away and bar 5.
  RaycastHit hits[] = {{{0, 0}, nullptr}, {{5, 0}, bar}, {{0, 2}, fill}};
  PhysicsExtensions::SortRaycastHits({0, 0}, hits);
  EXPECT_TRUE(Logged("0: BarFill") && Logged("1: bar"));
}

TEST_F(Helpers, ThePointerIsOverANodeButNotThroughItsChild) {
  Node& panel = Panel();
  int clicks = 0;
  EventTriggerExtensions::GetEvent(panel.Add<EventTrigger>(), EventTriggerType::PointerClick).Add(Unowned([&] {
    ++clicks;
  }));
  // The tap also leaves the pointer where it was, and the two queries below depend on that.
  Tap(panel);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(UIHelper::IsPointerOverUIElement(panel));
  EXPECT_FALSE(UIHelper::IsPointerOverUIElement(*panel.Parent()));
}

TEST_F(Helpers, SpritesBecomeImagesOfTheSameSize) {
  Node& node = Empty();
  const Sprite coin = node.Add<SpriteRenderer>().sprite = Sprite::Load("Art/Icons/coin");
  RendererUtils::ConvertAllSpriteToImage(node);
  Step();
  EXPECT_FALSE(node.Get<SpriteRenderer>());
  EXPECT_EQ(node.Get<Image>()->sprite, coin);
  // A sprite measures itself in pixels and a node in world units, hence the division.
  EXPECT_EQ(node.Size(), coin.Size() / kPixelsPerUnit);
}

TEST_F(Helpers, ACloneOfAnAssetSharesNothingWithIt) {
  const TestItems& asset = PathResources{"Developer/TestItems"}.LoadAsset<TestItems>();
  TestItems clone = ObjectExtension::DeepClone(&asset);
  clone.Entities.at(0).price += 1;
  EXPECT_NE(clone.Entities[0].price, asset.Entities[0].price);
  // nullptr carries no type to deduce from, so the template argument has to be spelled out.
  EXPECT_THROW(ObjectExtension::DeepClone<TestItems>(nullptr), std::invalid_argument);
}

TEST_F(Helpers, AnInterfaceHandleRefusesWhatDoesNotImplementIt) {
  InterF<PressHandler> handle;
  auto& trigger = Empty().Add<EventTrigger>();
  handle.SetComponent(trigger);
  // The refused component is reported once and does not push out the trigger set before.
  handle.SetComponent(Empty().Add<TovixUlts::ObjectGetter>());
  EXPECT_EQ(handle.Interface(), &trigger);
  EXPECT_EQ(TimesLogged("error: Component is not PressHandler"), 1);
}

TEST_F(Helpers, NumbersAreAbbreviatedByCuttingOff) {
  // Digits are cut, not rounded: 1999 stays at 1.9K. INT_MIN is included because its positive
  // counterpart does not fit in an int.
  const std::pair<int, const char*> cases[] = {{999, "999"},        {1000, "1.0K"},      {1999, "1.9K"},
                                               {999'999, "999.9K"}, {1'000'000, "1.0M"}, {INT_MAX, "2.1B"},
                                               {-1500, "-1.5K"},    {-999, "-999"},      {INT_MIN, "-2.1B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text);
  EXPECT_EQ(AbbrevationUtility::AbbrevationTimeAuto(59.9F), "00:59");
  // Hours appear only above 3600 seconds, so a full hour still reads as sixty minutes.
  EXPECT_EQ(AbbrevationUtility::AbbrevationTimeAuto(3600), "60:00");
  EXPECT_EQ(AbbrevationUtility::AbbrevationTimeAuto(3601), "01:00:01");
  // Unlike AbbrevationTimeAuto, this rounds up to the next whole second: 59.1 becomes 60.
  EXPECT_EQ(Utility::TimeFormat(59.1F), "00:01:00");
  // Both 0.125 and 0.375 are exact in binary and so true ties, which go to the even digit: 0.12
  // here and 0.38 below.
  EXPECT_EQ(AbbrevationUtility::RoundToFloatDecimal(0.125F, 2), 0.12F);
  EXPECT_EQ(Utility::NormalizeFloat(0.375F, 2), 0.38F);
}

TEST_F(Helpers, TextThatDoesNotParseGivesZero) {
  // Space around the number and a single sign are accepted, but the rest must be digits
  // throughout. The last case is one more than the largest int.
  const std::pair<const char*, int> cases[] = {{"42", 42}, {" +7\n", 7}, {"-3", -3},     {"4.2", 0},
                                               {"", 0},    {"+-1", 0},   {"9 lives", 0}, {"2147483648", 0}};
  for (const auto& [text, number] : cases) EXPECT_EQ(Utility::GetInt(text), number) << text;
  EXPECT_EQ(Utility::GetFloat("4.5"), 4.5F);
  EXPECT_TRUE(Utility::GetBool(" TRUE "));
  EXPECT_EQ(Utility::ColorToHex(Utility::HexToColor("#5b3a36")), "5B3A36");
  // In the short form each digit is doubled, so f808 means FF, 88, 00 and 88.
  EXPECT_EQ(Utility::ColorToHex(Utility::HexToColor("f808"), true), "FF880088");
  // Five digits fit none of the accepted lengths, and the result is transparent black.
  EXPECT_EQ(Utility::HexToColor("#12345"), (Color{0, 0, 0, 0}));
}

TEST_F(Helpers, TextsAreConverted) {
  // The query has to be cut off first, or its slash would be taken for the last one in the path.
  EXPECT_EQ(Utility::GetUrlFilename("https://a/b/cat.png?from=/x"), "cat.png");
  EXPECT_EQ(Utility::GetUrlFilename("cat.png"), std::nullopt);
  EXPECT_EQ(Utility::CorrectString("a\r\nb"), "a\nb");
  // UTF-16 with the low byte first: 0x732B becomes 2B, 73.
  EXPECT_THAT(Encoding::GetBytes(u"A\u732B"), ElementsAre(0x41, 0, 0x2B, 0x73));
  // The third byte is only half a unit and is dropped.
  EXPECT_TRUE(Encoding::GetString(std::vector<std::uint8_t>{0x2B, 0x73, 9}) == u"\u732B");
  EXPECT_EQ(EnumExtensions::ToEnum<Dish>(Treat::Fish), Dish::fish);
  EXPECT_FALSE(EnumExtensions::CanConvertToEnum<Dish>(Treat::Fish));
  EXPECT_THROW(EnumExtensions::ToEnum<Dish>(Treat::Cream), std::invalid_argument);
  EXPECT_THAT((SelectableString{{"Milk"}, {ReflectionWrapper::GetMembers<Treat>()}}.Choices()),
              ElementsAre("Milk", "Fish", "Cream"));
  LogExtensions::LogWarning("mind the tail", LogExtensions::kNoColor, true);
  EXPECT_TRUE(Logged("warning: <b><color=#FFEB04FF>mind the tail</color></b>"));
  LogExtensions::Log("purr", Color::Hex(0x5B3A36));
  EXPECT_TRUE(Logged("info: <color=#5B3A36FF>purr</color>"));
  LogExtensions::LogException(std::runtime_error("hiss"));
  ExpectFault("<color=#FF0000FF>hiss</color>");
}

TEST_F(Helpers, ACubesTrianglesFaceOutwards) {
  const Mesh cube = Utility::CreateCube({2, 4, 6});
  // Each of the six faces has four vertices of its own and two triangles, which makes 24 vertices
  // and 36 indices.
  ASSERT_EQ(cube.vertices.size(), 24);
  ASSERT_EQ(cube.triangles.size(), 36);
  for (std::size_t i = 0; i < 36; i += 3) {
    const auto corner = [&](int n) { return cube.vertices[cube.triangles[i + n]]; };
    EXPECT_EQ(glm::abs(corner(0)), glm::vec3(1, 2, 3));
    // The cube is centred on the origin, so a normal that points outwards has a positive product
    // with any corner of its face.
    EXPECT_GT(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 0);
  }
}

TEST_F(Helpers, TheDeviceIsAsked) {
  Device().Info().appVersion = "1.10.3";
  // The parts count as hundreds, tens and ones: 100 + 10 * 10 + 3.
  EXPECT_EQ(Utility::GetVersionNumber(), 203);
  Device().system.installedApps = {"club.cushion"};
  EXPECT_TRUE(Utility::IsAppInstalled("club.cushion"));

  // Sends the requested address back as the body, so the test can see how the arguments were
  // escaped.
  Device().network.onGet = [](const platform::WebRequest& request) {
    return platform::WebResponse{platform::WebResult::Success, {}, request.url};
  };
  EXPECT_THAT(Utility::GetGoogleSheetCSVData("../x", "1&y"),
              testing::EndsWith("/spreadsheets/d/%2E%2E%2Fx/export?format=csv&gid=1%26y"));

  Device().network.onResolve = [](const std::string&) { return std::vector<std::string>{"10.0.0.7", "10.0.0.8"}; };
  EXPECT_EQ(Utility::GetLocalIPAddress(), "10.0.0.7");

  EXPECT_TRUE(Utility::DelayHasInternet());
  Device().SetOnline(false);
  // The answer is remembered for about three seconds: after 2.9 the old one still stands, and
  // after 3.1 the lost network shows.
  Wait(2.9);
  EXPECT_TRUE(Utility::DelayHasInternet());
  Wait(0.2);
  EXPECT_FALSE(Utility::DelayHasInternet());
  EXPECT_EQ(Utility::GetLocalIPAddress(), "");
}

TEST_F(Helpers, OnlyTheMarkedStretchOfAFileIsRewritten) {
  const TemporaryFolder folder;
  const std::string path = folder.Write("Cats.h", "a\n//CreateClassStart\nold\n//CreateClassEnd\nz");
  FileChanger::Rewrite(path, "new");
  // The end marker is missing, so the call must throw before it writes anything; the comparison
  // below would reveal a half-made change.
  EXPECT_THROW(FileChanger::Rewrite(path, "lost", "//CreateClassStart", "//Missing"), std::runtime_error);
  EXPECT_EQ(ReadWholeFile(path), "a\n//CreateClassStart\nnew\n//CreateClassEnd\nz");
}

}  // namespace
