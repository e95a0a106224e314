/*
 * Checks eases, splines, tweens, the animator and particle bursts by letting a set time pass and
 * comparing positions with values worked out by hand. The fixture adds one node to the active
 * scene, and most tests follow its x. Tweens and particles run on the test's clock, while the
 * animator is advanced by hand.
 */
#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Spline.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace {

using enum AnimationClip::Property;

class MotionTest : public EngineTest {
 protected:
  float Where() const { return node.LocalPosition().x; }

  Node& node = Scenes::Active().AddChild("Mover");
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
  for (const Enumerator& ease : Enumerators<Ease>()) {
    // This ease jumps by design, so it cannot meet the limit of 0.01 between neighbouring steps.
    if (ease.name == "Step") continue;
    const auto at = [&](int step) { return Eased(static_cast<Ease>(ease.value), static_cast<float>(step) / 1000); };
    for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.01) << ease.name << " " << step;
  }
}

TEST(Spline, PassesThroughItsPointsAtAnEvenPace) {
  const Spline line({{0, 0}, {0, 0}, {10, 0}, {100, 0}}, 10);
  // Three of the four points lie in the first tenth of the line, yet half way is near x = 50:
  // progress follows the length and not the number of points.
  EXPECT_NEAR(line.At(0.5F).x, 50, 2);
  EXPECT_EQ(line.At(1), Vec2(100, 0));
  EXPECT_NEAR(Spline({{0, 0}, {50, 40}, {100, 0}}, 10).At(0.5F).y, 40, 0.01);
}

TEST_F(MotionTest, ATweenStartsFromWhereItsDelayLeftTheTargetAndComesBack) {
  int completions = 0;
  Tween::LocalMove(node, {110, 0}, 1)
      .SetEase(Ease::Linear)
      .SetDelay(0.5F)
      .SetLoops(2, Tween::Loop::Yoyo)
      .OnComplete(Unowned([&] { ++completions; }));
  // Moved during the delay, so the tween must run from 10 and not from where the node stood when
  // it was created.
  node.SetLocalPosition({10, 0});
  Wait(1);
  // Half a second of delay and half of movement: 10 + 50 = 60. After 0.75 more the way back is a
  // quarter done, 110 - 25 = 85.
  EXPECT_NEAR(Where(), 60, 0.01);
  Wait(0.75);
  EXPECT_NEAR(Where(), 85, 0.01);
  Wait(2);
  EXPECT_EQ(Where(), 10);
  EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, OnlyRealTimeTweensRunInAPauseAndAKilledOneNeverCompletes) {
  Time::SetScale(0);
  Tween::Scale(node, 2, 0.2F).OnComplete(Unowned([] { FAIL(); }));
  Tween::LocalMove(node, {5, 0}, 0.2F).InRealTime();
  Wait(1);
  EXPECT_EQ(Where(), 5);
  Tween::KillAll(node);
  Time::SetScale(1);
  Wait(1);
  EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(MotionTest, AnAnimatorCrossFadesRaisesEventsAndStartsOverWhenShownAgain) {
  std::vector<std::string> events;
  auto& animator = node.Add<Animator>();
  animator.autoUpdate = false;
  animator.AddState("rest", {.tracks = {{node, X, {{0, 10}}}}});
  animator.AddState("hop", {.loop = true, .tracks = {{node, X, {{0, 30}}}}, .events = {{0.75F, "land"}}});
  animator.onEvent.Add(Unowned([&](const std::string& name) { events.push_back(name); }));

  animator.CrossFade("hop", 0.5F);
  animator.Advance(0.25F);
  // Half way through the fade the two poses weigh the same, (10 + 30) / 2, and the old state still
  // counts as current.
  EXPECT_EQ(Where(), 20);
  EXPECT_EQ(animator.CurrentState().name, "rest");
  for (int i = 0; i < 7; ++i) animator.Advance(0.25F);
  // The new state's time runs from the start of the fade, 8 * 0.25 = 2 loops, which pass the event
  // at 0.75 and at 1.75.
  EXPECT_EQ(animator.CurrentState().normalizedTime, 2);
  EXPECT_THAT(events, testing::ElementsAre("land", "land"));

  node.SetActive(false);
  node.SetActive(true);
  EXPECT_EQ(Where(), 10);
}

TEST_F(MotionTest, ABurstWaitsForItsDelayAndDiesOut) {
  auto& burst = node.Add<ParticleSystem>();
  burst.burst = 5;
  burst.startDelay = 1;
  burst.duration = 0.1F;
  burst.Play();
  // The delay and the emission ended at 1.1 seconds, so it is the living particles that keep the
  // system playing here.
  Wait(1.9);
  EXPECT_TRUE(burst.IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
