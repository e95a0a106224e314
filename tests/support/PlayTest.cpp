/*
 * Finds nodes in fresh dumps of the screen, waits for them by running frames, and touches them at
 * their middles. The waits all go through one loop, which looks, steps a few frames and looks
 * again, until the condition holds or the time is up. Failures end in one exception that carries
 * the texts on the screen. Ending a test quits the game first and then checks the log, so that
 * faults raised while quitting count too.
 */
#include "support/PlayTest.h"

#include <glm/geometric.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace {

/// Art is rasterised this small: nobody looks at it, and it would be most of a test's time.
constexpr float kDensity = 0.25F;
/// A look at the whole screen costs many frames' work.
constexpr int kFramesBetweenLooks = 6;
/// A button that pulses or bobs moves fewer pixels than this between two looks.
constexpr float kStillness = 12;

}  // namespace

// The Driver base is built before LogWatch, so the device exists when its log is handed over.
PlayTest::PlayTest() : LogWatch(Device().system) { Device().screen.density = kDensity; }

PlayTest::~PlayTest() { PlayTest::TearDown(); }

void PlayTest::Restart(double secondsAway) {
  Quit();
  // The clock moves while the game is not running, so the next launch meets the whole absence at
  // once.
  Device().clock.Shift(secondsAway);
  Launch();
}

std::string PlayTest::Scene() const { return Scenes::Active().Name(); }

std::optional<DumpNode> PlayTest::Find(const Query& query) const {
  std::optional<DumpNode> best;
  for (DumpNode& match : FindAll(query)) {
    // Nodes come in drawing order, so a later match replaces an earlier one, unless that would
    // swap a node on the screen for one off it. Of on, off, on the third wins; of on, off the
    // first.
    if (!best || IsOnScreen(match) || !IsOnScreen(*best)) best = std::move(match);
  }
  return best;
}

DumpNode PlayTest::Get(const Query& query) const {
  if (auto found = Find(query)) return std::move(*found);
  GiveUp("Found no sign of " + query.Describe());
}

std::string PlayTest::TextOf(const Query& query) const {
  const DumpNode node = Get(query);
  if (node.text) return *node.text;
  // Searching under the node's whole path keeps to its own descendants, or those of a node with
  // the same path.
  const std::vector<DumpNode> labels = FindAll(Query::Component("Label").Under(node.path));
  if (labels.empty()) GiveUp(node.path + " has no text");
  return labels.front().text.value();
}

void PlayTest::TapOn(const Query& query) {
  std::optional<DumpNode> seen;
  const auto isWithinReach = [&] {
    // Keeps the last look and stores the new one. The first look has nothing to compare with, so a
    // tap takes at least two looks.
    const std::optional<DumpNode> before = std::exchange(seen, Find(query));
    // A button that is about to spring up stands still too, but has no size yet.
    if (seen && seen->Has("Button") && seen->rect.width < 1) return false;
    return before && seen && IsOnScreen(*seen) && glm::distance(before->Center(), seen->Center()) < kStillness;
  };
  Await(query.Describe() + " to stand on the screen", isWithinReach, 30);
  // Taps where the last look saw the node; no frame has passed since.
  Tap(seen->Center());
}

void PlayTest::Carry(Vec2 from, Vec2 to) {
  Press(from);
  Slide(to, 20);
  Wait(0.2);
  Release();
}

void PlayTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  Await("a condition", condition, seconds);
}

DumpNode PlayTest::WaitFor(const Query& query, double seconds) {
  const auto isThere = [&] { return Sees(query); };
  Await(query.Describe(), isThere, seconds);
  // No frame runs between the last look and this one, so the node is still there.
  return Get(query);
}

void PlayTest::WaitUntilGone(const Query& query, double seconds) {
  const auto isGone = [&] { return !Sees(query); };
  Await(query.Describe() + " to go", isGone, seconds);
}

void PlayTest::WaitForScene(const std::string& scene, double seconds) {
  const auto isLoaded = [&] { return Scene() == scene; };
  Await("the scene " + scene, isLoaded, seconds);
}

std::vector<std::string> PlayTest::Analytics(std::string_view holding) const {
  std::vector<std::string> lines;
  std::istringstream file(ReadWholeFile(DataFolder() + "/analytics.jsonl"));
  for (std::string line; std::getline(file, line);) {
    if (line.find(holding) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

void PlayTest::TearDown() {
  Quit();
  CheckFaults();
}

// The middle decides: a node that shows only an edge counts as off the screen, since a tap on its
// middle would miss.
bool PlayTest::IsOnScreen(const DumpNode& node) const {
  return Rect::Between({0, 0}, Device().screen.size).Contains(node.Center());
}

void PlayTest::Await(const std::string& what, const std::function<bool()>& condition, double seconds) {
  // The condition is tested before any frame runs, so one that already holds costs no time. The
  // limit counts the game's time and not the computer's: were a frame a sixtieth of a second,
  // looks would be a tenth apart, and 30 seconds would allow about 300 of them.
  for (double waited = 0; !condition(); waited += kFramesBetweenLooks * kFrameSeconds) {
    if (waited >= seconds) GiveUp("Waited in vain for " + what);
    Step(kFramesBetweenLooks);
  }
}

void PlayTest::GiveUp(const std::string& problem) const {
  std::string report = problem + ". The scene " + Scene() + " says:";
  for (const DumpNode& node : Look().nodes) {
    if (node.text && IsOnScreen(node)) report += "\n  " + node.path + ": " + *node.text;
  }
  throw std::runtime_error(report);
}
