#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Driver.h"
#include "support/LogWatch.h"

/// The whole game in a player's hands: a test looks at the screen and touches it, and nothing else. Set up `options`,
/// `Device()` and the data folder, then `Launch()`. Points are pixels from the top left.
///
/// What cannot be found, or does not come, ends the test with a list of the texts that were on the screen. So does, at
/// its end, any caught exception that it did not expect.
class PlayTest : public testing::Test, public Driver, public LogWatch {
 public:
  PlayTest();
  ~PlayTest() override;

  /// Quits and launches again on the same data, after that much time away; a negative time sets the clock back.
  void Restart(double secondsAway = 0);

  std::string Scene() const;
  /// Of several matches, the one in front; those on the screen go before those that are not.
  std::optional<DumpNode> Find(const Query& query) const;
  std::vector<DumpNode> FindAll(const Query& query) const { return Look().FindAll(query); }
  bool Sees(const Query& query) const { return Find(query).has_value(); }
  DumpNode Get(const Query& query) const;
  /// The text of the node, or of the first label under it.
  std::string TextOf(const Query& query) const;

  /// Waits until the node is on the screen and has stopped travelling, and taps its middle.
  void TapOn(const Query& query);
  /// Presses, slides, rests a moment and releases, as one who takes aim does.
  void Carry(Vec2 from, Vec2 to);

  void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  DumpNode WaitFor(const Query& query, double seconds = 30);
  void WaitUntilGone(const Query& query, double seconds = 30);
  void WaitForScene(const std::string& scene, double seconds = 30);

  /// The lines of analytics.jsonl that hold the text, such as R"("event":"level_end")".
  std::vector<std::string> Analytics(std::string_view holding = "") const;

 protected:
  void TearDown() override;
  [[noreturn]] void GiveUp(const std::string& problem) const;

 private:
  bool IsOnScreen(const DumpNode& node) const;
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds);
};
