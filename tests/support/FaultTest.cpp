/*
 * Damages and restores the game's saves, and plays on by trial and error from whatever state that
 * leaves. The player asks the renderer what a tap would hit, and builds its lists of buttons and
 * cards from the answer. Each try at seating a cat lifts the first card in reach and drops it on
 * its own seat. When that fails, the search swipes the card bar or taps the least used button, and
 * tries again.
 */
#include "support/FaultTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/draw/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/Seat.h"
#include "gameplay/menu/CharacterItemUI.h"
#include "gameplay/menu/GameplayMenu.h"
#include "host/common/DiskFiles.h"
#include "player/GameConfig.h"

using namespace ProjectTemplate;
using namespace ZazeVazeSample;
namespace fs = std::filesystem;

namespace {

// Failed tries at seating a cat before the search gives up.
constexpr int kMostTries = 400;

bool TakesTaps(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsShown() && dynamic_cast<const PressHandler*>(component.get()) != nullptr;
  });
}

// Names of buttons that tend to lead back to a level; the search prefers them by one tap.
bool LeadsOn(const Node& button) {
  return std::ranges::count(std::array{"Play", "Next", "Close", "Retry"}, button.Name()) > 0;
}

bool IsLevelOpen() { return GameplayMenu::IsInstanceValid() && GameplayMenu::Instance()->Canplay(); }

}  // namespace

int FaultTest::Size(int share, int full) {
  // Any value but exactly "full" gives the share, as does an unset variable.
  const char* size = std::getenv("CUSHION_FAULTS");
  return size != nullptr && std::string_view(size) == "full" ? full : share;
}

int FaultTest::Seed() {
  const char* seed = std::getenv("CUSHION_SEED");
  // std::stoi throws on a value that does not begin with a number.
  return seed != nullptr ? std::stoi(seed) : 0;
}

FaultTest::Files FaultTest::SaveFiles() const {
  Files files;
  for (const auto& file : fs::directory_iterator(DataFolder())) {
    if (file.path().extension() == ZazeVaze::SaveFile::kExtension) files[file.path()] = ReadWholeFile(file.path());
  }
  return files;
}

// The game must have ended before its files are swapped. The clock goes back to its start too, so
// each restored case begins at the same time. The device-id file stays; everything else in the
// folder goes, subfolders included.
void FaultTest::Restore(const Files& files) {
  Quit();
  Device().files.Mend();
  Device().clock.Set(host::VirtualClock::kStart);
  for (const auto& file : fs::directory_iterator(DataFolder())) {
    if (file.path().filename() != "device-id") fs::remove_all(file);
  }
  for (const auto& [path, bytes] : files) Device().files.Write(path, bytes);
}

void FaultTest::WriteRichSaves(int level) {
  WriteSaves(level, [](GameData& data) {
    data.CollectItems({{ItemResourceType::Coin, 900}, {ItemResourceType::Hint, 4}}, "none", true);
    data.SetCatCollected({0, 1, 2, 3});
    data.SetListCollectedGift({0});
    data.SetMusic(false);
    data.SetProgressSkin(1);
    data.SetLevelPlayInfoData({.levelId = {.level = 1}, .playCount = 2, .victoryCount = 1});
    data.SetDictIAP([] {
      IAPDict purchases;
      purchases.Add("earlier", {"earlier", 1});
      return purchases;
    }());
    // These keys are written straight to the saves as true, by the start of their names, so a new
    // key with that prefix is covered without a change here.
    data.Data.ForEachKey([]<class T>(eData key, T&) {
      if (NameOf(key).starts_with("ftue")) ZazeVaze::SaveGameData::SaveData(key, true);
    });
  });
}

std::vector<Node*> FaultTest::Buttons() const {
  std::vector<Node*> nodes = Renderer::NodesInOrder();
  std::erase_if(nodes, [this](const Node* node) { return !TakesTaps(*node) || !IsWithinReach(*node); });
  return nodes;
}

// Without a gameplay menu there are no cards, and the list is empty.
std::vector<CharacterItemUI*> FaultTest::Cards() const {
  std::vector<CharacterItemUI*> cards;
  if (!GameplayMenu::IsInstanceValid()) return cards;
  for (const Ref<CharacterItemUI>& card : GameplayMenu::Instance()->ListCharacterItemUis()) {
    if (card->IsShown() && !card->Collected() && IsWithinReach(card->GetNode())) cards.push_back(card.Get());
  }
  return cards;
}

