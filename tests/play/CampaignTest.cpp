#include <gmock/gmock.h>

#include "support/GameTest.h"

using namespace ZazeVazeSample;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr int kLevels = 100;
constexpr int kAlbumCats = 30;
constexpr float kClueLineHeight = 53;

Query OnVictory(const char* path) { return Query(path).Under("VictoryPopup"); }

/// A player who takes all that the game offers between two levels.
class LongCampaign : public GameTest {
 protected:
  void TakeNewBooster() {
    Wait(1.2);
    if (!Sees("UnlockBooster")) return;
    TapOn(Query::Text("Get it"));
    WaitUntilGone("UnlockBooster");
    ++_boostersTaken;
  }

  /// The level check measures clues by itself, so this holds it to the list as the game lays it out.
  void ExpectCluesOfAtMostTwoLines() const {
    const std::vector<DumpNode> clues = FindAll(Query("Text").Under("Clues/Viewport"));
    EXPECT_THAT(clues, Not(IsEmpty()));
    for (const DumpNode& clue : clues) EXPECT_LT(clue.rect.height, 2.5F * kClueLineHeight) << *clue.text;
  }

  void OpenBlindBox() {
    TapOn(OnVictory("Open"));
    WaitFor(Query::Text("Reward earned!"));
    TapOn("FullScreenAd/Close");
    TapOn(OnVictory("Continue"));
  }

  void LeaveVictory() {
    WaitFor("VictoryPopup");
    Wait(6);  // A box drops only once the bar has filled.
    if (Sees(OnVictory("GiftBox"))) OpenBlindBox();
    TapOn(OnVictory("Next"));
    WaitUntil([&] { return Sees("FullScreenAd") || !Sees("VictoryPopup"); });
    if (!Sees("FullScreenAd")) return;
    TapOn("FullScreenAd/Close");
    WaitUntilGone("VictoryPopup");
    ++_interstitials;
  }

  int _boostersTaken = 0;
  int _interstitials = 0;
};

TEST_F(LongCampaign, EveryLevelIsWonInTurnFromAFirstLaunchAndNoHeartIsLost) {
  Launch();
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    WaitForLevel(level);
    TakeNewBooster();
    ExpectCluesOfAtMostTwoLines();
    WinLevel();
    LeaveVictory();
    // The file keeps only its latest lines, so each is read while it is fresh.
    ASSERT_THAT(Events("level_end"), Not(IsEmpty()));
    ASSERT_THAT(Events("level_end").back(), AllOf(HasSubstr(R"("level":)" + std::to_string(level) + ","),
                                                  HasSubstr(R"("success":"true")"), Not(HasSubstr("_false"))));
  }

  EXPECT_EQ(_boostersTaken, 2);
  EXPECT_GT(_interstitials, 0);
  EXPECT_THAT(Saved<std::vector<int>>(eData::CatCollected), SizeIs(kAlbumCats));
  Restart();
  WaitForHome();
  EXPECT_EQ(SavedLevel(), kLevels);
}

}  // namespace
