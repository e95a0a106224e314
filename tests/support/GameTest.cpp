/*
 * Prepares saves through the running game and then plays by what the level files say. The seats'
 * order in a file ties the cats to the numbered seat nodes, while nodes named after cats tell
 * which are seated and where the cards are. Drops are built from lifting, sliding and releasing,
 * and the longer helpers repeat them. The level number is read from the title on the screen, so
 * the cat helpers need an open level.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Resources.h"
#include "player/GameConfig.h"
#include "player/items/BoosterInfoCollection.h"

using namespace ZazeVazeSample;

namespace {

constexpr std::string_view kTitleStart = "Level ";

std::string CardOf(const GameTest::Cat& cat) { return "Card " + cat.name; }

}  // namespace

void GameTest::WriteSaves(int level, const Saves& more) {
  Launch();
  GameData& data = *GameData::Instance();
  data.SetFirstOpen(true);
  data.SetCurrentLevel(level);
  data.CollectItem({ItemResourceType::Heart, GameConfig::Instance()->MaxHeart()}, true);
  data.SetTimeToAddHeart(DateTime::Now().AddSeconds(24 * 60 * 60));
  for (const ItemResourceType booster : {ItemResourceType::Hint, ItemResourceType::Erase}) {
    const int unlockLevel = ProjectTemplate::BoosterInfoCollection::Instance().Collection()[booster].UnlockLevel;
    // A booster that unlocks at level 5 is saved as unlocked for level 5 and above, and as locked
    // for level 4.
    data.DictBoosterData()[booster].unlocked = level >= unlockLevel;
  }
  if (more) more(data);
  // The flags were changed in place, so the dictionary still has to go through its setter. This
  // comes after `more`, so that changes made there go along.
  data.SetDictBoosterData(data.DictBoosterData());
  Quit();
}

void GameTest::StartAtHome(int level, const Saves& more) {
  WriteSaves(level, more);
  Launch();
  WaitForHome();
}

void GameTest::StartInLevel(int level, const Saves& more) {
  WriteSaves(level, [&](GameData& data) {
    // Undoes the setting that WriteSaves makes, and comes before `more`, which may still change
    // it.
    data.SetFirstOpen(false);
    if (more) more(data);
  });
  Launch();
  WaitForLevel(level);
}

void GameTest::WaitForHome() {
  WaitForScene("Home");
  WaitForCurtain();
}

void GameTest::WaitForLevel(int level) {
  // The whole text must match, so waiting for "Level 1" does not stop at "Level 12".
  WaitFor(Query::Text(std::string(kTitleStart) + std::to_string(level)).Under("GameplayMenu/TopBar"));
  WaitForCurtain();
}

void GameTest::WaitForCurtain() { WaitUntilGone("Curtain/Picture"); }

int GameTest::LevelNumber() const { return std::stoi(TextOf("GameplayMenu/TopBar/Title").substr(kTitleStart.size())); }

std::vector<GameTest::Cat> GameTest::Cats() const {
  std::vector<Cat> cats;
  for (const JsonView& seat : Resources::ReadJson("Level/Level " + std::to_string(LevelNumber()))["seats"].Items()) {
    // Decorations hold no cat of the puzzle. Leaving them out also sets the numbering that SeatOf
    // uses.
    if (seat["decoration"].Or(false)) continue;
    cats.push_back({seat["ID"].As<int>(), seat["name"].As<std::string>(), seat["given"].Or(false)});
  }
  return cats;
}

std::vector<GameTest::Cat> GameTest::WaitingCats() const {
  std::vector<Cat> cats = Cats();
  const Dump screen = Look();
  // A seated cat is known by its "Name ..." node. One look serves for all the cats.
  std::erase_if(cats, [&](const Cat& cat) { return !screen.FindAll("Name " + cat.name).empty(); });
  if (LevelNumber() == 1) std::ranges::sort(cats, {}, &Cat::id);
  return cats;
}

bool GameTest::IsSeated(const Cat& cat) const { return Sees("Name " + cat.name); }

Vec2 GameTest::SeatOf(const Cat& cat) const {
  const std::vector<Cat> cats = Cats();
  // Seats are numbered from 0 in the order of Cats(): the second cat sits at "Seat (1)".
  return Get("Seat (" + std::to_string(std::ranges::find(cats, cat.id, &Cat::id) - cats.begin()) + ")").Center();
}

// y grows downwards, so this is below the seat: on a screen 1000 high, a seat at y 400 is aimed at
// from y 500.
Vec2 GameTest::AimAt(const Cat& owner) const { return SeatOf(owner) + Vec2(0, Device().screen.size.y / 10); }

Vec2 GameTest::RevealCard(const Cat& cat) {
  const Rect bar = Get("Bar/Cards/Viewport").rect;  // The ends hold the arrows.
  for (int swipes = 0; swipes < 20; ++swipes) {
    const Vec2 card = Get(CardOf(cat)).Center();
    if (bar.Contains(card)) return card;
    // A card left of the bar needs a swipe to the right, and any other a swipe to the left. The
    // swipe runs from one side of the middle to the other, so in a bar 600 wide the pointer
    // travels 400 pixels.
    const Vec2 way(card.x < bar.x ? bar.width / 3 : -bar.width / 3, 0);
    Carry(bar.Center() - way, bar.Center() + way);
    Wait(0.5);
  }
  throw std::runtime_error("The bar does not scroll to " + cat.name);
}

void GameTest::Lift(const Cat& cat) {
  const Vec2 card = RevealCard(cat);
  Press(card);
  Slide(card - Vec2(0, Device().screen.size.y / 20), 3);
}

void GameTest::Drop(const Cat& cat, const Cat& owner) {
  Lift(cat);
  Slide(AimAt(owner));
  Wait(0.2);
  Release();
}

void GameTest::DropRight() {
  const Cat cat = WaitingCats().at(0);
  Drop(cat, cat);
  WaitUntilGone(CardOf(cat), 2);
}

void GameTest::DropWrong() {
  const std::vector<Cat> cats = WaitingCats();
  // Needs two waiting cats; with fewer, at() throws.
  Drop(cats.at(0), cats.at(1));
  Wait(1.3);
}

void GameTest::WinLevel() {
  // The count is taken once, and each right drop lowers it by one: with five cats waiting, four
  // are seated here. The last is dropped without a wait for its card.
  for (std::size_t left = WaitingCats().size(); left > 1; --left) DropRight();
  const Cat last = WaitingCats().at(0);
  Drop(last, last);
}

void GameTest::LoseHearts() {
  DropWrong();
  DropWrong();
}

void GameTest::WatchAd() {
  // Closing comes only after the reward has been announced.
  WaitFor(Query("Earned").Under("FullScreenAd"));
  TapOn(Query("Close").Under("FullScreenAd"));
}

void GameTest::Buy(const std::string& product) {
  const Query buy = Query("Buy").Under(product);
  const Vec2 screen = Device().screen.size;
  WaitUntil([&] {
    // Scrolls until the button is above the lowest fifth of the screen: above y 800 of 1000.
    if (Get(buy).Center().y < screen.y * 0.8F) return true;
    Wheel(screen / 2.0F, {0, -2});
    Wait(0.1);
    return false;
  });
  TapOn(buy);
  TapOn(Query("Buy").Under("PurchaseSheet"));
  WaitUntilGone("PurchaseSheet");
  Wait(1);
}

int GameTest::SavedBoosters(ItemResourceType booster) {
  return Saved<BoosterDict>(eData::DictBoosterData)[booster].amount;
}

std::vector<std::string> GameTest::Events(const std::string& name) const {
  // This compares raw text, so the two fields must stand side by side in this order. The closing
  // quote keeps a longer event name with the same start out.
  return Analytics(R"("service":"firebase","event":")" + name + '"');
}