const Seat& FaultTest::SeatFor(const CharacterItemUI& card) {
  const LevelController& level = *LevelController::Instance();
  return *level.ListSeats().at(level.GetIndexOfCharacter(card.CharId()));
}

// The first short move goes up by a twentieth of the screen's height, 50 pixels on a screen 1000
// high, to lift the cat before it travels. The end point lies below the seat by the carry height,
// since a carried cat rides above the pointer. The press is still held on return, so the caller
// must release it.
void FaultTest::HoldOver(const CharacterItemUI& card, const Seat& seat) {
  const float height = Device().screen.size.y;
  const Vec2 from = ScreenPoint(card.GetNode());
  const Vec2 to = ScreenPoint(seat.GetNode().Position()) + Vec2(0, CharacterItemUI::kCarryHeight * height);
  Press(from);
  Move(from - Vec2(0, height / 20));
  Move(to);
  Step(8);
}

void FaultTest::SeatACatSomehow() {
  // Counted by path and not by node, so the count holds when a screen is built anew.
  std::map<std::string, int> taps;
  // An untried "Play" weighs -1 and goes before an untried other button at 0. After one tap it
  // weighs 0 as well, and the first in the list wins the tie.
  const auto weariness = [&](const Node* button) { return taps[button->Path()] - (LeadsOn(*button) ? 1 : 0); };
  for (int tries = 1; !TrySeatingACat(); ++tries) {
    if (tries == kMostTries) GiveUp("There is no way back to a level");
    // With no lives left, moves the clock on by the time that one heart takes.
    if (GameData::Instance()->CurrentHeart() == 0) Device().clock.Shift(GameConfig::Instance()->SecondsBetweenHearts());

    const std::vector<Node*> buttons = Buttons();
    // In an open level, tries 1 to 3 swipe one way, 5 to 7 the other, and every fourth taps a
    // button instead, in case something other than the bar is in the way.
    if (IsLevelOpen() && tries % 4 != 0) {
      SwipeCardBar(tries % 8 < 4 ? 1 : -1);
    } else if (!buttons.empty()) {
      const Node& button = **std::ranges::min_element(buttons, {}, weariness);
      ++taps[button.Path()];
      Tap(ScreenPoint(button));
    }
    Step(15, 1.0 / 15);
  }
}

void FaultTest::WinALevelSomehow() {
  do {
    SeatACatSomehow();
  } while (!GameManager::Instance()->IsGamePlayStatus(AnalyticID::GamePlayState::victory));
}

bool FaultTest::IsWithinReach(const Node& node) const {
  const Vec2 size = Device().screen.size, point = ScreenPoint(node);
  if (!Rect::Between({0, 0}, size).Contains(point)) return false;
  std::vector<Ref<Node>> hits;
  // The raycast counts y from the bottom: on a screen 1000 high, a point at y 100 is cast at 900.
  Renderer::Raycast({point.x, size.y - point.y}, hits);
  if (hits.empty() || InputShield::Covers(*hits.front())) return false;
  // The front hit may be a child, such as the label on a button, so the node counts as reached
  // when it is the hit or one of its parents.
  for (const Node* hit = hits.front().Get(); hit != nullptr; hit = hit->Parent()) {
    if (hit == &node) return true;
  }
  return false;
}

bool FaultTest::TrySeatingACat() {
  const std::vector<CharacterItemUI*> cards = Cards();
  if (cards.empty() || !IsLevelOpen()) return false;
  const Ref<CharacterItemUI> card = cards.front();
  HoldOver(*card, SeatFor(*card));
  Release();
  Step(6, 0.1);
  // The card may be gone after those frames, so the Ref is tested before it is read.
  return card && card->Collected();
}

// The sign of `way` gives the direction; the drag covers a quarter of the screen's width, 200
// pixels of 800.
void FaultTest::SwipeCardBar(float way) {
  const Vec2 middle = ScreenPoint(GameplayMenu::Instance()->_scroll->GetNode());
  Drag(middle, middle + Vec2(way * Device().screen.size.x / 4, 0), 4);
}
