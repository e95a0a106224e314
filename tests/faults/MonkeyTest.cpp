/*
 * Plays the game with seeded random input from several starting saves and checks, after each
 * action, that its state still makes sense. Run makes one Visit per seed; a visit rolls a mood,
 * prepares a save, launches, and then loops over an action, a pause and the checks, which grow
 * more thorough every 25th and 100th time. The habits draw from the same dice, so the order of the
 * rolls is part of what a seed reproduces. A failure ends the loops early, under a trace that
 * names the seed and the action.
 */
#include <fmt/core.h>

#include <iostream>
#include <random>
#include <set>

#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "foundation/text/AbbrevationUtility.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"
#include "gameplay/menu/CharacterItemUI.h"
#include "host/standins/StandIns.h"
#include "player/GameConfig.h"
#include "presentation/canvas/CanvasManager.h"
#include "presentation/items/TextData.h"
#include "screens/boosters/ItemBooster.h"
#include "screens/home/HeartUI.h"
#include "support/FaultTest.h"

using namespace ProjectTemplate;
using namespace ZazeVaze;
using namespace ZazeVazeSample;

namespace {

/// Where a monkey is let loose.
struct Stage {
  const char* name;
  // Enter uses coins, lives and catsInAlbum only above level 1; a stage at level 1 gets no written
  // save.
  int level, coins, lives, catsInAlbum;
  Vec2 screen{1080, 2340};
  // A lambda without captures converts to a plain function pointer, which keeps Stage fit for a
  // constexpr array.
  void (*more)(GameData&) = [](GameData&) {};
};

/// Values that load without complaint, though no play could have led to them.
void Forge(GameData& data) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Even ids become negative and odd ones come close to the largest int: 2 is stored as -2, and 3
  // as INT_MAX - 3.
  for (int id = 1; id <= 30; ++id) data.CatCollected().push_back(id % 2 == 0 ? -id : kMost - id);
  data.SetCatCollected(data.CatCollected());
  data.SetListCollectedGift({-1, 3, kMost});
  data.SetProgressSkin(2.5F);
  data.CollectItems({{ItemResourceType::Hint, kMost}, {ItemResourceType::UnlimitedHeart, kMost}}, "none", true);
}

constexpr int kActionsInAVisit = 500;

