/*
 * Drives a scene frame by frame through Step and checks what nodes, routines, loads, rectangles,
 * data files and preferences do at the edges of their lives. Much of it goes through a component
 * that passes its hooks on to a callback, so that a test can note their order or act from inside
 * one. The notes gather in a list of the fixture, which a test reads as it stands or empties
 * between two phases. Destruction asked for in a frame is carried out by the end of the next Step,
 * so the tests step before they look for what is gone.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/motion/Tween.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Storage.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// The gaps matter: Short follows -1 and is 0, Curly follows 5 and is 6. The JSON test reads Coat
// both by name and by number.
NAMED_ENUM(Coat, Bald = -1, Short, Long = 5, Curly);

/// Tells a listener of each hook.
class Probe : public Component {
 public:
  // The hook is handed the probe itself, so one callable can serve several nodes and can act on
  // the one that called. Without an argument the probe is silent.
  explicit Probe(std::function<void(Probe&, std::string)> hook = [](Probe&, const std::string&) {})
      : _hook(std::move(hook)) {}

  // Both parameters are taken by value, since a coroutine keeps its own copies of those. A
  // reference could dangle once the caller has gone on and the routine still waits.
  Routine After(Wait wait, Action action) {
    co_await wait;
    action();
  }

 private:
  void OnCreate() override { _hook(*this, "create"); }
  void OnShown() override { _hook(*this, "shown"); }
  void OnFirstFrame() override { _hook(*this, "first"); }
  void Tick() override { _hook(*this, "tick"); }
  void LateTick() override { _hook(*this, "late"); }
  void OnHidden() override { _hook(*this, "hidden"); }
  void OnDestroyed() override { _hook(*this, "destroyed"); }

  std::function<void(Probe&, std::string)> _hook;
};

class SceneTest : public EngineTest {
 protected:
  Probe& AddProbe() { return Scenes::Active().AddChild("Probe").Add<Probe>(); }
  // Writes the node's name, a space and the hook, as in "b shown". It holds on to the fixture, not
  // to a list of its own, so the notes of several probes share one order.
  auto Recorder() {
    return [this](Probe& probe, const std::string& hook) { calls.push_back(probe.GetNode().Name() + " " + hook); };
  }
  Action Note(const std::string& text) {
    return Unowned([this, text] { calls.push_back(text); });
  }
  // Leaves the list empty, so that the next expectation covers just what has happened since.
  std::vector<std::string> Taken() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

TEST_F(SceneTest, HooksRunInTheirOrderOnceTheTemplateIsWhole) {
  Node& a = Build(
      [&](Node& root) {
        root.Add<Probe>(Recorder());
        root.AddChild("b").Add<Probe>(Recorder());
        Node& off = root.AddChild("off");
        off.Add<Probe>(Recorder());
        // Switched off while the template still runs, this node gets no hook at all, not even
        // "create" or "destroyed". That is why "off" is missing from the lists below.
        off.SetActive(false);
        EXPECT_THAT(calls, IsEmpty());
      },
      "a");
  // The hooks go in passes over the tree: "b create" comes before "a shown", so a component may
  // count on the whole template having been created once it is shown.
  EXPECT_THAT(Taken(), ElementsAre("a create", "b create", "a shown", "b shown"));
  Step();
  EXPECT_THAT(Taken(), ElementsAre("a first", "b first", "a tick", "b tick", "a late", "b late"));

  // Hiding and showing again repeats "hidden" and "shown" at once, but not "first", which belongs
  // to the first frame alone.
  a.SetActive(false);
  a.SetActive(true);
  // Destroy does not cut the frame short: both nodes still tick and late-tick in the Step that
  // follows, and their last hooks come after that.
  a.Destroy();
  Step();
  EXPECT_THAT(Taken(), ElementsAre("a hidden", "b hidden", "a shown", "b shown", "a tick", "b tick", "a late", "b late",
                                   "a hidden", "b hidden", "a destroyed", "b destroyed"));
}

TEST_F(SceneTest, ANodeCanDestroyItselfFromAnyHook) {
  for (const std::string fatal : {"create", "shown", "first", "tick", "late", "hidden"}) {
    int destroyed = 0;
    const Ref<Node> node = Build([&](Node& root) {
      root.Add<Probe>([&](Probe& probe, const std::string& hook) {
        destroyed += hook == "destroyed" ? 1 : 0;
        // Destroy is asked for once more from within "destroyed", where the node is already going.
        // The count of 1 shows that this does not start a second round.
        if (hook == fatal || hook == "destroyed") probe.GetNode().Destroy();
      });
    });
    // Unprompted, "hidden" would come just as part of a destruction, too late to be the cause of
    // one.
    if (fatal == "hidden") node->SetActive(false);
    // Even a node that destroyed itself in "create" or "shown", and so during Build, is still
    // there until the frame has run.
    EXPECT_TRUE(node) << fatal;
    Step();
    EXPECT_FALSE(node) << fatal;
    EXPECT_EQ(destroyed, 1) << fatal;
  }
}

TEST_F(SceneTest, WhatDestroysItsOwnerEndsWithIt) {
  Signal<> signal;
  const std::vector<std::function<void(Probe&, Action)>> ways{
      [](Probe& probe, Action action) { Tween::Scale(probe.GetNode(), 2, 9).OnUpdate(std::move(action)); },
      [&](Probe&, Action action) { signal.Add(std::move(action)); },
      [](Probe& probe, const Action& action) {
        // Two routines fall due one frame apart. The first destroys the node, so the second must
        // not get its turn and the count stays at 1.
        probe.StartRoutine(probe.After(Frames(1), action));
        probe.StartRoutine(probe.After(Frames(2), action));
      }};
  for (const auto& way : ways) {
    int runs = 0;
    const Ref<Probe> probe = AddProbe();
    // Bind ties the action to the probe, whichever of the ways holds it. The plain pointer inside
    // is good for just as long as the probe lives, so a run after its end would be a use of freed
    // memory.
    way(*probe, probe->Bind([&runs, raw = probe.Get()] {
      ++runs;
      raw->GetNode().Destroy();
    }));
    // Three frames outlast the longest wait of two. The signal is shared by the ways and emitted
    // in each frame, so a handler left behind would be counted again.
    for (int frame = 0; frame < 3; ++frame) {
      signal.Emit();
      Step();
    }
    EXPECT_FALSE(probe);
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(SceneTest, ADeadHandleIsLoggedAndTheFrameGoesOn) {
  const Ref<Probe> gone = AddProbe();
  gone->DestroyComponent();
  Step();
  AddProbe();  // Takes over the slot.
  Build([&](Node& root) {
    root.Add<Probe>([&](Probe&, const std::string& hook) {
      // The handle must notice that its own probe is gone, and not act on the newcomer in the same
      // slot.
      if (hook == "first") gone->SetActive(true);
    });
    // Comes after the failing probe on the same node. Its "late" proves that one component's fault
    // does not cost the others their frame.
    root.Add<Probe>(Recorder());
  });
  ExpectFault("dead handle");
  Step();
  EXPECT_THAT(calls, testing::Contains("Root late"));
  EXPECT_EQ(Log::Faults(), 1);
}

TEST_F(SceneTest, ATemplateThatThrowsLeavesNothing) {
  const auto broken = [&](Node& root) {
    // Added before the throw so that there is something to undo. Its hooks must stay silent, as it
    // has not been created in full.
    root.Add<Probe>(Recorder());
    throw DataError("bad");
  };
  EXPECT_THROW(Build(broken), DataError);
  EXPECT_EQ(Scenes::Active().ChildCount(), 0);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClockAndEndWithHostOrOwner) {
  Probe& host = AddProbe();
  Probe& owner = AddProbe();
  Probe& hidden = AddProbe();
  // Stops the game's clock but not the real one, which parts the two waits of half a second.
  Time::SetScale(0);
  host.StartRoutine(host.After(Seconds(0.5), Note("game")));
  host.StartRoutine(host.After(RealSeconds(0.5), Note("real")));
  host.StartRoutine(host.After(Until([] { return true; }), Note("at once")));
  host.StartRoutine(host.After(Frames(2), Note("stopped"))).Stop();
  // Runs on the host but belongs to the owner as well, so the owner's destruction ends it while
  // the host lives on.
  host.StartRoutine(host.After(Frames(2), Note("orphaned")), owner);
  hidden.StartRoutine(hidden.After(Frames(2), Note("hidden")));
  owner.GetNode().Destroy();
  // Hiding ends a routine instead of pausing it: the host is shown again at once, and still
  // "hidden" is not noted.
  hidden.SetActive(false);
  hidden.SetActive(true);

  // A frame is a sixtieth of a second, so half a real second is 30 frames: nothing after 29,
  // "real" on the next.
  Step(29);
  EXPECT_THAT(Taken(), ElementsAre("at once"));
  Step();
  EXPECT_THAT(Taken(), ElementsAre("real"));
  Time::SetScale(2);
  // At double speed 15 frames make 15 * 2 / 60 = 0.5 seconds of game time, which is the whole
  // wait, as none had passed at scale 0.
  Step(15);
  EXPECT_THAT(Taken(), ElementsAre("game"));
}

Routine Nested(Probe& probe, Action inner, Action after) {
  // Waits for the inner routine to end. If that throws, `after` is not reached.
  co_await probe.After(Frames(1), inner);
  after();
}

TEST_F(SceneTest, ARoutineGoesOnAfterAnInnerOneUnlessThatThrows) {
  Probe& probe = AddProbe();
  probe.StartRoutine(Nested(probe, Unowned([] { throw std::runtime_error("hiss"); }), Note("unreached")));
  probe.StartRoutine(Nested(probe, Note("inner"), Note("outer")));
  ExpectFault("hiss");
  Step();
  EXPECT_THAT(calls, ElementsAre("inner", "outer"));
}

TEST_F(SceneTest, ALoadWaitsForActivationAndSparesWhatIsKept) {
  Content().scenes["Next"] = [](Node& scene) { scene.AddChild("New"); };
  const Ref<Node> kept = AddProbe().GetNode();
  const Ref<Node> dropped = AddProbe().GetNode();
  kept->KeepAcrossScenes();
  EXPECT_EQ(Scenes::Load("Nowhere"), nullptr);

  const auto load = Scenes::Load("Next");
  // Holds a load that is otherwise ready at 0.9, with the old scene still in place.
  load->allowActivation = false;
  Step(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9F);
  EXPECT_TRUE(dropped);

  load->allowActivation = true;
  Step();
  EXPECT_TRUE(load->done);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_EQ(Scenes::Active().Child(0).Path(), "New");

  // Keeping a node carries it over a change of scene, not over a restart.
  Restart();
  EXPECT_FALSE(kept);
}

TEST_F(SceneTest, ARectangleFollowsItsAnchorsAndKeepsItsPlaceUnderANewParent) {
  Node& parent = Scenes::Active().AddChild("Parent");
  Node& band = parent.AddChild("Band");
  band.SetAnchors({0, 1}, {1, 1});
  band.SetOffsets({10, -20}, {-10, 0});
  // The parent spans -100 to 100 by -50 to 50. The band hangs on its top edge, 10 in from either
  // side and 20 high: x from -90 to 90, y from 30 to 50. It is sized last, so the band has to
  // follow.
  parent.SetSizeDelta({200, 100});
  EXPECT_EQ(band.WorldRect(), (Rect{-90, 30, 180, 20}));

  Node& other = Scenes::Active().AddChild("Other");
  other.SetLocalPosition({7, 9});
  other.SetScale(2);
  band.SetParent(other);
  EXPECT_EQ(band.WorldRect(), (Rect{-90, 30, 180, 20}));
}

TEST_F(SceneTest, BadDataNamesItsFileAndMember) {
  // 4294967296 is 2 to the power of 32, a whole number that no 32-bit integer holds, so it must be
  // refused and not wrapped to 0.
  const JsonView level = JsonView::Parse(R"({"seats": [{"ID": "two", "big": 4294967296, "coat": "Wavy"}]})", "L.json");
  const JsonView seat = level["seats"].Items().at(0);
  const std::pair<std::function<void()>, const char*> cases[]{
      {[&] { seat["ID"].As<int>(); }, "L.json: seats[0].ID: must be a whole number"},
      {[&] { seat["big"].As<int>(); }, "seats[0].big: must be a whole number of 32 bits"},
      {[&] { seat["name"].As<std::string>(); }, "seats[0].name: is missing"},
      {[&] { seat["coat"].As<Coat>(); }, "must be one of Bald, Short, Long, Curly"},
      {[] { JsonView::Parse(std::string(100000, '['), "deep.json"); }, "deep.json: nested too deeply"},
      {[] { JsonView::Parse("{", "cut.json"); }, "cut.json: not valid JSON"},
      {[] { Resources::ReadJson("Nothing"); }, "Nothing.json: there is no such file"}};
  for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<DataError>(HasSubstr(message)));
  EXPECT_EQ(JsonView::Parse("6", "").As<Coat>(), Coat::Curly);
}

TEST_F(SceneTest, NoResourcePathLeadsOutOfTheAssets) {
  // A file that is there, outside the assets, and so must not be reached.
  Device().files.Write(DataFolder() + "/outside.json", "{}");
  // The way from the assets to the file just written. The extension is left off because ReadJson
  // adds it.
  const std::string outside = std::filesystem::relative(DataFolder(), Device().files.AssetFolder()) / "outside";
  // The last entry gives its length, so that the zero byte stays in the string instead of ending
  // it.
  const std::string refused[] = {"",
                                 "..",
                                 outside,
                                 DataFolder() + "/outside",
                                 "/LevelHard",
                                 "LevelHard/",
                                 "Level//Level 1",
                                 "Level/./Level 1",
                                 "./LevelHard",
                                 "Level/../LevelHard",
                                 "Level\\Level 1",
                                 std::string("LevelHard\0", 10)};
  for (const std::string& path : refused) {
    EXPECT_FALSE(Resources::IsResourcePath(path)) << path;
    EXPECT_THAT([&] { Resources::ReadJson(path); },
                ThrowsMessage<DataError>(HasSubstr(".json: is not a path within the assets")));
  }
  // Dots are fine within a name, as in "..x" or "z..". Just a part that is "." or ".." as a whole
  // is refused.
  for (const std::string path : {"LevelHard", "Level/Level 1", "Art/Kit/dialog", "Art/..x/.y./z..", "a b"}) {
    EXPECT_TRUE(Resources::IsResourcePath(path)) << path;
  }
  EXPECT_NO_THROW(Resources::ReadJson("Level/Level 1"));
  EXPECT_NO_THROW(Resources::ReadFile("Art/Kit/dialog", ".svg"));
}

TEST_F(SceneTest, PreferencesOutliveARestart) {
  Preferences::SetInt("naps", 3);
  Restart();
  EXPECT_EQ(Preferences::GetInt("naps"), 3);
  EXPECT_EQ(Preferences::GetInt("baths", -1), -1);
}

}  // namespace
