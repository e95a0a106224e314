// Plays the game in a window on $DISPLAY and prints readings: `bench-tour screens` opens every screen once,
// `newcomer` plays from a first launch to the first booster, and `levels` wins every level.

#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>
#include <tuple>

#include "Gauges.h"
#include "Reading.h"
#include "WindowPlayer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "player/items/BoosterInfoCollection.h"
#include "support/Process.h"

using namespace ZazeVazeSample;

namespace bench {
namespace {

using Frame = WindowPlayer::Frame;

constexpr int kLevels = 100, kEarlyLevel = 20;
constexpr int kSteadyFrames = 300;

Query In(std::string screen, std::string button) { return Query(std::move(button)).Under(std::move(screen)); }

// The frames must not be empty, or Median throws.
double MedianOf(const std::vector<Frame>& frames, double Frame::*figure) {
  std::vector<double> figures;
  for (const Frame& frame : frames) figures.push_back(frame.*figure);
  return Median(std::move(figures));
}

/// The level with the most cats, and of those the most clues.
int FullestLevel() {
  std::tuple<std::size_t, std::size_t, int> fullest;
  for (int number = 1; number <= kLevels; ++number) {
    const JsonView level = Resources::ReadJson("Level/Level " + std::to_string(number));
    // Tuples compare from left to right, so the number decides only between levels with equal
    // seats and clues: if levels 60 and 90 both had 8 and 10, 90 would be chosen.
    fullest = std::max(fullest, {level["seats"].Items().size(), level["clues"].Items().size(), number});
  }
  return std::get<2>(fullest);
}

// Each public method is one tour: it launches the game, plays it, and ends with Conclude. Play
// goes through Visit, or through Dwell and Rest, which build on it. Most readings are printed to
// standard output at once, but the longest frames wait in _longest, since Conclude holds them
// against the median of all the floor's runs. So the floor must have run at least once before
// Conclude, or Median throws.
class Tour : public WindowPlayer {
 public:
  void OpenEveryScreen() {
    WriteSaves(1, [this](GameData& data) {
      // Kept in the member as well, because LoseTheLevel waits for this level by its number.
      _level = FullestLevel();
      data.SetCurrentLevel(_level);
      data.SetCatCollected({0, 1, 2, 4, 5, 7, 8, 10, 12});
      data.SetProgressSkin(2);
      data.SpendItem({ItemResourceType::Heart, 1}, true);
      // With none left, a tap on Erase brings up the MoreBoosterPoup that LoseTheLevel waits for.
      data.DictBoosterData()[ItemResourceType::Erase].amount = 0;
    });
    LaunchInWindow();
    Visit("the splash", [this] { WaitForHome(); });
    LookRoundHome();
    LoseTheLevel();
    WinTheLevel();

    Conclude("every screen");
  }

  void PlayAsANewcomer() {
    LaunchInWindow();
    RunFloor();
    Visit("a first launch", [this] { WaitForLevel(1); });
    const int lastLevel =
        ProjectTemplate::BoosterInfoCollection::Instance().Collection()[ItemResourceType::Hint].UnlockLevel;
    // The unlocking level itself is not played: if Hint unlocked at level 5, levels 1 to 4 would
    // be won, and the booster then taken in level 5.
    for (int level = 1; level < lastLevel; ++level) {
      Visit("level " + std::to_string(level), [&] { PlayThrough(level); });
    }
    Visit("UnlockBooster", [this] { TakeBooster(); });
    RunFloor();
    Conclude("the first levels");
  }

  void WinEveryLevel() {
    // A quiet second, 60 steps, is then drawn as 6 frames instead of 60, which shortens the run.
    // No frame times are reported from this tour.
    stepsAFrame = 10;
    LaunchInWindow();
    double early = 0;
    for (int level = 1; level <= kLevels; ++level) {
      PlayThrough(level);
      // The frames are dropped, since they would pile up in the very process whose memory is
      // measured.
      TakeFrames();
      if (level == kEarlyLevel) early = ResidentMemory();
    }
    // The early figure stands in the floor's place, so the ratio is the growth: 220 MiB after 200
    // gives 1.1.
    std::cout << Reading{Measure::MemoryGrowth, ResidentMemory(), early};
    RunFloor();
    Conclude("every level");
  }

 private:
  void PlayThrough(int level) {
    WaitForLevel(level);
    Wait(1);
    if (Sees("UnlockBooster")) TakeBooster();
    WinLevel();
    const Query next = In("VictoryPopup", "Next"), refuse = In("VictoryPopup", "No, thanks");
    // Which of the two buttons comes up differs, so either one ends the wait. A refusal is tapped
    // away before Next.
    PassAdsUntil([&] { return Sees(next) || Sees(refuse); });
    if (Sees(refuse)) TapOn(refuse);
    TapOn(next);
    PassAdsUntil([this] { return !Sees("VictoryPopup"); });
  }

