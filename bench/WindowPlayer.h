#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "support/GameTest.h"

namespace bench {

/// The tests' player at the real thing: a window, a sound mixer and flushed saves. Frames follow each other as fast as
/// they can, each worth a sixtieth of a second to the game, and each is timed.
class WindowPlayer : public GameTest {
 public:
  struct Frame {
    double milliseconds = 0;
    /// Without what SDL and the graphics driver make of the draw list.
    double ownMilliseconds = 0;
    std::int64_t ownAllocations = 0;
    bool hasCurtain = false;
    bool endsSecond = false;
  };

  /// While nothing is pressed or released, up to this many of the player's steps make one longer frame.
  int stepsAFrame = 1;

  WindowPlayer();
  ~WindowPlayer() override;

  /// Opens the window and launches the game in it, on the saves that were written before.
  void LaunchInWindow();
  /// The frames since the last call.
  std::vector<Frame> TakeFrames() { return std::exchange(_frames, {}); }

 private:
  class Desktop;

  host::Device& Hardware() override;
  void RunFrame(app::Runtime& runtime, double seconds) override;
  void TestBody() override {}

  std::unique_ptr<Desktop> _desktop;
  std::vector<Frame> _frames;
  int _stepsSaved = 0;
};

}  // namespace bench
