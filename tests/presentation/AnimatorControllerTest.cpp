/*
 * Runs animator components on nodes built inside the tests and judges them by the node's x after a
 * known stretch of time. The fixture gives one node three states with known ranges and lengths, so
 * a position tells how far a state has got. A test usually starts a state, moves time on with Step
 * or Wait, and then reads x or a callback counter. The last two tests build popups of their own.
 */
#include <glm/geometric.hpp>

#include "presentation/animator/AnimatorController.h"

#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "presentation/animator/AnimatedSortingGroup.h"
#include "presentation/animator/PopupAnimatorController.h"
#include "support/PresentationTest.h"

namespace {

using namespace TovixUlts;

/// Takes the node's x evenly from one value to another.
AnimationClip Slide(Node& node, float from, float to, float seconds, bool loop = false) {
  return {seconds, loop, {{node, AnimationClip::Property::X, {{0, from}, {seconds, to, Ease::Linear}}}}};
}

class AnimatorDriver : public PresentationTest {
 protected:
  AnimatorDriver() {
    Build([this](Node& root) {
      node = root;
      driver = root.Add<AnimatorController>();
      auto& animator = root.Add<Animator>();
      AnimationClip open = ::Slide(root, 0, 100, 1);
      open.events = {{0.5F, "halfway"}};
      // The state added first is also the one that plays when the node is shown again without a
      // request; the reopening test relies on this.
      animator.AddState("open", open);
      animator.AddState("close", ::Slide(root, 100, -100, 0.2F));
      animator.AddState("hint", ::Slide(root, 500, 600, 0.2F, true));
    });
    Step(2);
  }

  float X() const { return node->AnchoredPosition().x; }
  void Reshow() {
    node->SetActive(false);
    node->SetActive(true);
  }

