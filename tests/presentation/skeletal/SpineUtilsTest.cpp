/*
 * Exercises the SpineUtils driver and the components built on it: a sequence player and pooled
 * skeletons and effects. Make builds a node with a skeleton and a driver, switched on or off, and
 * Note supplies callbacks that write to a list whose order is then checked. Requests made while a
 * node is off wait until it is shown, which is why several tests start with an inactive node.
 * Timing is checked in whole frames through PlayTime.
 */
#include "presentation/skeletal/SpineUtils.h"

#include <gmock/gmock.h>

#include "engine/scene/MainThread.h"
#include "engine/scene/Node.h"
#include "foundation/routines/CoroutineRunner.h"
#include "presentation/skeletal/SpinePooling.h"
#include "presentation/skeletal/SpineSequence.h"
#include "presentation/skeletal/VfxPooling.h"
#include "support/EngineTest.h"

namespace {

using namespace TovixUlts;
using testing::ElementsAre;
using testing::IsEmpty;

/// Counts events, with a member function that can be bound anew.
class Listener : public Component {
 public:
  void Hear() { ++heard; }

  int heard = 0;
};

class SpineUtilsTest : public EngineTest {
 protected:
  SpineUtilsTest() {
    Build([](Node& root) { root.Add<CoroutineRunner>(); });
  }

  // The node is switched off before its components are added, so an inactive driver has not been
  // active for even a moment. The skeleton and its data come before the driver, which finds them
  // in place.
  template <class Kind = UiSkeleton>
  SpineUtils& Make(std::string_view path = "Skeletons/Cat", bool active = true) {
    return *Build([&](Node& root) {
              root.SetActive(active);
              root.Add<Kind>().data = Skeleton::LoadData(path);
              root.Add<SpineUtils>();
            }).template Get<SpineUtils>();
  }
  Action Note(const std::string& text) {
    // The text is captured by value because the callback can run long after the caller's string is
    // gone.
    return Unowned([this, text] { notes.push_back(text); });
  }
  // Needs an animation to be current, since the result is dereferenced unchecked.
  static float PlayTime(SpineUtils& driver) { return driver.SkeletonComponent()->Current()->time; }

