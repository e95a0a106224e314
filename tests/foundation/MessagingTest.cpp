/*
 * Tests event posting, scene-wide managers, delayed calls, key-guarded callbacks and work handed
 * over from other threads, mostly by having callbacks append letters to one string. The order and
 * number of those letters then show which callbacks ran and when. A listener is either Unowned or
 * bound to a component, and several tests destroy that component to see the callback end with it.
 * Frames pass only when a test calls Step or Wait, so effects that need a frame are checked after
 * one.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Time.h"
#include "foundation/events/Dispatcher.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/SharedSignal.h"
#include "foundation/patterns/Singleton.h"
#include "foundation/routines/CallbackUlts.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/CoroutineUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace TovixUlts;
using namespace ZazeVaze;

class Butler : public SceneSingleton<Butler> {
 public:
  int heard = 0;

  void Hear() { ++heard; }

 private:
  void OnCreate() override {
    SceneSingleton::OnCreate();
    // Bound to this Butler and not Unowned, since the duplicate test needs the subscription to end
    // together with its manager.
    RegisterListener(EventID::Mute, Bind([] { Log::Info("hush"); }));
  }
};

class Messaging : public EngineTest {
 protected:
  template <class T = Component>
  T& Make() {
    return Scenes::Active().AddChild("Node").Add<T>();
  }
  /// A callback that writes its letter down.
  auto Note(char letter) {
    // Holds a bare pointer to the fixture and has no owner that could end it, so it must not be
    // called after the fixture is gone.
    return Unowned([this, letter] { calls += letter; });
  }
  static void Post(EventID event) { EventDispatcher::PostEvent(event, nullptr); }

  // No lock guards this, so the threaded tests count on callbacks running on the test's own
  // thread.
  std::string calls;
};

using MessagingThreads = Messaging;

TEST_F(Messaging, ADuplicateManagerGoesAndItsSubscriptionsWithIt) {
  Butler& first = Make<Butler>();
  // Held by Ref because the duplicate is gone after the next Step, when a plain reference would
  // dangle.
  const Ref<Butler> second = Make<Butler>();
  EXPECT_EQ(Butler::Instance().Get(), &first);
  Step();
  EXPECT_FALSE(second);
  Post(EventID::Mute);
  // Were the duplicate still subscribed, the single post would log "hush" twice.
  EXPECT_EQ(TimesLogged("hush"), 1);
}

TEST_F(Messaging, AMissingManagerIsAnEmptyHandleAndAnInactiveOneIsFound) {
  Make<Butler>().GetNode().Destroy();
  Step();
  EXPECT_THROW(Butler::Instance()->Hear(), DeadReference);
  EXPECT_TRUE(Logged("error: Butleris Null"));

  Node& asleep = Build([](Node& root) {
    root.SetActive(false);
    root.Add<Butler>();
  });
  // Asked before Instance(), which does find the sleeping manager: validity here means active, not
  // merely present.
  EXPECT_FALSE(Butler::IsInstanceValid());
  EXPECT_EQ(Butler::Instance(), asleep.Get<Butler>());
  asleep.SetActive(true);
  Step();
  EXPECT_TRUE(Butler::IsInstanceValid());
}

TEST_F(Messaging, APlainSingletonLastsForOneRun) {
  struct Tally : Singleton<Tally> {
    int count = 0;
  };
  ++Tally::Instance().count;
  EXPECT_EQ(Tally::Instance().count, 1);
  Restart();
  EXPECT_EQ(Tally::Instance().count, 0);
}

TEST_F(Messaging, AListenerGetsTheSenderAndTheArguments) {
  Component& poster = Make();
  RegisterListener(EventID::ShowToast, Unowned([&](Component* sender, const Args& args) {
                     EXPECT_EQ(sender, &poster);
                     // Index 0 holds text, so asking for an int yields the fallback 7. Index 2
                     // lies past the two arguments and yields its fallback too.
                     EXPECT_EQ(args.Or(0, 7), 7) << "the wrong type";
                     EXPECT_TRUE(args.Or(2, true)) << "missing";
                     calls = args.Get<std::string>(0) + std::to_string(args.Get<int>(1));
                   }));
  PostEvent(poster, EventID::ShowToast, {"purr", 3});
  EXPECT_EQ(calls, "purr3");
}

TEST_F(Messaging, AListenerThatThrowsIsRemovedAndTheOthersStillRun) {
  ExpectFault("hiss");
  RegisterListener(EventID::UpdateData, Note('A'));
  RegisterListener(EventID::UpdateData, Unowned([&] {
                     calls += 'B';
                     throw std::runtime_error("hiss");
                   }));
  RegisterListener(EventID::UpdateData, Note('C'));
  Post(EventID::UpdateData);
  Post(EventID::UpdateData);
  // The first post gives "ABC", with B written before the throw. By the second post that listener
  // is gone, which adds "AC".
  EXPECT_EQ(calls, "ABCAC");
}

TEST_F(Messaging, APostGoesToThoseRegisteredWhenItBegan) {
  // Kept in a variable so that the removal names the very listener that was registered.
  const EventListener removed = Note('R');
  RegisterListener(EventID::UpdateHeart, Note('N'));
  RegisterListener(EventID::UpdateData, Unowned([&] {
                     RemoveListener(EventID::UpdateData, removed);
                     RegisterListener(EventID::UpdateData, Note('+'));
                     Post(EventID::UpdateHeart);
                   }));
  RegisterListener(EventID::UpdateData, removed);
  Post(EventID::UpdateData);
  // The nested post writes N at once. R was removed meanwhile but belonged to this post from its
  // start, so it still runs, while the new '+' does not.
  EXPECT_EQ(calls, "NR");
  Post(EventID::UpdateData);
  // The second post writes N again, then the '+' added during the first. The '+' added during this
  // one would have to wait for a third.
  EXPECT_EQ(calls, "NRN+");
}

TEST_F(Messaging, RemovingTakesOneRegistrationAndWarnsOnlyOfAnEventWithNone) {
  Butler& butler = Make<Butler>();
  RegisterListener(EventID::UpdateData, butler.Bind(&Butler::Hear));
  RegisterListener(EventID::UpdateData, butler.Bind(&Butler::Hear));
  // Matches no registration, but the event has listeners, so nothing is removed and nothing is
  // logged.
  RemoveListener(EventID::UpdateData, Note('?'));
  // Two separate Binds of the same method and object count as equal. One of the two registrations
  // goes, and the post is heard once.
  RemoveListener(EventID::UpdateData, butler.Bind(&Butler::Hear));
  Post(EventID::UpdateData);
  EXPECT_EQ(butler.heard, 1);
  EXPECT_FALSE(Logged("no listener found"));

  butler.GetNode().Destroy();
  Step();
  // With the Butler destroyed, its leftover registration is swept out here. The event then has no
  // listeners, which is the case that warns.
  EventDispatcher::RemoveRedundancies();
  RemoveListener(EventID::UpdateData);
  EXPECT_TRUE(Logged("warning: RemoveListener, event : UpdateData, no listener found"));
}

TEST_F(Messaging, ADelayFollowsGameTimeUnlessToldOtherwise) {
  Component& host = Make();
  Time::SetScale(0);
  CoroutineUtils::DelayedCall(host, 1, Note('G'));
  CoroutineUtils::DelayedCall(host, 1, Note('R'), true);
  // Even a delay of zero does not run inside the call: the string is still empty before the wait.
  CoroutineUtils::DelayedCall(host, 0, Note('0'), true);
  EXPECT_EQ(calls, "");
  Wait(2);
  EXPECT_EQ(calls, "0R");
  Time::SetScale(1);
  // Game time stood still for the first wait, so G still needs its full second now.
  Wait(1.1);
  EXPECT_EQ(calls, "0RG");
}

TEST_F(Messaging, ADelayedCallEndsWithItsHostOrItsOwnerAndHarmsNoOther) {
  ExpectFault("hiss");
  Component &runner = Make<CoroutineRunner>(), &host = Make(), &owner = Make();
  CoroutineUtils::DelayedCall(host, 1, Note('H'));
  CoroutineUtils::DelayedCall(runner, 1, owner.Bind([&] { calls += 'O'; }));
  CoroutineUtils::DelayedCall(runner, 1, Unowned([] { throw std::runtime_error("hiss"); }));
  CoroutineUtils::DelayedCall(runner, 1, nullptr);
  CoroutineUtils::DelayedCall(runner, 1, Note('K'));
  // Switching the host off ends its call for good; switching it on again does not bring H back.
  host.SetActive(false);
  host.SetActive(true);
  // O runs on a living runner but is bound to the owner, whose end is enough to cancel it. The
  // throwing and the null callback must not stop K.
  owner.GetNode().Destroy();
  Wait(2);
  EXPECT_EQ(calls, "K");
}

TEST_F(Messaging, StaleCompletionsAreDroppedAndTheKeyWraps) {
  CallbackUlts guard;
  const int stale = guard.CurrentKeyProtect();
  // Changes the current key, so the S that carries the earlier one is dropped and C, with the new
  // one, runs.
  guard.CancelAllCallbackNonProtect();
  guard.CallNonProtect(Note('S'), stale);
  guard.CallNonProtect(Note('C'), guard.CurrentKeyProtect());
  EXPECT_EQ(calls, "C");
  EXPECT_EQ(CallbackUlts::AddCheckProtect(2'147'482'647), 2'147'482'648);
  // 2'147'482'648 is the highest key, 999 below the largest int, and the next one starts again at
  // 0.
  EXPECT_EQ(CallbackUlts::AddCheckProtect(2'147'482'648), 0);
}

TEST_F(MessagingThreads, TheNewestDispatcherRunsAllThatOtherThreadsHandIn) {
  const Ref<Dispatcher> older = Make<Dispatcher>();
  Dispatcher& dispatcher = Make<Dispatcher>();
  {
    const auto handIn = [&] {
      for (int i = 0; i < 500; ++i) dispatcher.BeginInvoke(Note('x'));
    };
    const std::jthread one(handIn), two(handIn);
    // Frames run while both threads are still handing in. The closing brace joins the threads, so
    // the Step after it finds all 2 * 500 callbacks handed in.
    Step(50);
  }
  Step();
  EXPECT_EQ(calls.size(), 1000);
  // Here the newest instance wins and the older goes, the reverse of what happens to a second
  // Butler.
  EXPECT_FALSE(older);
  EXPECT_EQ(Dispatcher::Current().Get(), &dispatcher);
}

TEST_F(MessagingThreads, AnyThreadMayJoinAndLeaveASharedSignal) {
  SharedSignal signal;
  {
    const std::jthread subscriber([&] {
      for (int i = 0; i < 500; ++i) {
        const Action passing = Note('x');
        signal.Add(passing);
        signal.Remove(passing);
      }
      signal.Add(Note('S'));
    });
    for (int i = 0; i < 500; ++i) signal.Emit();
  }
  // How many x were written depends on how the threads interleaved, so they are thrown away. What
  // counts is that S alone is still subscribed.
  calls.clear();
  signal.Emit();
  EXPECT_EQ(calls, "S");
}

}  // namespace
