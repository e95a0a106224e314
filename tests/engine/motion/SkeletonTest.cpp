/*
 * Plays the animations of a small doll, parsed from JSON, and checks its pose, the mix between
 * animations, and the order of events and completions. Most tests call Update with exact times, so
 * poses can be worked out by hand; one uses the game's clock instead. The last test damages the
 * JSON in one place at a time and expects an error that names it.
 */
#include "engine/motion/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/motion/SkeletonData.h"
#include "engine/scene/JsonView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Slide moves body and head by 100 in a second and hides the head from 0.75 on, lean holds a
// quarter turn, and sway swings by 10 about 5 every two seconds. Changing from one animation to
// another mixes for 0.5 seconds.
constexpr std::string_view kDoll = R"({
  "art": "Art/Cat", "origin": [110, 125], "mix": 0.5,
  "bones": [{"name": "body", "pivot": [110, 225]}, {"name": "head", "parent": "body", "pivot": [110, 125]}],
  "slots": [{"name": "head", "bone": "head", "show": "head"}],
  "parts": {"head": "Head/Plain"},
  "animations": {
    "slide": {"length": 1, "events": [[0, "off"], [0.5, "half"]],
              "tracks": {"body,head.x": [[0, 0], [1, 100, "Linear"]], "head.show": [[0.75, ""]]}},
    "lean": {"length": 1, "tracks": {"body.turn": [[0, 90]]}},
    "sway": {"length": 2, "tracks": {"body.x": {"swing": 10, "cycles": 1, "about": 5}}}}})";

SkeletonData Parse(std::string_view text) { return JsonView::Parse(text, "Doll.json").As<SkeletonData>(); }

class SkeletonTest : public EngineTest {
 protected:
  // Leaves the mix duration unset, so the one from the data applies.
  void Play(std::string_view name, bool loop = false, Action onComplete = {}) {
    doll.Play({.animation = data.FindAnimation(name), .loop = loop, .onComplete = std::move(onComplete)});
  }
  Affine Body() const { return doll.Pose().Motion(0, data.bones[0].pivot); }
  Action Note(const std::string& text) {
    return Unowned([this, text] { notes.push_back(text); });
  }
  void NoteEvents() {
    doll.onEvent.Add(Unowned([this](const TrackEntry&, const SkeletonEvent& event) { notes.push_back(event.name); }));
  }

  // Has to stay above the doll: members are built in this order, and the doll keeps a pointer to
  // this data.
  const SkeletonData data = Parse(kDoll);
  Skeleton& doll = *Build([this](Node& root) { root.Add<WorldSkeleton>().data = &data; }).Get<Skeleton>();
  std::vector<std::string> notes;
};

TEST_F(SkeletonTest, FollowsKeysWavesAndSwapsAndHoldsTheLastPose) {
  Play("slide");
  doll.Update(0.25F);
  EXPECT_FLOAT_EQ(Body().origin.x, 25);
  EXPECT_EQ(doll.Pose().Alpha(0), 1);
  // Runs far past the end, where a play without a loop stays at its last keys.
  doll.Update(5);
  EXPECT_FLOAT_EQ(Body().origin.x, 100);
  EXPECT_EQ(doll.Pose().Alpha(0), 0);

  Play("sway", true);
  doll.Update(2.5F);
  // 2.5 seconds into a loop of 2 is a quarter of the cycle, the peak of the wave: 5 + 10. The
  // slide's hidden head must not carry over.
  EXPECT_FLOAT_EQ(Body().origin.x, 15);
  EXPECT_EQ(doll.Pose().Alpha(0), 1);
}

TEST_F(SkeletonTest, TurnsCounterClockwiseAboutThePivot) {
  Play("lean");
  const Vec2 middle = Body().Point({0, 0});
  // The pivot lies 100 below the origin, as y points down in the data and up in the pose. A
  // quarter turn to the left takes the point from above the pivot to its left side, (-100, -100).
  EXPECT_NEAR(middle.x, -100, 0.01);
  EXPECT_NEAR(middle.y, -100, 0.01);
}

TEST_F(SkeletonTest, MixesFromThePoseThatWasSeenEvenWhenInterrupted) {
  Play("slide");
  doll.Update(1);
  Play("lean");
  Play("slide");
  // No time has passed since the slide's end, so the pose on show is still its last one, although
  // lean was started in between.
  EXPECT_FLOAT_EQ(Body().origin.x, 100);
  doll.Update(0.25F);
  EXPECT_FLOAT_EQ(Body().origin.x, (100 + 25) / 2.0F);

  Play("slide");
  // Interrupted half way through a mix, the new play starts from the mixed pose of 62.5 and does
  // not jump to either end.
  EXPECT_FLOAT_EQ(Body().origin.x, 62.5F);
  doll.Play({.animation = data.FindAnimation("slide"), .mixDuration = 0});
  EXPECT_FLOAT_EQ(Body().origin.x, 0);
}

TEST_F(SkeletonTest, ALongFrameSkipsNoEventOrCycle) {
  NoteEvents();
  Play("slide", true, Note("end"));
  doll.Update(0);
  // One update covers two full cycles and the start of a third, and has to report everything on
  // the way in order.
  doll.Update(2.25F);
  EXPECT_THAT(notes, ElementsAre("off", "half", "end", "off", "half", "end", "off"));

  notes.clear();
  Play("slide", false, Note("end"));
  doll.Update(3);
  doll.Update(3);
  EXPECT_THAT(notes, ElementsAre("off", "half", "end"));
}

TEST_F(SkeletonTest, AHandlerThatReplacesThePlayEndsIt) {
  // Added before NoteEvents, so it replaces the play while the same event is still on its way to
  // the second handler, which notes it all the same.
  doll.onEvent.Add(Unowned([this] { Play("lean", false, Note("leant")); }));
  NoteEvents();
  Play("slide", true, Note("slid"));
  doll.Update(3);
  // The rest of the three seconds must neither go on with the old play nor be spent on the new
  // one, which would have ended it already.
  EXPECT_THAT(notes, ElementsAre("off"));
  doll.Update(1);
  EXPECT_THAT(notes, ElementsAre("off", "leant"));
}

TEST_F(SkeletonTest, RunsOnGameTime) {
  Play("slide");
  Time::SetScale(0.5F);
  Wait(1);
  EXPECT_NEAR(Body().origin.x, 50, 1);
}

TEST_F(SkeletonTest, BadDataNamesTheFileAndTheMember) {
  const struct {
    std::string_view good, bad, named;
  } kCases[] = {{R"("parent": "body")", R"("parent": "head")", "parent"},
                {R"("bone": "head")", R"("bone": "neck")", "neck"},
                {R"("show": "head")", R"("show": "hat")", "hat"},
                {"body.turn", "body.twist", "twist"},
                {"body,head.x", "body,leg.x", "leg"},
                {"[[0, 90]]", "[[0.5, 90], [0.2, 0]]", "body.turn"},
                {"[[0, 90]]", "[[0]]", "body.turn"},
                {"[0.5, \"half\"]", "[1.5, \"half\"]", "events"},
                {R"("length": 2)", R"("length": 0)", "length"}};
  // Each case starts from an intact copy and replaces the first match. Were the text to be found
  // no more, replace would throw, so a case cannot pass unnoticed without its change.
  for (const auto& [good, bad, named] : kCases) {
    std::string text(kDoll);
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { Parse(text); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                          testing::HasSubstr("Doll.json"), testing::HasSubstr(std::string(named)))))
        << bad;
  }
}

}  // namespace