  Ref<Node> node;
  Ref<AnimatorController> driver;
  int ends = 0;
};

TEST_F(AnimatorDriver, OneShotReportsOnceAndRestsAtItsEnd) {
  driver->Play("close", Count(ends), 0);
  // The 0.2 s clip takes 12 frames: after 11 its end is still ahead, and by 13 it has been
  // reported.
  Step(11);
  EXPECT_EQ(ends, 0);
  Step(2);
  EXPECT_EQ(ends, 1);
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(X(), -100, 0.2);
}

TEST_F(AnimatorDriver, StateShorterThanItsMixEndsWithTheMix) {
  driver->Play("close", Count(ends));
  Wait(0.3);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorDriver, ReopenedPopupReplaysItsOpeningAndForgetsItsClose) {
  for (const double closing : {0.1, 1.0}) {
    for (const bool asksToOpen : {true, false}) {
      driver->Play("close", Count(ends));
      Wait(closing);
      // After 1.0 s the close has already reported, so the count is cleared. After 0.1 s it is cut
      // off midway, and a late report would show up in the count below.
      ends = 0;
      Reshow();
      if (asksToOpen) driver->SetAnimation("open");
      EXPECT_EQ(X(), 0);
      Wait(0.5);
      EXPECT_NEAR(X(), 50, 2);
      Wait(2);
      EXPECT_NEAR(X(), 100, 0.1);
      EXPECT_EQ(ends, 0);
    }
  }
}

TEST_F(AnimatorDriver, LoopReportsEveryWrapAfterTheMixAndOutlastsHiding) {
  int starts = 0;
  Wait(0.1);
  driver->SetAnimation("hint", true, 1, 0, Count(starts), Count(ends), 0, true, false);
  // Fifty laps of 12 frames, plus 6 so that the counters are read half a lap past the last wrap,
  // where a frame of rounding cannot change them.
  Step(12 * 50 + 6);
  EXPECT_EQ(starts, 50);
  EXPECT_EQ(ends, 50);

  // The mix of 0.25 s is 15 frames, longer than a lap, so the wrap at frame 12 falls inside it and
  // adds no end.
  driver->SetAnimation("hint", true, 1, 0.25F, Count(starts), Count(ends));
  Step(12);
  EXPECT_EQ(starts, 51);
  EXPECT_EQ(ends, 50);

  Reshow();
  EXPECT_EQ(X(), 500);
}

TEST_F(AnimatorDriver, CurrentStateStartsOverOnlyWhenForced) {
  driver->Play("open");
  Wait(0.5);
  const float before = X();
  driver->Play("open");
  Step();
  EXPECT_GT(X(), before);
  driver->SetAnimation("open", false, 1, -1, {}, {}, 0, true, true, true, true);
  Step();
  // One frame of this clip covers about 1.7, so a value under 5 means a fresh start from 0;
  // carrying on would give about 50.
  EXPECT_LT(X(), 5);
}

TEST_F(AnimatorDriver, KeepsItsOwnClock) {
  Reshow();
  driver->SetAnimation("open", false, 2);
  Time::SetScale(0);
  Wait(0.25);
  EXPECT_EQ(X(), 0);
  driver->SetIgnoreTimeScale(true);
  Wait(0.25);
  EXPECT_NEAR(X(), 50, 1);
  driver->SetPause(true);
  Wait(1);
  EXPECT_NEAR(X(), 50, 1);
}

TEST_F(AnimatorDriver, MissingStateNeverLeavesTheCallerWaiting) {
  driver->Play("ClosePopup", Count(ends));
  // No frame passes before this check: the callback runs inside Play itself when the state does
  // not exist.
  EXPECT_EQ(ends, 1);
  driver->SetEnableLog(true);
  driver->SetAnimation("ClosePopup", false, 1, -1, {}, {}, 0, false);
  EXPECT_TRUE(Logged("State ClosePopup of layer 0 is NULL"));
  EXPECT_EQ(driver->AnimName(), "");
}

TEST_F(AnimatorDriver, RelaysClipEventsAndDrivesSorting) {
  auto& sorting = node->Add<AnimatedSortingGroup>();
  sorting._sortingGroup = node->Add<SortingGroup>();
  driver->RegistEvent(sorting.Bind([&](const std::string& name) { sorting._order += name == "halfway"; }));
  Wait(2);
  EXPECT_EQ(sorting._sortingGroup->sorting.order, 1);
}

TEST_F(AnimatorDriver, FlagDrivenPopupSwallowsClicksWhileItMoves) {
  Node& root = Build([](Node& top) {
    auto& popup = top.Add<PopupAnimatorController>();
    popup.blockClickObj = top.AddChild("Blocker");
    popup.blockClickObj->SetActive(false);
    popup.animator = top.Add<Animator>();
    popup.animator->AddState("idle", {});
    popup.animator->AddState("in", {1, false, {}, {{0, "StartEventAnimOpenPopup"}, {1, "EndEventAnimOpenPopup"}}});
    popup.animator->AddState("out", {1, false, {}, {{0, "StartEventAnimClosePopup"}, {1, "EndEventAnimClosePopup"}}});
    popup.animator->AddTransition("open", "in");
    popup.animator->AddTransition("close", "out");
  });
  auto& popup = *root.Get<PopupAnimatorController>();
  popup.SetEventEndAnimClosePopup(Count(ends));
  // The clips move nothing. Their events at 0 and 1 s switch the blocker, so it is on at 0.5 s and
  // off at 1.5 s.
  for (const auto move : {&PopupAnimatorController::OpenAnimator, &PopupAnimatorController::CloseAnimator}) {
    (popup.*move)();
    Wait(0.5);
    EXPECT_TRUE(popup.blockClickObj->IsActive());
    Wait(1);
    EXPECT_FALSE(popup.blockClickObj->IsActive());
  }
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(popup.animator->GetBool("close"));
}

TEST_F(AnimatorDriver, ShakenPopupDiesDownAtItsAnchorsEvenWhenShakenAgainMidway) {
  Node& content = BuildCanvas([](Node& canvas) { AddRect(canvas, {100, 100}, {500, 500}); }).Child(0);
  auto& popup = *Build([&](Node& root) {
                   auto& added = root.Add<PopupAnimatorController>();
                   added.animator = root.Add<Animator>();
                   added.mainContentRect = content;
                 }).Get<PopupAnimatorController>();
  const auto reachOver = [&](int frames) {
    float reach = 0;
    for (int i = 0; i < frames; ++i) {
      Step();
      reach = std::max(reach, glm::length(content.AnchoredPosition()));
    }
    return reach;
  };

  const Curve even{{0, 0}, {1, 1, Ease::Linear}};
  popup.Shake(5, {400, 400}, 10, 90, even);
  Step(5);
  popup.Shake(1, {40, 40}, 10, 90, even);
  // Had the first shake carried on, its strength of 400 would push the reach far past 35. The
  // second lasts 60 frames: after 45 about a quarter of its 40 is left, and past frame 65 the
  // content must rest exactly at its anchors, not where the second shake found it.
  EXPECT_NEAR(reachOver(45), 35, 5);
  EXPECT_NEAR(reachOver(20), 8, 4);
  EXPECT_EQ(reachOver(10), 0);
}

}  // namespace
