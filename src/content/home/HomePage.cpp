/*
 * Lays out the garden around one HomeMenu, which is added to the page first because the later
 * steps fill in its fields. The scenery stands apart from the menu, while the cats, the path and
 * the play button each leave it the images, labels and sprites that it works with. Apart from the
 * title, the parts are placed from the page's bottom edge.
 */
#include "content/home/HomePage.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/kit/Kit.h"
#include "screens/home/HomeMenu.h"

using ProjectTemplate::Scripts::UI::HomeMenu;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

namespace content {
namespace {

/// From the middle of the page's bottom edge, where the garden stands whatever the screen's shape.
kit::Place OnGround(Vec2 position, Vec2 size) { return kit::At(kit::Bottom, position, size); }

// It comes in and goes out beyond the sides of the widest page.
void MakeCloud(Node& page, Vec2 start, float scale, float seconds) {
  constexpr float kReach = 1100;
  Node& cloud = kit::MakePicture(page, "Home/cloud", OnGround(start, Vec2(320, 146) * scale)).GetNode();
  // The moment the cloud reaches the right side, at one constant speed of 2 * kReach per cycle.
  // From -390 in 150 seconds that is 150 * 1490 / 2200, about 101.6; the other 710 units, from the
  // left side back to the start, take the remaining 48.4. The start must lie between -kReach and
  // kReach, or the keys fall out of order.
  const float leaves = seconds * (kReach - start.x) / (2 * kReach);
  // The jump from right to left takes a thousandth of a second, out of sight, and the last key
  // equals the first so that the loop has no seam.
  const Curve drift{{0, start.x},
                    {leaves, kReach, Ease::Linear},
                    {leaves + 0.001F, -kReach, Ease::Linear},
                    {seconds, start.x, Ease::Linear}};
  kit::AddLoop(cloud, {.length = seconds, .tracks = {{cloud, AnimationClip::Property::X, drift}}});
}

void MakeScenery(Node& page) {
  MakeCloud(page, {-390, 1400}, 0.9F, 150);
  MakeCloud(page, {380, 1060}, 1.1F, 110);
  MakeCloud(page, {-900, 860}, 0.7F, 180);
  kit::MakePicture(page, "Home/hills", OnGround({0, 380}, {1800, 760}));
  kit::MakePicture(page, "Home/plant", OnGround({-405, 640}, {189, 221}));
  kit::MakePicture(page, "Home/yarn", OnGround({-400, 400}, {167, 105}));
  kit::AddBob(kit::MakePicture(page, "Home/title", kit::At(kit::Top, {0, -345}, {738, 303})).GetNode(), 10, 3);
}

// Sets three prints between a stop and the one before it, 17 units to alternate sides of the line.
// They are children of the stop, so they are measured back from its middle, against `way`, which
// must not be zero because it is normalized.
void MakePawPrints(Node& stop, Vec2 way) {
  const Vec2 aside = glm::normalize(Vec2(-way.y, way.x)) * 17.0F;
  float side = 1;
  for (const float share : {0.33F, 0.5F, 0.67F}) {
    Image& paw = kit::MakePicture(stop, "Icons/paw", kit::At(-way * share + aside * side, {54, 54}));
    paw.color = kit::Blue.edge;
    // Zero points straight up and a turn to the left is positive: a way of (-180, 340) gives about
    // 27.9 degrees.
    paw.GetNode().SetRotation(glm::degrees(std::atan2(-way.x, way.y)));
    side = -side;
  }
}

// The current level is pinned to the cat's cushion, and the path leads on from behind the cat.
void MakeLevelPath(Node& page, HomeMenu& menu) {
  constexpr Vec2 kStops[] = {{-385, 1120}, {-70, 1335}, {325, 1350}};
  Node& path = kit::MakeRect(page, "Path");
  const auto addStop = [&](Vec2 position, float size, Color fill) -> Node& {
    Node& stop = kit::MakeShape(path, "Stop", kit::Shape::Disc, fill, OnGround(position, Vec2(size))).GetNode();
    kit::MakeShape(stop, "Face", kit::Shape::Disc, kit::Cream, kit::Fill(size * 0.11F));
    // The labels are listed in path order, the current level first, so the order of the addStop
    // calls matters.
    menu._listLevelText.emplace_back(
        kit::MakeText(stop, "Level", "", kit::Plain(size * 0.38F), kit::Fill(size * 0.18F)));
    return stop;
  };
  addStop({0, 490}, 148, kit::Yellow.face);
  // The prints to the first stop ahead start here and not at the current level's disc. After that,
  // the exchange yields the previous stop while it stores this one.
  Vec2 last{-205, 780};
  for (const Vec2 position : kStops) {
    MakePawPrints(addStop(position, 176, kit::Blue.face), position - std::exchange(last, position));
  }
}

void MakeCats(Node& page, HomeMenu& menu) {
  Node& seat = kit::MakeRect(page, "Seat", OnGround({0, 590}, {0, 0}));
  menu._chairSlotImg = kit::MakePicture(seat, "Home/cushion", kit::Sized(564, 228));
  menu._chairSlotHard = kit::Art("Home/cushion_hard");
  kit::MakeCat(seat, "idle", {"cat1_1", "scarf"}, 2.25F, {0, 246});
  kit::MakeCat(kit::MakeRect(page, "Kitten", OnGround({405, 520}, {0, 0})), "sleep", {"cat5_4"}, 0.95F);
}

Node& MakeHardMark(Node& button) {
  Node& mark =
      kit::MakeShape(button, "Hard", kit::Shape::Pill, kit::Cream, kit::At(kit::Top, {0, 14}, {360, 92})).GetNode();
  kit::AddPulse(kit::MakePicture(mark, "Icons/flame", kit::At(kit::Left, {34, 14}, {112, 112})).GetNode(), 0.12F);
  kit::MakeText(mark, "Label", "Hard level", kit::Plain(44, TextAlign::Center, kit::Berry), kit::Fill(92, 0, 20, 0));
  mark.SetActive(false);
  return mark;
}

void MakePlayButton(Node& page, HomeMenu& menu) {
  // The pulse has a parent node to itself, apart from the button's own node, which carries the
  // ButtonScaler.
  Node& beat = kit::MakeRect(page, "Beat", OnGround({0, 222}, {0, 0}));
  kit::AddPulse(beat, 0.03F);
  Button& play = kit::MakeButton(beat, "Play", kit::Green, kit::Sized(620, 204));
  kit::Track(play, ScreenID::home, ButtonID::play);
  menu._playBtn = play;
  // Taken before MakeHardMark puts a second label under the same button.
  menu._txtPlayBtn = kit::LabelOf(play);
  menu._playBtnImg = play.GetNode().Get<Image>();
  menu._playBtnHard = kit::RaisedSprite(kit::Purple);
  menu._hardChild = MakeHardMark(play.GetNode());
}

}  // namespace

void BuildHomePage(Node& page) {
  auto& menu = page.Add<HomeMenu>();
  MakeScenery(page);
  MakeCats(page, menu);
  MakeLevelPath(page, menu);
  MakePlayButton(page, menu);
}

}  // namespace content
