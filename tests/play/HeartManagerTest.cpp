/*
 * Checks that lives return with time, both across a restart and within one tick of a running game,
 * and how a length of time is worded.
 */
#include "gameplay/flow/HeartManager.h"

#include "foundation/events/EventDispatcher.h"
#include "support/GameTest.h"

using namespace ZazeVazeSample;

namespace {

using HeartManagerTest = GameTest;

TEST_F(HeartManagerTest, LivesCatchUpOnTheTimeAway) {
  struct Case {
    double minutesAway;
    int lives;
  };
  // Two lives are left and the next is due in 5 minutes, then one every 10. So 4 minutes bring
  // none, 16 bring two (at 5 and 15) and 25 bring all three. A clock set back gives nothing, and a
  // very long absence stops at five.
  for (const auto [minutesAway, lives] : {Case{-600, 2}, Case{4, 2}, Case{16, 4}, Case{25, 5}, Case{1e7, 5}}) {
    WriteSaves(2, [](GameData& data) {
      data.SpendItem({ItemResourceType::Heart, 3}, true);
      data.SetTimeToAddHeart(DateTime::Now().AddSeconds(5 * 60));
    });
    Restart(minutesAway * 60);
    Wait(1.1);
    EXPECT_EQ(SavedLives(), lives) << minutesAway;
    const double hoursToNext = (DateTime(Saved<DateTimeAsTicks>(eData::TimeToAddHeart)) - DateTime::Now()).TotalHours();
    // With all lives back, the next one is put off by most of a day.
    EXPECT_EQ(hoursToNext > 23, lives == 5) << minutesAway;
  }
}

TEST_F(HeartManagerTest, OneTickPostsOnceForEachLifeAndOnceMore) {
  StartAtHome(2, [](GameData& data) { data.SpendItem({ItemResourceType::Heart, 3}, true); });
  int posts = 0;
  ZazeVaze::RegisterListener(ZazeVaze::EventID::UpdateHeart, Unowned([&posts] { ++posts; }));
  Device().clock.Shift(35 * 60);
  ASSERT_TRUE(StepUntil([&] { return posts > 0; }));
  // Three lives come back in one tick, plus the one closing post.
  EXPECT_EQ(posts, 4);
  EXPECT_EQ(SavedLives(), 5);
}

TEST(HeartTimeTest, IsToldInTheLargestWholeUnit) {
  for (const auto& [seconds, text] :
       {std::pair{59, "59s"}, {60, "1m"}, {3599, "59m"}, {3600, "1h"}, {86399, "23h"}, {86400, "1d"}}) {
    EXPECT_EQ(HeartManager::FormatTime(seconds), text);
  }
}

}  // namespace
