/*
 * Plays levels through the game's own screens with drops, taps, drags and wheel notches, then
 * checks the drawn nodes, the saves and the reported events. One fixture swaps the level for JSON
 * text held in the test, so that ids, seats and clues are known; another plays crowded levels at
 * several screen shapes and measures overlaps in pixels. A run goes from saves to boot to a
 * started level, then to gestures, and a wait usually stands between a gesture and a check because
 * cats, lists and popups move over time. Where a check follows without a wait, the moment itself
 * is what is tested.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "content/Content.h"
#include "content/level/LevelTemplate.h"
#include "engine/scene/JsonView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/Character.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"
#include "gameplay/menu/CharacterItemUI.h"
#include "gameplay/menu/ClueItem.h"
#include "gameplay/menu/GameplayMenu.h"
#include "player/GameConfig.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/skeletal/SpineUtils.h"
#include "support/GameTest.h"

using namespace ProjectTemplate;
using namespace ZazeVaze;
using namespace ZazeVazeSample;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Six cards, which overflow the bar; a cat that is given; and one that only watches.
constexpr const char* kRoom = R"({
  "seats": [
    {"ID": 5, "name": "Ash",  "catID": 0, "colorID": 0, "position": [-1.5, 0.5], "mixStringName": "crown"},
    {"ID": 4, "name": "Bo",   "catID": 1, "colorID": 1, "position": [0, 0.5]},
    {"ID": 3, "name": "Cleo", "catID": 2, "colorID": 2, "position": [1.5, 0.5]},
    {"ID": 2, "name": "Dot",  "catID": 3, "colorID": 3, "position": [-1.5, -1]},
    {"ID": 1, "name": "Eli",  "catID": 4, "colorID": 4, "position": [0, -1]},
    {"ID": 0, "name": "Fig",  "catID": 5, "colorID": 5, "position": [1.5, -1]},
    {"ID": 6, "name": "Gus",  "catID": 6, "colorID": 1, "position": [-1.5, 1.6], "given": true},
    {"ID": 7, "name": "Hal",  "catID": 7, "colorID": 2, "position": [1.5, 1.6], "decoration": true}],
  "clues": [
    {"text": "{5} sits before {6}.", "args": [5, 6]},
    {"text": "{4} and {3} share a row.", "args": [4, 3, 4]},
    {"text": "{2} is on the left.", "args": [2]},
    {"text": "{1} is in the middle.", "args": [1]},
    {"text": "{0} is on the right.", "args": [0]}],
  "catScale": 0.8,
  "picture": []
})";
// The values are places in the room's seat list, not cat ids. Bo is 1 here and has ID 4, so his
// seat is "Seat (1)" while the clues name him as {4}. Cats(), the seats and the cards are all
// indexed by this order, so a change to the seat list has to be made here and in Cats() too.
enum Resident { Ash, Bo, Cleo, Dot, Eli, Fig };

/// Far enough for both boosters, and not hard.
constexpr int kRoomLevel = 7;

// Boots the game on a room given as text, and reaches its cats, seats and cards by Resident.
class LevelTest : public GameTest {
 protected:
  /// Plays that text as the level, in place of its file. Without one the level is missing.
  void StartIn(const std::optional<std::string>& json, int level = kRoomLevel, const Saves& more = {}) {
    // The caller's changes run last, so they can override what is set here. The test on more is
    // needed because calling an empty std::function throws.
    WriteSaves(level, [&](GameData& data) {
      data.SetFirstOpen(false);
      if (more) more(data);
    });
    // The replaced family builds the same text for whatever level number is asked for, which lets
    // one room be played as level 4, 7 or 15. The lambda keeps its own copy of the text, since it
    // lives on in the catalog after this call has returned. It dereferences the optional, so the
    // family is erased before the boot when there is no text.
    Catalog catalog = content::MakeCatalog();
    catalog.families["Level/"] = [json](Node& root, const std::string& path) {
      content::BuildLevel(root, JsonView::Parse(*json, path));
    };
    if (!json) catalog.families.erase("Level/");
    Boot(std::move(catalog));
    Start(options.scene);
    WaitForLevel(level);
  }

  // Gus and Hal are left out: one is given and the other is decoration, so neither has a card to
  // drag. Ids and names must match the room's text.
  std::vector<Cat> Cats() const override {
    return {{5, "Ash"}, {4, "Bo"}, {3, "Cleo"}, {2, "Dot"}, {1, "Eli"}, {0, "Fig"}};
  }
  Cat Of(Resident resident) const { return Cats()[resident]; }

  // Seats the cats in the order given, which matters where clues are finished one after another.
  // The second after each drop lets the cat land and the lists settle before the next one is
  // lifted.
  void SeatAll(std::initializer_list<Resident> residents) {
    for (const Resident resident : residents) {
      Drop(Of(resident), Of(resident));
      Wait(1);
    }
  }

  // Also true while a held cat is merely previewed on the seat, so it does not prove a drop;
  // IsSeated is for that.
  bool SeesCatOn(Resident seat) const { return Sees("Seat (" + std::to_string(seat) + ")/Cat"); }
  // Reaches the live renderer instead of the dump, for checks on skins and animations. The level
  // must be running, as the controller's instance is dereferenced.
  static TovixUlts::SpineUtils& CatOn(Resident seat) {
    return LevelController::Instance()->ListSeats()[seat]->Character().SpineRdr();
  }
  static TovixUlts::SpineUtils& CatIn(Resident card) {
    return GameplayMenu::Instance()->ListCharacterItemUis()[card]->SpineIcon();
  }
  // Counts the heart images that carry the lit sprite, so it tells what the player sees and not
  // what the game has counted.
  static int HeartsLit() {
    const GameplayMenu& menu = *GameplayMenu::Instance();
    return static_cast<int>(std::ranges::count(menu._hearts, menu._heartSpriteOn, &Image::sprite));
  }

  /// A clue that starts with a name.
  void TapFirstNameIn(const std::string& row) {
    // The point lies 25 pixels in from the left edge of the words, at half their height, which is
    // on the name when the clue begins with one.
    const Rect text = Get(row + "/Text").rect;
    Tap({text.x + 25, text.Center().y});
  }

  // Takes the last character of each row's path, so "Clue 3" gives "3". That works up to Clue 9;
  // "Clue 10" would read as "0". Rows keep their names when they are moved, which is what makes a
  // new order visible.
  std::vector<std::string> RowOrder() const {
    std::vector<std::string> rows;
    for (const DumpNode& row : FindAll(Query::Component("ClueItem"))) rows.emplace_back(1, row.path.back());
    return rows;
  }
};

/// A level of more cats and more clues than the screen holds, however it is shaped.
class CrowdedLevelTest : public GameTest {
 protected:
  static constexpr int kCrowded = 95;
  /// The dump's pixels are whole, and the game's are not at every shape.
  static constexpr float kRounding = 1.5F;

  /// Whether what of a node shows through a viewport lies partly under a drawn thing. Within half a pixel, the two
  /// only touch.
  static bool Covers(const Rect& drawn, const Rect& node, const Rect& view) {
    // The visible part is the intersection of node and view. With no intersection its width or
    // height is not positive, hence the two tests below. For a node from y 100 to 180 in a view
    // that ends at 150, the part is 100 to 150; a sign from 150 to 200 shrinks to 150.5 to 199.5
    // and does not count as covering it.
    const Rect shown = Rect::Between(glm::max(node.Min(), view.Min()), glm::min(node.Max(), view.Max()));
    const Rect core = Rect::Between(drawn.Min() + 0.5F, drawn.Max() - 0.5F);
    return shown.width > 0 && shown.height > 0 && shown.Overlaps(core);
  }

  /// The first words that the cue hides, if any.
  std::string ClueUnderTheCue() const {
    // Measures the sign's tag, so the sign has to be up; ScrollPast asks only while it is.
    const Rect view = Get("Clues/Viewport").rect;
    const Rect tag = Get("MoreClues/Tag").rect;
    for (const DumpNode& clue : FindAll(Query("Text").Under("Clues/Viewport"))) {
      if (Covers(tag, clue.rect, view)) return *clue.text;
    }
    return "";
  }

  /// The first card that a drawn part of an arrow lies on, if any.
  std::string CardUnderAnArrow() const {
    const Rect view = Get("Bar/Cards/Viewport").rect;
    // Both signs are examined whichever one the caller is waiting for, since in the middle of the
    // bar both can be up. One that is down has no drawn parts to measure and is skipped.
    for (const std::string sign : {"MoreLeft", "MoreRight"}) {
      if (!Sees(sign)) continue;
      for (const char* part : {"/Arrow", "/Edge"}) {
        const Rect drawn = Get(sign + part).rect;
        for (const DumpNode& face : FindAll(Query("Face").Under("Bar/Cards/Viewport"))) {
          if (Covers(drawn, face.rect, view)) return sign + part + " on " + face.path;
        }
      }
    }
    return "";
  }

  /// A list that scrolls, as the dump shows it: its view, and what it brings on whole.
  struct Strip {
    std::string view;
    Query items;
  };
  static Strip Cards() { return {"Bar/Cards/Viewport", Query("Face").Under("Bar/Cards/Viewport")}; }
  static Strip Clues() { return {"Clues/Viewport", Query::Component("ClueItem").Under("Clues/Viewport")}; }
  /// The words of each clue, without the margins of its row.
  static Strip ClueWords() { return {"Clues/Viewport", Query("Text").Under("Clues/Viewport")}; }

  /// How far an item reaches past the view's edge on that side ({1, 0} right, {0, 1} bottom, as the dump's pixels go);
  /// no more than 0 when it is whole there.
  float Beyond(const Strip& strip, const DumpNode& item, Vec2 side) const {
    // The positive part of side picks the right or bottom edge, the negative part the left or top
    // one, and the other term falls to 0. With side {1, 0}, an item that ends at 1120 in a view
    // that ends at 1060 gives 60; with {-1, 0}, one that starts 30 before the view gives 30.
    const Rect view = Get(strip.view).rect;
    return glm::dot(glm::max(side, 0.0F), item.rect.Max() - view.Max()) +
           glm::dot(glm::max(-side, 0.0F), view.Min() - item.rect.Min());
  }

  /// The item that is cut off or hidden at that edge, and nearest it: the one that a tap on its sign is to bring on.
  std::string NextBeyond(const Strip& strip, Vec2 side) const {
    // Of two cards that reach 60 and 240 pixels past the edge, the one at 60 is chosen. The path
    // is returned and not the node, because a node is a snapshot and the caller has to look the
    // item up again after the list has moved.
    std::optional<DumpNode> nearest;
    for (const DumpNode& item : FindAll(strip.items)) {
      const float beyond = Beyond(strip, item, side);
      if (beyond > kRounding && (!nearest || beyond < Beyond(strip, *nearest, side))) nearest = item;
    }
    return nearest ? nearest->path : "";
  }

  /// The first item that shows in part, but is cut off by the view's edge on that side, if any.
  std::string CutAt(const Strip& strip, Vec2 side) const {
    const Rect view = Get(strip.view).rect;
    for (const DumpNode& item : FindAll(strip.items)) {
      // Along the axis of side this is how much of the item shows, and it is negative when the
      // item lies wholly outside. In a view that ends at 1060, an item from 1000 to 1120 shows 60
      // and lacks 60, so it is cut; one from 1060 to 1180 shows 0 and counts as hidden instead.
      const Vec2 shown = glm::min(item.rect.Max(), view.Max()) - glm::max(item.rect.Min(), view.Min());
      if (glm::dot(glm::abs(side), shown) > kRounding && Beyond(strip, item, side) > kRounding) return item.path;
    }
    return "";
  }

  /// Turns the wheel a notch at a time over the view, and checks every few frames while the sign is up.
  void ScrollPast(const Query& view, Vec2 notch, const Query& sign, const std::function<std::string()>& covered) {
    int looks = 0;
    // At most 900 frames, with a look every 3 and a notch every 30, make ten looks for each notch
    // and up to 30 notches. The look comes before the notch, so the list at rest is examined as
    // well.
    for (int frame = 0; frame < 900 && Sees(sign); frame += 3, ++looks) {
      if (const std::string what = covered(); !what.empty()) {
        ADD_FAILURE() << what << " is covered, after " << frame << " frames";
        return;
      }
      if (frame % 30 == 0) Wheel(Get(view).Center(), notch);
      Step(3);
    }
    // Without this the check would pass on a list whose sign was not up at all, as nothing would
    // have been looked at.
    EXPECT_GT(looks, 5) << sign.Describe() << " was hardly up";
    EXPECT_FALSE(Sees(sign)) << "with the end in view";
  }
};

using FirstLevelTest = GameTest;
using BoosterTest = LevelTest;

// Each round goes back to level 1 on another screen shape, while the events add up over the three
// rounds.
TEST_F(FirstLevelTest, FollowingTheHandWinsAndTheProgressIsKept) {
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(1536, 2048), Vec2(900, 2100)}) {
    SCOPED_TRACE(size.x);
    Device().screen.size = size;
    StartInLevel(1);
    const std::vector<Cat> cats = WaitingCats();
    // This has to come before the guided drop, while the hand is still showing the first cat.
    Drop(cats[1], cats[1]);
    ASSERT_FALSE(IsSeated(cats[1])) << "only the cat under the hand can be lifted at first";

    // The fingertip is taken to be at (60, 30) in a picture 190 wide and high, and is scaled to
    // the size drawn. A hand drawn at 380 by 380 has it 120 to the right of its corner and 60
    // down.
    const auto fingertip = [&](const char* pose) {
      const Rect hand = Get(pose).rect;
      return hand.Min() + hand.Size() * Vec2(60, 30) / 190.0F;
    };
    WaitUntil([&] { return Sees("hand_press") && Get("Card " + cats[0].name).rect.Contains(fingertip("hand_press")); });
    Press(fingertip("hand_press"));
    // The pressing pose appears twice, over the card and then over the seat. Waiting for the
    // moving pose in between makes sure that the next press is the one over the seat.
    WaitFor("hand_move");
    WaitFor("hand_press");
    Slide(fingertip("hand_press"), 30);
    Release();
    ASSERT_TRUE(IsSeated(cats[0]));
    EXPECT_FALSE(Sees("Hand"));
    // The life is already spent while the level runs, and the win below gives it back: 4 here, 5
    // after the restart.
    EXPECT_EQ(SavedLives(), 4);

    Wait(1);
    WinLevel();
    WaitFor("VictoryPopup");
    Restart();
    EXPECT_EQ(SavedLevel(), 2);
    EXPECT_EQ(SavedLives(), 5);
  }
  // Three rounds end in three level ends, but the first swipe of the tutorial is reported once.
  EXPECT_THAT(Events("ftue1_tutorial_lv1_swipe_cat_0"), SizeIs(1));
  EXPECT_THAT(Events("level_end"), SizeIs(3));
}

TEST_F(LevelTest, SidewaysDragScrollsTheBarAndADiagonalOneLifts) {
  StartIn(kRoom);
  EXPECT_TRUE(Sees("MoreRight"));
  EXPECT_FALSE(Sees("MoreLeft"));

  const Vec2 card = Get("Card Dot").Center();
  Press(card);
  // As far up as sideways still lifts the cat. One pixel more sideways, 41 against 40, turns the
  // same gesture into a scroll further down.
  Move(card + Vec2(-40, -40));
  EXPECT_TRUE(Sees("Lifted/Cat"));
  Release();
  Wait(0.5);

  Press(card);
  Move(card + Vec2(-41, -40));
  Slide(card + Vec2(-600, 0));
  EXPECT_FALSE(Sees("Lifted/Cat"));
  Release();
  Wait(1);
  EXPECT_TRUE(Get("Bar/Cards/Viewport").rect.Contains(Get("Card Fig").Center()));
  EXPECT_TRUE(Sees("MoreLeft"));
  EXPECT_FALSE(Sees("MoreRight"));

  // Each tap brings on one more card, and two lie beyond.
  TapOn("MoreLeft/Arrow");
  TapOn("MoreLeft/Arrow");
  WaitUntilGone("MoreLeft", 1);
  EXPECT_EQ(HeartsLit(), 2);
}

TEST_F(LevelTest, CluesThatLieBelowAreSignposted) {
  std::string room = kRoom;
  const std::string clue = R"({"text": "{0} is on the right.", "args": [0]})";
  // Puts four more copies in front of the last clue, each with its comma, so the five clues become
  // nine and the last is "Clue 8".
  for (int i = 0; i < 4; ++i) room.insert(room.find(clue), clue + ",");
  StartIn(room);
  EXPECT_FALSE(Get("Clues/Viewport").rect.Contains(Get("Clue 8").Center()));
  const Rect sign = Get("MoreClues").rect;
  // The depths are tap heights below the sign's top edge, to show that the sign answers near its
  // rim as well as further down.
  for (const float depth : {4.0F, 56.0F, 120.0F}) {
    // A tap brings on a clue at a time, and a few lie below.
    for (int taps = 0; taps < 5 && Sees("MoreClues"); ++taps) {
      const float top = Get("Clue 0").rect.y;
      Tap({sign.Center().x + 40, sign.y + depth});
      Wait(1);
      EXPECT_LT(Get("Clue 0").rect.y, top - 50) << "at " << depth << " below the sign's top";
    }
    EXPECT_FALSE(Sees("MoreClues"));
    EXPECT_TRUE(Get("Clues/Viewport").rect.Contains(Get("Clue 8").Center()));
    // Back to the top, so that the next depth starts with the sign up again.
    Wheel(Get("Clues").Center(), {0, 10});
    Wait(1);
  }
  Wheel(Get("MoreClues/Tag").Center(), {0, -10});
  WaitUntilGone("MoreClues", 1);
}

TEST_F(CrowdedLevelTest, NeitherSignCoversAClueOrACardAtAnyShape) {
  for (const Vec2 size : {Vec2(1080, 2520), Vec2(1080, 2340), Vec2(1080, 2100), Vec2(1080, 1920), Vec2(1080, 1440)}) {
    SCOPED_TRACE(size.y);
    Device().screen.size = size;
    StartInLevel(kCrowded);
    // The order matters: the left arrow comes up once the bar has left its start, so the third
    // pass needs the second to have gone to the right end. The wheel's vertical notches drive the
    // sideways bar too.
    ScrollPast("Clues/Viewport", {0, -1}, "MoreClues", [&] { return ClueUnderTheCue(); });
    ScrollPast("Bar/Cards/Viewport", {0, -1}, "MoreRight", [&] { return CardUnderAnArrow(); });
    ScrollPast("Bar/Cards/Viewport", {0, 1}, "MoreLeft", [&] { return CardUnderAnArrow(); });
  }
}

TEST_F(CrowdedLevelTest, EachTapOnAnArrowBringsOnTheNextCardWholeAndCutsNoneAtThatEdge) {
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(1080, 1920)}) {
    SCOPED_TRACE(size.y);
    Device().screen.size = size;
    StartInLevel(kCrowded);
    // The second pair starts where the first has left the bar, at its right end, and takes it
    // back.
    for (const auto& [sign, side] : {std::pair{"MoreRight", 1.0F}, std::pair{"MoreLeft", -1.0F}}) {
      int taps = 0;
      for (; Sees(sign) && taps < 20; ++taps) {
        // Has to be asked before the tap, because afterwards this card should no longer lie beyond
        // the edge.
        const std::string next = NextBeyond(Cards(), {side, 0});
        ASSERT_FALSE(next.empty()) << "nothing lies beyond, though " << sign << " is up";
        TapOn(std::string(sign) + "/Arrow");
        Wait(1);
        EXPECT_LE(Beyond(Cards(), Get(next), {side, 0}), kRounding)
            << next << " is not whole after tap " << taps + 1 << " on " << sign;
        EXPECT_EQ(CutAt(Cards(), {side, 0}), "") << "after tap " << taps + 1 << " on " << sign;
      }
      EXPECT_GT(taps, 1) << sign;
      EXPECT_FALSE(Sees(sign)) << "with the end in view";
    }
  }
}

TEST_F(CrowdedLevelTest, EachTapOnMoreCluesBringsOnTheNextClueWholeAndCutsNoneAtTheTop) {
  constexpr int kMostClues = 100;
  constexpr Vec2 kDown{0, 1};
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(1080, 1920)}) {
    SCOPED_TRACE(size.y);
    Device().screen.size = size;
    StartInLevel(kMostClues);
    // Where the first clue stands after each settled tap. The second entry and the last one are
    // the marks for the quick taps and the flings below.
    std::vector<float> rests;
    while (Sees("MoreClues") && rests.size() < 20) {
      // The words are asked about and not the row, so that a row whose margin alone is hidden does
      // not count as the next clue. Cutting the path at its last slash then leads from the words
      // to their row, which is the thing checked after the tap.
      const std::string words = NextBeyond(ClueWords(), kDown);
      ASSERT_FALSE(words.empty()) << "no words lie below, though the sign is up after tap " << rests.size();
      const std::string next = words.substr(0, words.rfind('/'));
      TapOn("MoreClues/Tag");
      Wait(1);
      rests.push_back(Get("Clue 0").rect.y);
      EXPECT_LE(Beyond(Clues(), Get(next), kDown), kRounding) << next << " is not whole after tap " << rests.size();
      EXPECT_EQ(CutAt(Clues(), -kDown), "") << "after tap " << rests.size();
    }
    EXPECT_GT(rests.size(), 1U);
    EXPECT_FALSE(Sees("MoreClues")) << "with the end in view";
    EXPECT_EQ(NextBeyond(ClueWords(), kDown), "");
    // The line under the last clue shows whole.
    EXPECT_EQ(CutAt({"Clues/Viewport", Query("Rule").Under("Clues/Viewport")}, kDown), "");

    // Quick taps go as far as slow ones.
    Wheel(Get("Clues/Viewport").Center(), {0, 40});
    Wait(1);
    // No wait stands between the two, so the second tap comes while the list is still moving for
    // the first. Both must count, which puts the list where two settled taps did.
    TapOn("MoreClues/Tag");
    TapOn("MoreClues/Tag");
    Wait(1);
    EXPECT_NEAR(Get("Clue 0").rect.y, rests[1], kRounding);

    // Flung to the end, and then pulled past it and let go, the list comes to rest where the taps left it.
    const Rect view = Get("Clues/Viewport").rect;
    // Both points lie 20 pixels inside the view, so each stroke runs over nearly its whole height.
    const Vec2 low{view.Center().x, view.Max().y - 20};
    const Vec2 high{view.Center().x, view.y + 20};
    for (int flings = 0; flings < 3; ++flings) {
      Drag(low, high);
    }
    Wait(3);
    EXPECT_NEAR(Get("Clue 0").rect.y, rests.back(), kRounding) << "after the flings";
    EXPECT_EQ(CutAt(Clues(), -kDown), "") << "after the flings";
    Press(low);
    Slide(high);
    // Holding still before the release sets this pull apart from the flings above.
    Wait(0.5);
    Release();
    Wait(3);
    EXPECT_NEAR(Get("Clue 0").rect.y, rests.back(), kRounding) << "after the pull";
    EXPECT_EQ(CutAt(Clues(), -kDown), "") << "after the pull";
  }
}

using LongClueListTest = CrowdedLevelTest;

// A list that shows every clue does not scroll, not even by a sliver that cuts the last clue's rule; one that scrolls
// says so with its sign.
TEST_F(LongClueListTest, FitsWholeOrSaysThatMoreClues) {
  constexpr Vec2 kDown{0, 1};
  for (const Vec2 size : {Vec2(1080, 2340), Vec2(1080, 1920)}) {
    Device().screen.size = size;
    for (int level = 1; level <= 100; ++level) {
      SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(size.y));
      StartInLevel(level);
      // The track and the sign must agree: both up when the list scrolls, both down when it fits.
      EXPECT_EQ(Sees("Clues/Track"), Sees("MoreClues"));
      if (!Sees("MoreClues")) {
        EXPECT_EQ(CutAt({"Clues/Viewport", Query("Rule").Under("Clues/Viewport")}, kDown), "");
      }
    }
  }
}

TEST_F(LevelTest, APropOnASeatIsHeldOverItsCatAndUnderTheHint) {
  std::string room = kRoom;
  // The 14 characters are the 13 of the empty picture entry and the line break after it, which
  // JSON can do without. The popcorn lies by Bo's seat at [0, 0.5], the drink by Cleo's at [1.5,
  // 0.5], and the lamp above them on no seat.
  room.replace(room.find(R"("picture": [])"), 14, R"("picture": [
    {"art": "Art/Places/cinema/popcorn", "position": [-0.2, 0.32], "front": true},
    {"art": "Art/Places/cinema/drink", "position": [1.3, 0.32], "front": true},
    {"art": "Art/Places/sunroom/lamp", "position": [0, 1.9], "front": true}])");
  StartIn(room);
  Drop(Of(Bo), Of(Bo));
  Wait(1);
  // A node's place in the dump stands for its depth: what comes later is drawn in front. A path
  // that is not found fails here and counts as behind nothing, as its place is the number of
  // nodes.
  const auto drawn = [&](const std::string& path) {
    const std::vector<DumpNode> nodes = Look().nodes;
    const auto node = std::ranges::find_if(nodes, [&](const DumpNode& each) { return each.path.ends_with(path); });
    EXPECT_NE(node, nodes.end()) << path;
    return node - nodes.begin();
  };
  const auto seat = [](Resident resident) { return "Seat (" + std::to_string(resident) + ")"; };
  EXPECT_LT(drawn(seat(Bo) + "/Cat"), drawn(seat(Bo) + "/popcorn"));
  // A nearer cat still stands in front of it.
  EXPECT_LT(drawn(seat(Bo) + "/popcorn"), drawn(seat(Eli)));

  TapOn("Boosters/Hint");
  EXPECT_LT(drawn(seat(Cleo) + "/drink"), drawn(seat(Cleo) + "/Hint"));
  // What stands on no seat is in front of them all.
  EXPECT_GT(drawn("Foreground/lamp"), drawn(seat(Fig) + "/Hint"));
}

TEST_F(LevelTest, APropOnTwoSeatsPicturesIsHeldByTheNearerSeat) {
  std::string room = kRoom;
  // Cleo's picture now overlaps Bo's, who comes first in the file; the popcorn lies on both, nearer to Cleo.
  room.replace(room.find("[1.5, 0.5]"), 10, "[0.8, 0.5]");
  // At x 0.45 the popcorn is 0.45 from Bo's seat at 0 and 0.35 from Cleo's at 0.8, and both seats
  // have the same height, so Cleo is the nearer.
  room.replace(room.find(R"("picture": [])"), 14, R"("picture": [
    {"art": "Art/Places/cinema/popcorn", "position": [0.45, 0.3], "front": true}])");
  StartIn(room);
  EXPECT_TRUE(Sees("Seat (" + std::to_string(Cleo) + ")/popcorn"));
  EXPECT_FALSE(Sees("Seat (" + std::to_string(Bo) + ")/popcorn"));
}

TEST_F(LevelTest, CatDroppedOnNoSeatIsSeenFlyingBackAndCostsNothing) {
  StartIn(kRoom);
  Lift(Of(Bo));
  Release();
  Wait(0.1);
  EXPECT_TRUE(Sees("Lifted/Cat")) << "the bar would clip it";
  Wait(1);
  EXPECT_FALSE(Sees("Lifted/Cat"));
  EXPECT_EQ(HeartsLit(), 2);
}

TEST_F(LevelTest, ReviveGivesBothHeartsEvenAfterAThirdWrongDrop) {
  StartIn(kRoom, kRoomLevel, [](GameData& data) { data.CollectItem({ItemResourceType::Coin, 500}, true); });
  DropWrong();
  // There are two hearts, so this drop takes the last. The next one still lands before the offer
  // opens and is recorded as a third action, yet it must not eat into the hearts that the revive
  // gives.
  Drop(Of(Ash), Of(Bo));
  Drop(Of(Bo), Of(Ash));
  ASSERT_THAT(GameManager::Instance()->ActionSeq, SizeIs(3));
  TapOn(Query::Text("500").Under("RevivePopup/Panel"));
  WaitUntilGone("RevivePopup");
  EXPECT_EQ(HeartsLit(), 2);
}

TEST_F(LevelTest, DropIsJudgedWhereTheCatComesToRest) {
  StartIn(kRoom);
  Lift(Of(Bo));
  Slide(AimAt(Of(Eli)));
  Wait(0.3);
  EXPECT_TRUE(SeesCatOn(Eli));

  Move(AimAt(Of(Bo)));  // One jump of a mouse, which then holds still.
  Wait(0.3);
  EXPECT_FALSE(SeesCatOn(Eli));
  // Over a seat the held cat is drawn as large as its preview there, to within a pixel.
  EXPECT_NEAR(Get("Lifted/Cat").rect.height, Get("Seat (1)/Cat").rect.height, 1);
  Release();
  EXPECT_TRUE(IsSeated(Of(Bo)));
}

TEST_F(LevelTest, SeatedCatDoesNotWearWhatAGhostWore) {
  StartIn(kRoom);
  DropWrong();  // Ash, who wears a crown, on Bo's seat.
  SeatAll({Bo});
  // Counts the vertices of a fresh frame, as an accessory left on a cat adds to what is drawn.
  const auto piecesDrawn = [&] {
    Draw();
    return Device().screen.LastFrame().vertices.size();
  };
  const std::size_t asSeated = piecesDrawn();
  CatOn(Bo).SetSkin({"cat1_1"});
  EXPECT_EQ(asSeated, piecesDrawn());
  // Shows that the count does notice a crown; without this the equality above would prove nothing.
  CatOn(Bo).SetSkin({"cat1_1", "crown"});
  EXPECT_LT(asSeated, piecesDrawn());
}

TEST_F(LevelTest, WrongDropCostsOneHeartAndTheCatComesBack) {
  StartIn(kRoom);
  const Vec2 inItsCard = Get("Card Ash/Face/Holder/Cat").Center();
  Drop(Of(Ash), Of(Bo));
  EXPECT_FALSE(SeesCatOn(Bo));
  // Just after the wrong drop the cat is still at the seat it was dropped on, drawn as the lifted
  // cat and not as one seated there.
  EXPECT_LT(glm::distance(Get("Lifted/Cat").Center(), SeatOf(Of(Bo))), 1);

  TapFirstNameIn("Clue 0");  // Its wave must not cut the wince short, and strand it.
  Wait(1.5);
  EXPECT_LT(glm::distance(Get("Card Ash/Face/Holder/Cat").Center(), inItsCard), 1);
  EXPECT_EQ(HeartsLit(), 1);
  EXPECT_FALSE(Sees("RevivePopup"));
}

TEST_F(LevelTest, LostLevelReportsItsStoryOnceAndThenTakesNoMoreDrops) {
  StartIn(kRoom);
  // With no revive to offer, the second wrong drop ends the level directly.
  GameManager::Instance()->SetCanRevive(false);
  SeatAll({Cleo});
  DropWrong();
  Drop(Of(Bo), Of(Ash));
  // A right drop, but made after the loss, so it must leave no trace in the report below.
  Drop(Of(Ash), Of(Ash));
  Tap(Get("TopBar/Settings").Center());
  Wait(3);

  EXPECT_FALSE(IsSeated(Of(Ash)));
  EXPECT_FALSE(Sees("SettingPopup"));
  EXPECT_THAT(FindAll("LosePopup"), SizeIs(1));
  EXPECT_EQ(SavedLives(), 4);
  // Cleo, whose id is 3, is the one cat seated, which leaves 5, 4, 2, 1 and 0 available and five
  // remaining. The sequence stops at the second wrong drop.
  EXPECT_THAT(Events("level_end"),
              ElementsAre(AllOf(HasSubstr(R"("level":7,"play_count":1,"play_mode":"main","difficulty":"ease")"),
                                HasSubstr(R"("reason":"out_of_live")"), HasSubstr(R"("success":"false")"),
                                HasSubstr(R"("cat_available":"cat_5,cat_4,cat_2,cat_1,cat_0")"),
                                HasSubstr(R"("tap_to_cat":"cat_3_1,cat_5_1,cat_4_1,","cat_remains":5)"),
                                HasSubstr(R"("action_seq":"cat_3_true, cat_5_false, cat_4_false, ")"))));
}

TEST_F(LevelTest, WinBeforeTheReviveOfferOpensIsTheOnlyEnd) {
  StartIn(kRoom);
  // Leaves just Ash and Bo, whose two right drops fit into the delay before the offer.
  SeatAll({Cleo, Dot, Eli, Fig});
  GameManager::Instance()->SetDelayShowPopupRevive(4);  // Time for a very quick player's two drops.
  LoseHearts();
  WinLevel();
  // Two other ways to end the level, both tried after the win, must add no second end. The wait of
  // 6 seconds outlasts the delay of 4, so a late offer would show.
  GameManager::Instance()->SkipLevel({});
  GameManager::Instance()->DenyRevive();
  Wait(6);

  EXPECT_FALSE(Sees("RevivePopup") || Sees("LosePopup"));
  EXPECT_THAT(FindAll("VictoryPopup"), SizeIs(1));
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr(R"("success":"true")")));
  EXPECT_EQ(SavedLevel(), kRoomLevel + 1);
}

TEST_F(LevelTest, StatisticsAddUpOverALossAReplayAndAWin) {
  StartIn(kRoom, kRoomLevel, [](GameData& data) { data.CollectItem({ItemResourceType::Coin, 500}, true); });
  GameManager::Instance()->SetAmountRevive(1);
  LoseHearts();
  TapOn(Query("ForCoins").Under("RevivePopup"));
  LoseHearts();
  TapOn(Query("Replay").Under("LosePopup"));  // The only revive has been used.
  WaitUntilGone("LosePopup");
  WaitForLevel(kRoomLevel);

  TapOn("TopBar/Settings");
  TapOn(Query("Replay").Under("SettingPopup"));
  TapOn(Query("Replay").Under("AreYouSurePopup"));
  // The level number is the same before and after a replay, so waiting for the level alone could
  // be satisfied by the old one. The third start is the sign that the new attempt has begun.
  WaitUntil([&] { return Events("level_start").size() == 3; });
  WaitForLevel(kRoomLevel);
  WinLevel();
  // The third start reports the two plays before it, both lost: one by hearts, one by giving it up
  // for a replay.
  EXPECT_THAT(Events("level_start").back(), HasSubstr(R"("play_type":"replay","play_count":2,"lose_count":2)"));
  EXPECT_THAT(Events("level_end").back(), HasSubstr(R"("blind_box_progression":"33%")"));

  Restart();
  // Read after a restart, so the numbers come from the saves. Three plays make one victory and two
  // losses; the hearts ran out twice, both times in the first play, and deadCount is 1.
  const LevelPlayInfoKey room{kRoomLevel, AnalyticID::GameModeName::main};
  EXPECT_EQ(GameData::Instance()->GetLevelPlayInfoData(room),
            (LevelPlayInfoData{
                .levelId = room, .playCount = 3, .victoryCount = 1, .loseCount = 2, .deadCount = 1, .replayCount = 1}));
}

TEST_F(LevelTest, WinGivesALifeBackThoughAnUnlimitedPeriodTookNone) {
  StartIn(kRoom, kRoomLevel, [](GameData& data) {
    // Five lives less three leave 2. The start takes none during the unlimited period, and the win
    // still adds one, which makes 3.
    data.SpendItem({ItemResourceType::Heart, 3}, true);
    data.CollectItem({ItemResourceType::UnlimitedHeart, 3600}, true);
  });
  EXPECT_EQ(SavedLives(), 2);
  WinLevel();
  EXPECT_EQ(SavedLives(), 3);
}

TEST_F(LevelTest, NameInAClueFindsItsCat) {
  StartIn(kRoom);
  // Clue 4 names Fig, whose card is the last and starts beyond the bar's right edge, so the tap
  // has to scroll the bar as well as wake the cat.
  TapFirstNameIn("Clue 4");
  EXPECT_TRUE(Get("Bar/Cards/Viewport").rect.Contains(Get("Card Fig").Center()));
  EXPECT_EQ(CatIn(Fig).CurrentAnimationName(), "tap_1");

  SeatAll({Bo});
  TapFirstNameIn("Clue 1");
  EXPECT_EQ(CatOn(Bo).CurrentAnimationName(), "tap_0");
}

TEST_F(LevelTest, DoneCluesSinkAndGivenCatsCountAsSeated) {
  StartIn(kRoom);
  EXPECT_TRUE(Sees("Name Gus") && Sees("Name Hal"));
  EXPECT_THAT(FindAll(Query::Component("CharacterItemUI")), SizeIs(6));

  // Clue 0 names Ash and Gus, and Gus is given, so Ash alone completes it. Clue 1 still lacks Cleo
  // and stays where it is.
  SeatAll({Ash, Bo});
  EXPECT_THAT(RowOrder(), ElementsAre("1", "2", "3", "4", "0"));
  // Cleo completes clue 1 and Dot clue 2. The open clues 3 and 4 keep their order above the three
  // that are done.
  SeatAll({Cleo, Dot});
  EXPECT_THAT(RowOrder(), ElementsAre("3", "4", "0", "2", "1"));
  EXPECT_THAT(FindAll("check"), SizeIs(3));
}

TEST(ClueTextTest, OnlyKnownIdsBecomeLinks) {
  // Just {02} is replaced, as it reads as 2 in spite of the zero. Id 0 is among the names so that
  // accepting {-0} would show. An unknown id, empty braces, a number too large for 32 bits and an
  // unclosed brace stay as they are.
  EXPECT_EQ(ClueItem::ReplaceIdsWithLinks("{{02} {99} {-0} {} {99999999999} {2", {{0, "Ash"}, {2, "Bo"}}, "C23357"),
            R"({<link="Bo"><color=#C23357><u>Bo</u></color></link> {99} {-0} {} {99999999999} {2)");
}

TEST_F(LevelTest, MissingOrInvalidLevelIsNamedCostsNoLifeAndLeadsHome) {
  const auto roomWith = [](const std::string& good, const std::string& bad) {
    std::string json = kRoom;
    return json.replace(json.find(good), good.size(), bad);
  };
  // Each entry breaks one thing: no level, text that is not JSON, two seats with the same ID,
  // another skin name, a clue about Hal, who is decoration, and a clue without arguments.
  const std::optional<std::string> levels[] = {std::nullopt,
                                               "{",
                                               roomWith(R"("ID": 4)", R"("ID": 5)"),
                                               roomWith("crown", "cape"),
                                               roomWith(R"("args": [2])", R"("args": [7])"),
                                               roomWith("[1]", "[]")};
  int tried = 0;
  for (const std::optional<std::string>& json : levels) {
    SCOPED_TRACE(json.value_or("missing"));
    StartIn(json);
    EXPECT_TRUE(Sees("MissingLevel"));
    // The log runs on over the rounds, so the expected count goes up by one each time.
    EXPECT_EQ(TimesLogged("Level/Level 7 cannot be played"), ++tried);
    EXPECT_EQ(SavedLives(), 5);
  }
  TapOn("Boosters/Hint");
  TapOn("TopBar/Settings");
  TapOn(Query("Home").Under("SettingPopup"));
  TapOn(Query("Home").Under("AreYouSurePopup"));
  WaitForHome();
  EXPECT_EQ(SavedLives(), 5);
}

TEST_F(LevelTest, ArtOutsideTheAssetsMakesABadFile) {
  // A picture that is there, outside the assets, and so must not be reached.
  Device().files.Write(DataFolder() + "/cushion.svg", R"(<svg width="100" height="100"/>)");
  const std::string outside = std::filesystem::relative(DataFolder(), Device().files.AssetFolder()) / "cushion";
  // The first path would end inside the assets once its ".." is resolved, and is refused all the
  // same. The others leave by a relative path, by an absolute one and by climbing up.
  const std::string paths[] = {"Art/Places/sunroom/../lake/cushion", outside, DataFolder() + "/cushion",
                               "../../../etc/x"};
  int tried = 0;
  for (const std::string& art : paths) {
    SCOPED_TRACE(art);
    std::string room = kRoom;
    StartIn(room.replace(room.find(R"("picture": [])"), 14,
                         R"("picture": [{"art": ")" + art + R"(", "position": [0, 0]}])"));
    EXPECT_TRUE(Sees("MissingLevel"));
    EXPECT_EQ(TimesLogged("Level/Level 7: picture[0].art: must be a path within the assets"), ++tried);
  }
}

TEST_F(LevelTest, HardLevelIsAnnouncedFromLevelElevenOn) {
  for (const int level : {10, 15}) {
    StartIn(kRoom, level);
    // Level 10 has to be hard as well, or the missing banner there would prove nothing about the
    // limit.
    ASSERT_TRUE(GameConfig::Instance()->IsHard(level));
    Wait(1);
    EXPECT_EQ(Sees("HardBanner"), level > 10);
    EXPECT_THAT(Scenes::Find<ClueItem>()->_text->Text(), HasSubstr("#B854FF"));
    Wait(3.5);
    EXPECT_FALSE(Sees("HardBanner"));
  }
}

TEST_F(LevelTest, RemovingTheAdsTakesTheirButtonAwayAndGivesTheCluesTheirRoom) {
  StartIn(kRoom);
  const float height = Get("CluePanel").rect.height;
  TapOn("TopBar/RemoveAds");
  TapOn(Query::Component("BuyIAP").Under("RemoveAdsPopup"));
  TapOn(Query::Text("Buy"));
  WaitUntilGone("TopBar/RemoveAds");
  EXPECT_GT(Get("CluePanel").rect.height, height);
}

TEST_F(BoosterTest, LockedOneTellsItsLevelAndIsPresentedOnceThere) {
  StartIn(kRoom, 4, [](GameData& data) { data.DictBoosterData()[ItemResourceType::Hint].unlocked = false; });
  WaitFor("UnlockBooster");
  Wait(0.5);
  Back();  // Which this screen ignores.
  TapOn(Query::Text("Get it"));
  EXPECT_TRUE(Sees("FlyingBooster"));
  WaitUntilGone("FlyingBooster", 1);

  // Erase opens at level 6 and this is level 4, so the tap gives a notice and does not start the
  // booster.
  TapOn("Boosters/Erase");
  EXPECT_TRUE(Sees(Query::Text("Unlock at level 6")));
  EXPECT_FALSE(Sees("Instruction"));
  EXPECT_TRUE(Saved<BoosterDict>(eData::DictBoosterData)[ItemResourceType::Hint].unlocked);
}

TEST_F(BoosterTest, HintSeatsOneCatAndAMissOrAFilledSeatSpendsNothing) {
  StartIn(kRoom);
  SeatAll({Ash});
  TapOn("Boosters/Hint");
  EXPECT_THAT(FindAll("hint_marker"), SizeIs(5));
  // A tap on a filled seat ends the mode and takes the markers away, but leaves the stock at 1.
  Tap(SeatOf(Of(Ash)));
  EXPECT_THAT(FindAll("hint_marker"), IsEmpty());
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), 1);

  TapOn("Boosters/Hint");
  // Seats Bo while the hint is waiting for a choice, so the next tap meets a seat that was filled
  // in the meantime.
  GameplayMenu::Instance()->CollectList({Of(Bo).id});  // Its marker stays until the mode ends.
  Tap(SeatOf(Of(Bo)));
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), 1);

  TapOn("Boosters/Hint");
  Tap(SeatOf(Of(Fig)));
  EXPECT_TRUE(IsSeated(Of(Fig)));
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), 0);
  // The button was tapped three times by now and the event was sent once.
  EXPECT_THAT(Events("ftue1_user_click_booster_hint"), SizeIs(1));

  TapOn("Boosters/Hint");
  EXPECT_TRUE(Sees(Query::Component("MoreBoosterPopup")));
}

TEST_F(BoosterTest, EraseSeatsAClueAndADoneRowSpendsNothing) {
  StartIn(kRoom);
  // Completes clue 0, since Gus is given. No wait may follow: the row takes presses for a short
  // while only, and the tap on it has to fall into that time.
  Drop(Of(Ash), Of(Ash));
  Tap(Get("Boosters/Erase").Center());
  Tap(Get("Clue 0").Center());  // It is done, but takes presses for another moment.
  EXPECT_EQ(SavedBoosters(ItemResourceType::Erase), 1);
  EXPECT_FALSE(Sees("Clue 0/erase"));
  // The mark on the next row shows that the mode is still on after the refused tap, so clue 1 can
  // be chosen without pressing the booster again.
  EXPECT_TRUE(Sees("Clue 1/erase"));

  Wait(1);
  TapOn("Clue 1");
  EXPECT_TRUE(IsSeated(Of(Bo)) && IsSeated(Of(Cleo)));
  EXPECT_EQ(SavedBoosters(ItemResourceType::Erase), 0);
  EXPECT_FALSE(Sees("Instruction"));
}

TEST_F(BoosterTest, ReleaseThatClosesAPopupIsNoHint) {
  StartIn(kRoom);
  TapOn("Boosters/Hint");
  const Ref<BaseUI> popup = CanvasManager::Instance()->Push(eUIName::SettingPopup);
  Wait(1);
  // The finger goes down on the popup and comes up over Bo's seat, after the popup has gone. A
  // hint needs its press on the seat too, so nothing is spent and the six markers stay.
  Press(SeatOf(Of(Bo)));
  CanvasManager::Instance()->Pop(*popup);
  Release();
  EXPECT_EQ(SavedBoosters(ItemResourceType::Hint), 1);
  EXPECT_THAT(FindAll("hint_marker"), SizeIs(6));
}

TEST_F(BoosterTest, WinByBoosterLeavesTheNextLevelItsUnlock) {
  // Erase opens at level 6, so winning level 5 puts the saved level where it is due. It must stay
  // locked until that level is played.
  StartIn(kRoom, 5);
  SeatAll({Ash, Bo, Cleo, Dot, Eli});
  TapOn("Boosters/Hint");
  Tap(SeatOf(Of(Fig)));
  WaitFor("VictoryPopup");
  EXPECT_FALSE(Sees("UnlockBooster"));
  EXPECT_TRUE(Sees("Boosters/Erase/Body/Locked"));
  EXPECT_FALSE(Saved<BoosterDict>(eData::DictBoosterData)[ItemResourceType::Erase].unlocked);
  EXPECT_THAT(Events("level_end"), ElementsAre(HasSubstr(R"("count_booster":1)")));
}

}  // namespace