  void TakeBooster() {
    TapOn(Query::Text("Get it"));
    Wait(3);
  }

  void LookRoundHome() {
    Dwell(Measure::HomeFrame, "home", [this] { Step(kSteadyFrames); });
    Rest("home");
    OpenAndClose("SettingPopup", "CurrencyBar/Settings");
    OpenAndClose("RefillHeart", "CurrencyBar/Lives");
    OpenAndClose("RemoveAdsPopup", "Strip/RemoveAds");
    Open("the shop page", "Tabs/Shop");
    Visit("the shop, scrolled", [this] { ScrollDownAndUp(); });
    Open("the album", "Tabs/Album");
    Visit("the album, scrolled", [this] { ScrollDownAndUp(); });
    OpenAndClose("CollectionShowPopup", Query::Text("Sir Pounce"));
    Open("CollectChestStar", "Gift0", 4);
    Open("AddItemEffectPopup", In("CollectChestStar", "Continue"), 5);
    Open("the home page", "Tabs/Home");
  }

  void LoseTheLevel() {
    Visit("the fullest level", [this] {
      TapOn("Play");
      WaitForLevel(_level);
      Wait(1);
    });
    OpenAndClose("MoreBoosterPoup", "Boosters/Erase");
    Open("SettingPopup in a level", "TopBar/Settings");
    Visit("RevivePopup", [this] {
      Back();
      Wait(1);
      LoseHearts();
      Wait(1);
    });
    OpenAndClose("ShopPopup", In("RevivePopup", "CurrencyBar/Coins"));
    Open("AreYouSurePopup", In("RevivePopup", "Close"));
    Open("LosePopup", In("AreYouSurePopup", "Give up"), 2);
    Visit("a replay", [this] {
      TapOn(In("LosePopup", "Replay"));
      PassAdsUntil([this] { return !Sees("LosePopup"); });
      WaitForLevel(_level);
    });
  }

  // The last cat is the one that is dragged, so that all the others are on their seats.
  void WinTheLevel() {
    Visit("seating cats", [this] {
      while (WaitingCats().size() > 1) DropRight();
      Wait(3);
    });
    const Cat last = WaitingCats().at(0);
    // AimAt gives the point where the hand must let go for the card to land. Its offset from the
    // seat is carried over to the stage's center, so that the circle is drawn around there with
    // the same grip.
    const Vec2 seat = AimAt(last), middle = Get("Stage").Center() + seat - SeatOf(last);
    const auto circle = [&] {
      for (int frame = 0; frame < kSteadyFrames; ++frame) {
        // One turn takes 2π x 20, about 126 moves, so 300 moves make some 2.4 turns, 350 units
        // from the middle.
        Move(middle + 350.F * Vec2(std::sin(frame / 20.F), std::cos(frame / 20.F)));
      }
    };
    Visit("a card lifted", [&] { Lift(last); });
    const std::vector<Frame> drag = Dwell(Measure::DragFrame, "a card dragged", circle);
    // Dwell has just run the floor, so back() is the run that belongs to this drag.
    std::cout << Reading{Measure::OwnWork, MedianOf(drag, &Frame::ownMilliseconds), _floorFrames.back()};

    // Brings the card to a stop before Rest. These frames fall outside any Visit, so the next one,
    // the settling of the held card, takes them in.
    Slide(middle);
    Rest("a card held");

    Visit("the last drop", [&] {
      Slide(seat);
      Wait(0.2);
      Release();
      Wait(2.5);
    });
    Visit("VictoryPopup", [this] { WaitFor(In("VictoryPopup", "Open")); });
    Visit("the blind box", [this] {
      TapOn(In("VictoryPopup", "Open"));
      PassAdsUntil([this] { return Sees(In("VictoryPopup", "Continue")); });
      Wait(2.5);
    });
    Open("the victory's coins", In("VictoryPopup", "Continue"), 2);
    Rest("the victory screen");
    Visit("an ad", [this] {
      TapOn(In("VictoryPopup", "Double"));
      WaitFor(Query::Text("Reward earned!"));
      TapOn(In("FullScreenAd", "Close"));
      WaitFor("AddItemEffectPopup");
    });
    Dwell(Measure::VictoryFrame, "coins in flight", [this] { Wait(1.2); });
  }