  std::vector<std::string> notes;
};

TEST_F(SpineUtilsTest, OnlyTheNewestWaitingRequestOfEachKindActs) {
  SpineUtils& cat = Make("Skeletons/Cat", false);
  cat.SetAnimation("tap_0", false, 1, Note("old end"), Note("old start"));
  cat.SetSkin({"cat1_1"});
  cat.SetScaleX(-1);
  cat.SetAnimation("tap_1", false, 1, Note("end"), Note("start"));
  cat.SetSkin({"scarf", "cat2_2"});
  Wait(2);
  // Nothing acts while the node is off, however long that lasts.
  EXPECT_THAT(notes, IsEmpty());

  cat.SetActive(true);
  Wait(3);
  // The first animation request was replaced as a whole, so neither of its callbacks runs.
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_EQ(cat.CurrentAnimationName(), "tap_1");
  // Of several skins worn together, the first one named is reported.
  EXPECT_EQ(cat.CurrentSkinName(), "scarf");
  EXPECT_EQ(cat.ScaleX(), -1);
}

TEST_F(SpineUtilsTest, ASkinAskedForJustBeforeShowingIsWornInThatFrame) {
  SpineUtils& cat = Make("Skeletons/Cat", false);
  // The posted call runs within the next step, so skin and activation are both requested in that
  // one frame. A skin applied a frame late would show the cat undressed first.
  MainThread::Post(cat.Bind([&cat] {
    cat.SetSkin({"cat2_2"});
    cat.SetActive(true);
  }));
  Step();
  EXPECT_EQ(cat.CurrentSkinName(), "cat2_2");
}

TEST_F(SpineUtilsTest, WaitsForAMissingSkeletonAndGivesUpWithItsNode) {
  Node& node = Build([](Node& root) { root.Add<SpineUtils>(); });
  node.Get<SpineUtils>()->SetAnimation("idle", true);
  Step(3);
  EXPECT_EQ(TimesLogged("Cannot get component"), 5);
  node.Destroy();
  Step(5);
  // Destroying the node may add one more line. A driver that went on retrying would add one for
  // each of the five frames.
  EXPECT_EQ(TimesLogged("Cannot get component"), 6);
}

TEST_F(SpineUtilsTest, ALoopCallsBackEveryCycleAndOutlastsAnUnknownName) {
  SpineUtils& cat = Make();
  cat.SetAnimation("drag", true, 2, Note("cycle"));
  EXPECT_EQ(cat.CurrentAnimationName(), "drag");
  // An unknown name is logged and otherwise ignored: neither of its callbacks runs, and the loop
  // keeps both its place and its own callback.
  cat.SetAnimation("moonwalk", false, 1, Note("end"), Note("start"));
  Wait(1.6);
  // Three cycles within 1.6 seconds mean that one lasts between 0.4 and 0.53 seconds.
  EXPECT_THAT(notes, ElementsAre("cycle", "cycle", "cycle"));
  EXPECT_TRUE(Logged("moonwalk is null"));
}

TEST_F(SpineUtilsTest, ALaterProtectedPlayBreaksAnEarlierChain) {
  SpineUtils& cat = Make();
  // The key is taken before the first protected play and still holds after it, so tap_1 may follow
  // tap_0. The second protected play makes it stale, and the request for idle is then ignored.
  const int key = cat.CheckAnimProtect();
  cat.SetAnimProtect("tap_0", false);
  cat.SetAnimNonProtect("tap_1", false, key);
  EXPECT_EQ(cat.CurrentAnimationName(), "tap_1");
  cat.SetAnimProtect("drag", true);
  cat.SetAnimNonProtect("idle", true, key);
  EXPECT_EQ(cat.CurrentAnimationName(), "drag");
}

TEST_F(SpineUtilsTest, ADataSwapStartsAfreshInTheFirstKnownSkin) {
  SpineUtils& view = Make<WorldSkeleton>("Skeletons/Heart");
  view.SetAnimation("Break", false, 1, Note("broken"));
  // Set before the swap, because the new data starts with this animation.
  view.WorldSkeleton()->initialAnimation = "idle";
  // Names are tried in order: dog is unknown and logged, cat3_2 is the first known one and becomes
  // the skin.
  view.SetDataAsset(Skeleton::LoadData("Skeletons/Cat"), {"dog", "cat3_2", "crown"}, false);
  Wait(2);
  EXPECT_EQ(view.CurrentSkinName(), "cat3_2");
  EXPECT_EQ(view.CurrentAnimationName(), "idle");
  EXPECT_EQ(TimesLogged("Name skin dog is null"), 1);
  // The animation cut off by the swap must not report its end.
  EXPECT_THAT(notes, IsEmpty());

  view.SetDataAsset(view.WorldSkeleton()->data, {"fox"});
  EXPECT_EQ(view.CurrentSkinName(), "");
  EXPECT_EQ(TimesLogged("Name skin fox is null"), 2);
}

TEST_F(SpineUtilsTest, AnEqualHandlerRemovesOneOfTwo) {
  SpineUtils& box = Make("Skeletons/GiftBox", false);
  auto& listener = *Build([](Node& root) { root.Add<Listener>(); }).Get<Listener>();
  box.SetAnimationStateEvent(listener.Bind(&Listener::Hear), true);
  // Equal handlers are not merged. Both are registered while the node is off and must still be
  // there once it is shown, so one event in the animation is heard twice.
  box.SetAnimationStateEvent(listener.Bind(&Listener::Hear), true);
  box.SetActive(true);
  box.SetAnimation("GiftBox_open", false);
  Wait(2);
  EXPECT_EQ(listener.heard, 2);

  // A handler bound anew equals the earlier ones, but only one registration goes. The next play
  // adds one more, 2 + 1 = 3.
  box.SetAnimationStateEvent(listener.Bind(&Listener::Hear), false);
  box.SetAnimation("GiftBox_open", false);
  Wait(2);
  EXPECT_EQ(listener.heard, 3);
}

TEST_F(SpineUtilsTest, FadesOnlyAUiSkeleton) {
  SpineUtils &ui = Make(), &world = Make<WorldSkeleton>();
  ui.SetFade(0, 0.5F);
  world.SetFade(0, 0.5F);
  // Longer than the fade of 0.5 seconds, so the skeleton that can fade has finished.
  Wait(0.6);
  EXPECT_EQ(ui.UiSkeleton()->color.a, 0);
  EXPECT_EQ(world.WorldSkeleton()->color.a, 1);
}

TEST_F(SpineUtilsTest, APauseWaitsThreeFramesAndSurvivesARefresh) {
  SpineUtils& cat = Make();
  cat.SetAnimation("miss_seat1", false);
  cat.PauseUpdate();
  Step(20);
  // The pause takes hold after three frames, so 17 of these 20 add nothing to the time.
  EXPECT_NEAR(PlayTime(cat), 3 * kFrameSeconds, 1e-4);

  const auto height = [&] { return cat.UiSkeleton()->Pose().Motion(0, {0, 0}).origin.y; };
  cat.SetTimeOfAnimation(0.22F);
  // Setting the time alone leaves the drawn pose as it was. RefreshAnim then applies the new time
  // to the bones without letting it run on.
  EXPECT_EQ(height(), 0);
  cat.RefreshAnim();
  Step(20);
  EXPECT_GT(height(), 0);
  EXPECT_FLOAT_EQ(PlayTime(cat), 0.22F);

  cat.RefreshAnimAndBone();
  Step(20);
  // This refresh lets two frames play before the pause holds again. The ten frames after resuming
  // bring the total to 12.
  EXPECT_NEAR(PlayTime(cat), 0.22 + 2 * kFrameSeconds, 1e-4);
  cat.ResumeUpdate();
  Step(10);
  EXPECT_NEAR(PlayTime(cat), 0.22 + 12 * kFrameSeconds, 1e-4);
}

TEST_F(SpineUtilsTest, ASequenceRepeatsAsItsFlagsSay) {
  // Repeating the sequence outranks looping its end: with loopSequence set, tap_0 is back whatever
  // loopEnd says. Without it, drag either loops or stands still at its end.
  const struct {
    bool loopEnd, loopSequence;
    std::string_view atLast;
    bool moving;
  } kCases[] = {{true, true, "tap_0", true},
                {false, true, "tap_0", true},
                {true, false, "drag", true},
                {false, false, "drag", false}};
  for (const auto& test : kCases) {
    SpineUtils& cat = Make("Skeletons/Cat", false);
    auto& sequence = cat.GetNode().Add<SpineSequence>();
    // The fields are filled in while the node is off, so the sequence finds them when it is first
    // shown.
    sequence._spineUtils = cat;
    sequence._sequence = {"tap_0", "drag"};
    sequence._loopEnd = test.loopEnd;
    sequence._loopSequence = test.loopSequence;
    cat.SetActive(true);
    Wait(1.5);
    EXPECT_EQ(cat.CurrentAnimationName(), "drag");
    Wait(1);
    EXPECT_EQ(cat.CurrentAnimationName(), test.atLast);
    // A finished drag rests at 0.9 seconds or later, and a running one reads less at this moment.
    EXPECT_EQ(PlayTime(cat) < 0.9F, test.moving);
  }
}

TEST_F(SpineUtilsTest, APooledSkeletonPlaysAgainEachTimeItIsShown) {
  SpineUtils& cat = Make("Skeletons/Cat", false);
  auto& pooled = cat.GetNode().Add<SpinePooling>();
  pooled._spineUtils = cat;
  pooled._nameAnim = "tap_0";
  // The case without autoplay comes last because it needs an earlier play: the time left over from
  // that is what differs from 0.
  for (const bool autoPlay : {true, true, false}) {
    pooled._autoPlay = autoPlay;
    pooled.SetActive(true);
    EXPECT_EQ(PlayTime(cat) == 0, autoPlay);
    Step(5);
    pooled.Disable();
  }
}

TEST_F(SpineUtilsTest, APooledEffectStaysOffWhenItsParentComesBack) {
  Node& parent = Build([](Node& root) {
    Node& pooled = root.AddChild("Pooled");
    pooled.Add<VfxPooling>()._particleSystem = pooled.Add<ParticleSystem>();
    Node& plain = root.AddChild("Plain");
    plain.Add<VfxPlayer>()._particleSystem = plain.Add<ParticleSystem>();
    // Turned off so that an effect can only be playing because its component started it.
    pooled.Get<ParticleSystem>()->playOnShown = plain.Get<ParticleSystem>()->playOnShown = false;
  });
  for (const Node* effect : parent.Children()) EXPECT_TRUE(effect->Get<ParticleSystem>()->IsPlaying());
  parent.SetActive(false);
  parent.SetActive(true);
  // The pooled effect was switched off itself when its parent went, so it waits to be taken out
  // again. The plain one starts anew with its parent.
  EXPECT_FALSE(parent.Find("Pooled")->IsActive());
  EXPECT_TRUE(parent.Find("Plain")->Get<ParticleSystem>()->IsPlaying());
}

}  // namespace