// Fields left out keep their defaults. Tycoon starts ten coins below the largest int, so that even
// a small reward reaches the end of the range.
constexpr Stage kStages[] = {
    {"Newcomer", 1},
    {"Penniless", 4, 0, 1, 0, {1536, 2048}},
    {"Regular", 9, 800, 2, 8},
    {"Collector", 47, 60'000, 3, 29, {1080, 2520}},
    {"Tycoon", 98, std::numeric_limits<int>::max() - 10, 0, 21, {540, 960}},
    {"Forger", 20, 1000, 5, 2, {1080, 1920}, Forge},
};

// A value of n means one chance in n, so 1 means every time.
struct Mood {
  int missesOneIn = 1, pausesOneIn = 1;
  bool canPay = false;
};

/// Taps, drags and interferes at random, but mostly where it has an effect, and so gets deep into the game.
class Monkey : public FaultTest {
 protected:
  /// Each visit starts from the stage anew, in another mood: one long one would soon be rich, and free of ads.
  void Run(const Stage& stage, int visits) {
    // The seed in a trace is the visit's own, with its index already added, not the seed of the
    // whole run.
    for (int visit = 0; visit < visits && !HasFailure(); ++visit) Visit(stage, Seed() + visit);
    std::cout << fmt::format("{} actions on {} different buttons, with {} levels passed and {} restarts\n",
                             visits * kActionsInAVisit, _tapped.size(), _levelsPassed, _restarts);
  }

 private:
  // The standard's distributions differ between libraries, and a seed must mean the same everywhere.
  int Roll(std::size_t sides) { return static_cast<int>(_dice() % sides); }
  // Needs at least one case. With exactly one it is true every time, but still uses up a roll.
  bool OneIn(int cases) { return Roll(cases) == 0; }
  // Roll(1100) - 50 spans -50 to 1049 thousandths of the screen, so some points lie just outside
  // it. Braces evaluate the two rolls from left to right, which keeps them repeatable.
  Vec2 Anywhere() { return Device().screen.size * Vec2{Roll(1100) - 50, Roll(1100) - 50} / 1000.0F; }

  void Visit(const Stage& stage, int seed) {
    // Mixing in the level gives stages different dice under the same seed: seed 7 at level 47
    // becomes 7047.
    _dice.seed(1000 * seed + stage.level);
    // Misses come one in 2, 6 or 10, pauses one in 1 to 4. This must precede Enter, which picks
    // the store's mode from the mood.
    _mood = {.missesOneIn = 2 + 4 * Roll(3), .pausesOneIn = 1 + Roll(4), .canPay = OneIn(3)};
    Enter(stage);
    for (int action = 1; action <= kActionsInAVisit && !HasFailure(); ++action) {
      SCOPED_TRACE(fmt::format("CUSHION_SEED={}, action {}", seed, action));
      Act();
      Pause();
      CheckBalances();
      // These two checks also change the game: the first lets go of the pointer and runs on for
      // six seconds, the second restores network and focus. Every hundredth action has both, in
      // this order.
      if (action % 25 == 0) CheckAtRest();
      if (action % 100 == 0) CheckTheWayBack();
    }
    // CheckBalances has moved _level along with the game, so the difference is what this visit
    // gained.
    _levelsPassed += _level - stage.level;
  }

  void Enter(const Stage& stage) {
    Restore({});
    Device().SetOnline(true);
    // Assigning a whole new value also drops whatever UpsetServices set during the last visit.
    options.services = {.store = _mood.canPay ? host::StoreMode::ok : host::StoreMode::decline};
    _level = stage.level;
    Device().screen.size = stage.screen;
    if (stage.level > 1) {
      WriteSaves(stage.level, [&](GameData& data) {
        data.CollectItem({ItemResourceType::Coin, stage.coins}, true);
        // Lives are reached by spending the surplus: with 5 hearts and a stage of 3 lives, 2 are
        // spent.
        data.SpendItem({ItemResourceType::Heart, data.CurrentHeart() - stage.lives}, true);
        for (int cat = 0; cat < stage.catsInAlbum; ++cat) data.CatCollected().push_back(cat);
        data.SetCatCollected(data.CatCollected());
        stage.more(data);
      });
    }
    options.services.remoteConfig = {{"start_show_inter", "2"}};
    Launch();
  }

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    // In a thousand actions.
    constexpr Habit kHabits[] = {
        {340, &Monkey::PlayCard},   {300, &Monkey::TapButton},    {70, &Monkey::TapTwice}, {70, &Monkey::DragAnywhere},
        {50, &Monkey::GoBack},      {40, &Monkey::TapAnywhere},   {30, &Monkey::Watch},    {20, &Monkey::TurnWheel},
        {20, &Monkey::ChangeFocus}, {20, &Monkey::UpsetServices}, {20, &Monkey::Glance},   {10, &Monkey::ChangeNetwork},
        {5, &Monkey::ChangeClock},  {5, &Monkey::StartAgain},
    };
    // The weights add up to 1000, so each roll finds a habit. A roll of 345 leaves 5 after
    // PlayCard and turns negative at TapButton. With a smaller sum some rolls would do nothing;
    // with a larger one the last habits would become rarer or unreachable.
    int roll = Roll(1000);
    for (const Habit& habit : kHabits) {
      roll -= habit.weight;
      if (roll < 0) return (this->*habit.act)();
    }
  }

  /// Often not at all, since faults hide in what happens at once; and now and then in frames that stutter.
  void Pause() {
    if (!OneIn(_mood.pausesOneIn)) return;
    const double seconds = OneIn(2) ? kFrameSeconds : 0.1;
    Step(1 + Roll(12), seconds);
    // One pause in fifty ends with a single frame three seconds long.
    if (OneIn(50)) Step(1, 3);
  }

  // UBSan mistakes a call through a pointer to a second base's member for a fault, so the habits are all its own.
  void GoBack() { Back(); }
  void Glance() { Draw(); }

  /// Long enough for an ad to pay, or a box to fall.
  void Watch() { Step(40, 0.1); }

  // The path is recorded here, so buttons from which a drag starts count as tapped too. The check
  // for an empty list also keeps Roll from dividing by zero.
  Vec2 SomeButton() {
    const std::vector<Node*> buttons = Buttons();
    if (buttons.empty()) return Anywhere();
    const Node& button = *buttons[Roll(buttons.size())];
    _tapped.insert(button.Path());
    return ScreenPoint(button);
  }

  void TapButton() { Tap(SomeButton()); }

  void TapTwice() {
    // Both points are fixed before the first tap, so the second may hit a place whose button has
    // moved or gone since.
    const Vec2 first = SomeButton(), second = OneIn(2) ? first : SomeButton();
    Tap(first);
    Step(Roll(10));
    Tap(second);
  }

  void TapAnywhere() { Tap(LevelController::IsInstanceValid() ? ScreenPoint(SomeSeat().GetNode()) : Anywhere()); }

  // Needs a living LevelController with seats. TapAnywhere asks for the controller first; PlayCard
  // relies on there being cards.
  const Seat& SomeSeat() {
    const auto& seats = LevelController::Instance()->ListSeats();
    return *seats[Roll(seats.size())];
  }

  void PlayCard() {
    if (Cards().empty()) return TapButton();
    for (int drops = 1 + Roll(3); drops > 0; --drops) {
      // Fetched anew for each drop, since the one before may have changed which cards there are.
      const std::vector<CharacterItemUI*> cards = Cards();
      if (cards.empty()) return;
      const CharacterItemUI& card = *cards[Roll(cards.size())];
      // The random seat can happen to be the right one, so real misses are a little rarer than the
      // mood says.
      HoldOver(card, OneIn(_mood.missesOneIn) ? SomeSeat() : SeatFor(card));
      LetGoMostly();
    }
  }

  void DragAnywhere() {
    Press(OneIn(2) ? SomeButton() : Anywhere());
    const Vec2 to = Anywhere();
    Slide(to, 1 + Roll(8));
    LetGoMostly();
  }

  /// Otherwise the next action comes in the middle of this one.
  void LetGoMostly() {
    if (!OneIn(8)) Release();
  }

  void TurnWheel() {
    // Rolled in a statement of its own, because the order in which a call's arguments are
    // evaluated is not fixed, and a seed would then depend on the compiler.
    const Vec2 notches{0, Roll(21) - 10};
    Wheel(Anywhere(), notches);
  }

  void ChangeFocus() { OneIn(3) ? SetPaused(OneIn(2)) : SetFocus(OneIn(2)); }

  void ChangeNetwork() { Device().SetOnline(!OneIn(3)); }

  void UpsetServices() {
    // Gives 0 half of the time, and 1 or 2 a quarter each. A mood that cannot pay never gets store
    // mode 0.
    const auto mode = [this] { return OneIn(2) ? 0 : 1 + Roll(2); };
    host::ServicesFile& services = options.services;
    services.ads = static_cast<host::AdsMode>(mode());
    services.store = static_cast<host::StoreMode>(_mood.canPay ? mode() : 1 + Roll(2));
    services.firebase = static_cast<host::FirebaseMode>(mode());
    // No values at all, well-formed ones, and ones that are not the number or JSON their
    // neighbours hold.
    const platform::TextPairs remoteValues[] = {
        {},
        {{"start_show_inter", "1"}, {"ApiInfor", R"({"InterstitialInterval":0,"AppOpenAfterAds":true})"}},
        {{"start_show_inter", "soon"}, {"ApiInfor", "[["}, {"StoreConfig", R"({"ListVersion":["9.9"]})"}},
    };
    services.remoteConfig = remoteValues[Roll(std::size(remoteValues))];
    StandIns().settings = services;
  }

  // Moves the clock by anything from an hour back to just under three hours ahead.
  void ChangeClock() { Device().clock.Shift(Roll(4 * 3600) - 3600); }

  void StartAgain() {
    ++_restarts;
    Restart(OneIn(2) ? 0 : Roll(3600));
    Step(Roll(80), 0.1);
  }

  // Holds only what must be true at any moment, even in the middle of a drag. What agrees only
  // once things have settled belongs in CheckAtRest.
  void CheckBalances() {
    const GameData& data = *GameData::Instance();
    EXPECT_EQ(Log::Faults(), 0);
    EXPECT_GE(data.Coin(), 0);
    EXPECT_GE(data.CurrentHeart(), 0);
    EXPECT_LE(data.CurrentHeart(), GameConfig::Instance()->MaxHeart());
    for (const auto& [kind, booster] : data.DictBoosterData()) EXPECT_GE(booster.amount, 0) << NameOf(kind);
    for (const Label* counter : CoinCounters()) EXPECT_FALSE(counter->Text().starts_with('-'));
    EXPECT_GE(data.CurrentLevel(), _level);
    // Raising the floor each time catches a fall below any level seen before, not just below the
    // starting one.
    _level = data.CurrentLevel();
  }

  void CheckAtRest() {
    Release();
    Step(60, 0.1);
    // While game time stands still, the wait above may have settled nothing, so there is nothing
    // to compare.
    if (Time::Scale() == 0 || !CanvasManager::IsInstanceValid()) return;

    std::set<std::string> screens;
    for (const Ref<BaseUI>& screen : Scenes::FindAll<BaseUI>()) {
      const std::string path = screen->GetNode().Path();
      // insert reports false for a path already in the set. Hidden screens never get that far, so
      // they may share a path with a shown one.
      EXPECT_TRUE(!screen->IsShown() || screens.insert(path).second) << path << " is open twice";
    }
    for (const Ref<CharacterItemUI>& card : Scenes::FindAll<CharacterItemUI>()) {
      EXPECT_EQ(card->_pivotIcon->Parent(), card->_parentIconChar.Get()) << card->NameString() << " hangs in the air";
      EXPECT_EQ(card->Collected(), SeatFor(*card).Collected()) << card->NameString();
    }
    // An open chest keeps its coins back until it is closed.
    if (!CanvasManager::Instance()->IsShowing(eUIName::CollectChestStar)) CheckCounters();
  }

  // Compares the game's memory and its visible labels with what was saved, so a change that was
  // shown but not stored fails.
  static void CheckCounters() {
    EXPECT_EQ(GameData::Instance()->CoinFake, SavedCoins());
    EXPECT_EQ(GameData::Instance()->CurrentLevel(), SavedLevel());
    for (const Label* counter : CoinCounters()) {
      ExpectShows(*counter, Assistants::Helper::AbbrevationUtility::AbbreviateNumber(SavedCoins()));
    }
    for (const Ref<HeartUI>& counter : Scenes::FindAll<HeartUI>()) {
      ExpectShows(*counter->_heartCountTxt, std::to_string(SavedLives()));
    }
    auto boosters = Saved<BoosterDict>(eData::DictBoosterData);
    for (const Ref<ItemBooster>& button : Scenes::FindAll<ItemBooster>()) {
      // A booster missing from the save counts as a default BoosterData.
      const BoosterData* saved = boosters.TryGetValue(button->BoosterType);
      ExpectShows(*button->_boosterCountTxt, std::to_string((saved ? *saved : BoosterData()).amount));
    }
  }

  static std::vector<const Label*> CoinCounters() {
    std::vector<const Label*> labels;
    for (const Ref<TextData>& counter : Scenes::FindAll<TextData>()) {
      if (counter->textType == TextType::Coin && counter->IsShown()) labels.push_back(counter->txtOut.Get());
    }
    return labels;
  }

  static void ExpectShows(const Label& counter, const std::string& text) {
    // A hidden label may hold old text, so it is not compared.
    if (!counter.IsShown()) return;
    EXPECT_EQ(counter.Text(), text) << counter.GetNode().Path();
  }

  /// The services stay as they are: only the network is a thing that a player can mend.
  void CheckTheWayBack() {
    Device().SetOnline(true);
    SetPaused(false);
    SetFocus(true);
    SeatACatSomehow();
    // A pause that outlived the screen which caused it would show here as a scale other than 1.
    EXPECT_EQ(Time::Scale(), 1);
  }

  std::mt19937 _dice;
  Mood _mood;
  std::set<std::string> _tapped;
  int _level = 0, _levelsPassed = 0, _restarts = 0;
};

// Index 2 is Regular; reordering kStages changes what this test plays.
TEST_F(Monkey, BreaksNothingInAShortVisit) { Run(kStages[2], 2); }

class LongMonkey : public Monkey, public testing::WithParamInterface<Stage> {};

TEST_P(LongMonkey, BreaksNothing) { Run(GetParam(), Size(4, 40)); }

// GoogleTest builds test names from these, so each stage's name must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(, LongMonkey, testing::ValuesIn(kStages), [](const auto& info) { return info.param.name; });

}  // namespace