  /// Notes the longest frame of what the player does there, and returns them all.
  std::vector<Frame> Visit(const std::string& place, const std::function<void()>& play) {
    play();
    // Takes everything since the last TakeFrames, including frames that ran between two visits.
    std::vector<Frame> frames = TakeFrames();
    double longest = 0;
    for (const Frame& frame : frames) {
      // Frames that begin and end under the curtain do not count. If all of them do, the longest
      // is 0.
      if (!frame.hasCurtain) longest = std::max(longest, frame.milliseconds);
    }
    _longest.emplace_back(place, longest);
    return frames;
  }

  /// The same for a median frame. The floor runs right beside it, on a machine that is as busy.
  std::vector<Frame> Dwell(Measure measure, const std::string& place, const std::function<void()>& play) {
    // The floor goes first and ends before play starts, so its last figure is fresh and the two do
    // not compete for the machine.
    RunFloor();
    std::vector<Frame> frames = Visit(place, play);
    std::cout << Reading{measure, MedianOf(frames, &Frame::milliseconds), _floorFrames.back()};
    return frames;
  }

  /// Counts allocations once all has settled. The end of each second, which saves the play time, is left out.
  void Rest(const std::string& place) {
    // The settling is a visit of its own, which empties the frame list. Only the three seconds
    // after it are counted.
    Visit(place + ", settling", [this] { Wait(1); });
    double allocations = 0;
    for (const Frame& frame : Visit(place + ", at rest", [this] { Wait(3); })) {
      if (!frame.endsSecond) allocations += static_cast<double>(frame.ownAllocations);
    }
    std::cout << Reading{Measure::Allocations, allocations, 0, place};
  }

  void Open(const std::string& place, const Query& button, double seconds = 1) {
    Visit(place, [&] {
      TapOn(button);
      Wait(seconds);
    });
  }

  // Opening and closing are one visit, so the slowest frame of either is noted under the popup's
  // name. The popup has to close on Back, or the wait for it to go cannot succeed.
  void OpenAndClose(const std::string& popup, const Query& button) {
    Visit(popup, [&] {
      TapOn(button);
      WaitFor(popup);
      Wait(1);
      Back();
      WaitUntilGone(popup);
    });
  }

  void ScrollDownAndUp() {
    // Forty notches one way and forty back, with two steps after each, leave the page about where
    // it began.
    for (const float notches : {-1.F, 1.F}) {
      for (int turn = 0; turn < 40; ++turn) {
        Wheel(options.size / 2.F, {0, notches});
        Step(2);
      }
    }
    Wait(1);
  }

  void PassAdsUntil(const std::function<bool()>& condition) {
    // This runs again and again until it returns true. An ad is closed only once its countdown is
    // gone, and the condition is not even asked while a close button is in sight. It must
    // therefore hold after the last ad, not during one.
    WaitUntil([&] {
      const std::optional<DumpNode> close = Find(In("FullScreenAd", "Close"));
      if (close && !Sees(In("FullScreenAd", "Countdown"))) Tap(close->Center());
      return !close && condition();
    });
  }

  void Conclude(const std::string& tour) const {
    // Empty after WinEveryLevel, which makes no visits. That tour then reports only its memory
    // here.
    for (const auto& [place, longest] : _longest) {
      std::cout << Reading{Measure::LongestFrame, longest, Median(_floorFrames), place};
    }
    std::cout << Reading{Measure::PeakMemory, PeakMemory(), _floorMemory, tour};
  }

  void RunFloor() {
    Process floor({Process::Built("bench-floor")});
    // A failed floor ends the whole tour, as its readings would have nothing to stand against.
    if (floor.ExitCode() != 0) throw std::runtime_error(floor.Errors());
    // The floor prints two numbers. From "4.2 95.0", 4.2 is added to the frame times, while 95.0
    // replaces the memory of the run before.
    std::istringstream(floor.Output()) >> _floorFrames.emplace_back() >> _floorMemory;
  }

  int _level = 0;
  // In the order of the visits, one entry for each, even where a place comes up twice.
  std::vector<std::pair<std::string, double>> _longest;
  std::vector<double> _floorFrames;
  double _floorMemory = 0;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  bench::Tour tour;
  const std::string_view name = argc > 1 ? argv[1] : "";
  if (name == "screens") {
    tour.OpenEveryScreen();
  } else if (name == "newcomer") {
    tour.PlayAsANewcomer();
  } else if (name == "levels") {
    tour.WinEveryLevel();
  } else {
    throw std::invalid_argument("Name a tour: screens, newcomer or levels");
  }
  // Exceptions that the game swallowed do not stop a tour, but they fail it at the end. The
  // readings are printed by then, yet the exit code of 1 makes the calling benchmark throw before
  // it reads them.
  if (Log::Faults() > 0) throw std::runtime_error("The game caught an exception on the way");
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
