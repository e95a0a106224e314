#include <cmath>

#include "support/Allocations.h"
#include "support/GameTest.h"

namespace {

constexpr int kCrowdedLevel = 100;

/// Every frame is drawn, as in a window of 540 x 1170. Under a sanitizer, allocations cannot be counted.
class LongSmoothness : public GameTest {
 protected:
  LongSmoothness() {
    drawEveryFrame = true;
    Device().screen.density = 0.5F;
  }

  /// Over three seconds, in which `each` makes the frames. The end of a second, which saves the play time, is left out.
  std::int64_t Allocations(const std::function<void()>& each) {
    std::int64_t count = 0;
    for (int frame = 0; frame < 180; ++frame) {
      const int playTime = PlayTime();
      const std::int64_t before = AllocationsSoFar();
      each();
      if (PlayTime() == playTime) count += AllocationsSoFar() - before;
    }
    return count;
  }

  std::int64_t AllocationsAtRest() {
    Wait(6);
    return Allocations([this] { Step(); });
  }

 private:
  static int PlayTime() { return ZazeVazeSample::GameData::Instance()->PlayTime(); }
};

TEST_F(LongSmoothness, AFrameInWhichNothingStartsOrEndsAllocatesNothing) {
  StartAtHome(kCrowdedLevel);
  EXPECT_EQ(AllocationsAtRest(), 0) << "at home";

  TapOn("Play");
  WaitForLevel(kCrowdedLevel);
  DropRight();
  Lift(WaitingCats().at(0));
  // Over the clues, where no seat can begin a preview.
  const Vec2 middle(options.size.x / 2, options.size.y * 0.7F);
  Slide(middle);
  AllocationsAtRest();
  float turn = 0;
  const auto circle = [&] {
    turn += 0.1F;
    Move(middle + 100.F * Vec2(std::sin(turn), std::cos(turn)));
  };
  EXPECT_EQ(Allocations(circle), 0) << "with a card dragged";
  Release();
  Wait(1);

  WinLevel();
  WaitFor("VictoryPopup");
  EXPECT_EQ(AllocationsAtRest(), 0) << "on the victory screen";
}

TEST_F(LongSmoothness, ALevelAndItsPopupsNeedNoNewTextureOnceTheCurtainHasGone) {
  StartInLevel(kCrowdedLevel);
  const platform::TextureId newest = Device().screen.Textures().rbegin()->first;
  WinLevel();
  WaitFor("VictoryPopup");
  Wait(3);
  EXPECT_EQ(Device().screen.Textures().rbegin()->first, newest);
}

}  // namespace
