/*
 * Checks how the player's state is loaded, brought into range, changed and written back. Launch()
 * restarts the game on the same files, so a value seen after a second launch must have reached the
 * disk. Plant() puts raw values there before a launch, past the setters, and Stored() reads back
 * the text of a key. A reference from Launch() belongs to that launch and must not be used after
 * the next one, while the recorded events and properties add up over the whole test.
 */
#include "player/GameData.h"

#include <gmock/gmock.h>

#include <climits>

#include "foundation/time/DateTimeManager.h"
#include "player/GameConfig.h"
#include "player/items/BoosterInfoCollection.h"
#include "player/items/ItemResourceData.h"
#include "support/EngineTest.h"

namespace {

using namespace ZazeVazeSample;
using enum ItemResourceType;
using testing::ElementsAre;
using ZazeVaze::SaveFile;
using ZazeVaze::SaveGameData;
using Fault = host::FaultyFiles::Fault;

// In the stored text this key reads {"level":7,"gameMode":1}.
constexpr LevelPlayInfoKey kLevel7{7, AnalyticID::GameModeName::main};

class PlayerData : public EngineTest {
 protected:
  // Files are scrambled with the identifier, so it has to match the default of Launch() for values
  // planted before the first launch to be found.
  PlayerData() { Device().Info().deviceId = "AB"; }

  /// Starts the game anew on the same files.
  GameData& Launch(const std::string& deviceId = "AB") {
    // The identifier is set before GameData is built, because loading the saves already depends on
    // it.
    Restart();
    Device().Info().deviceId = deviceId;
    Build([](Node& root) {
      root.Add<GameData>();
      root.Add<GameConfig>();
      root.Add<TovixUlts::DateTimeManager>();
    });
    GameData& data = *GameData::Instance();
    // The listeners are attached after the build, so the lists hold what a test causes and not
    // what was raised while loading.
    data.eventRaised.Add(
        Unowned([this](const std::string& name, const EventParams& params) { events.emplace_back(name, params); }));
    data.userPropertyChanged.Add(
        Unowned([this](const std::string& key, const std::string& value) { properties.push_back(key + "=" + value); }));
    return data;
  }

  std::ptrdiff_t CountFiles(std::string_view extension) {
    return std::ranges::count_if(Device().files.List(DataFolder()),
                                 [&](const std::string& name) { return name.ends_with(extension); });
  }
  // The text "no file" cannot be mistaken for stored JSON, so a missing file shows up in a failed
  // comparison.
  static std::string Stored(std::string_view key) { return SaveFile::Read(key).value_or("no file"); }
  // The value must already be JSON: a string needs its own quotes, and text that does not parse
  // makes a damaged file.
  static void Plant(std::string_view key, const std::string& value) {
    SaveFile::Write(key, "{\"value\":" + value + "}");
  }

  std::vector<std::pair<std::string, EventParams>> events;
  std::vector<std::string> properties;
};

TEST_F(PlayerData, FirstLaunchWritesOneScrambledFileAKey) {
  EXPECT_FALSE(GameData::AllDataLoaded());
  Launch();
  EXPECT_TRUE(GameData::AllDataLoaded());
  EXPECT_EQ(CountFiles(".dat"), 59);
  EXPECT_EQ(CountFiles(".tmp"), 0);

  // Worked out by hand for the identifier "AB": 'C' ^ 'A' is 2, 'o' ^ 'B' is 45, and so on.
  EXPECT_EQ(ReadWholeFile(DataFolder() + "/2454044.dat"), ":`7#-7$`{r<");        // Coin, {"value":0}
  // The numbers are joined in decimal to make the file name: 12, 55, 50, 43 and 34 for Music. The
  // content is combined with the same repeating identifier, so '{' ^ 'A' gives ':'.
  EXPECT_EQ(ReadWholeFile(DataFolder() + "/1255504334.dat"), ":`7#-7$`{637$?");  // Music, {"value":true}
  EXPECT_EQ(Stored("CountDownTimeSpin"), R"({"value":-1.0})");
  EXPECT_EQ(Stored("ListLevelUnlockID"), R"({"value":[0]})");
  EXPECT_EQ(Stored("DayLogin"), R"({"value":1})");
  EXPECT_EQ(Stored("DictBoosterData"), R"({"value":{"list":[]}})");
  // The file holds an empty list while memory already has one Erase, so the starting stock is not
  // part of the stored default.
  EXPECT_EQ(GameData::Instance()->DictBoosterData()[Erase], (BoosterData{1, false}));
}

TEST_F(PlayerData, EveryKindOfValueIsThereAfterARestart) {
  GameData& first = Launch();
  const DateTime due = DateTime::Now().AddSeconds(12.5);
  first.SetMusic(false);
  first.SetMusicVolume(0.3F);
  first.SetTimeToAddHeart(due);
  first.SetCatCollected({4, 2});
  // Unlocking level 3 twice must leave one entry, and locking level 0 removes the default one.
  // That is why the list is just 3 after the restart.
  first.UnlockLevel(3);
  first.UnlockLevel(3);
  first.LockLevel(0);
  // The quotes check that keys and values are escaped. The dictionary is changed directly here, so
  // it needs the explicit save that follows.
  first.DictIAP().Add("say \"purr\"", {"say \"purr\"", 2});
  SaveGameData::SaveData(eData::DictIAP, first.DictIAP());
  first.CollectItems({{Hint, 2}, {Coin, 70}}, "test", false);
  // This is a copy: the changes count only once it is handed back with SetLevelPlayInfoData().
  LevelPlayInfoData info = first.GetLevelPlayInfoData(kLevel7);
  info.playCount = 3;
  info.countBooster = 9;
  first.SetLevelPlayInfoData(info);

  // Key 7 is Hint, with 1 to start with and 2 collected. Key 6 is Erase, whose untouched starting
  // stock is written along with it.
  EXPECT_EQ(Stored("DictBoosterData"), R"({"value":{"list":[{"key":7,"value":{"amount":3,"unlocked":false}},)"
                                       R"({"key":6,"value":{"amount":1,"unlocked":false}}]}})");
  EXPECT_EQ(Stored("DictLevelPlayInfoData"),
            R"({"value":{"list":[{"key":{"level":7,"gameMode":1},"value":{"levelId":{"level":7,"gameMode":1},)"
            R"("playCount":3,"victoryCount":0,"loseCount":0,"deadCount":0,"reviveCount":0,"skipCount":0,)"
            R"("replayCount":0,"score":0,"countBooster":9}}]}})");

  GameData& second = Launch();
  EXPECT_FALSE(second.Music());
  EXPECT_EQ(second.MusicVolume(), 0.3F);
  EXPECT_EQ(second.TimeToAddHeart(), due);
  EXPECT_THAT(second.CatCollected(), ElementsAre(4, 2));
  EXPECT_THAT(second.ListLevelUnlockID(), ElementsAre(3));
  EXPECT_EQ(second.DictIAP()["say \"purr\""], (IAPData{"say \"purr\"", 2}));
  EXPECT_EQ(second.DictBoosterData()[Hint].amount, 3);
  // The coins were collected without moving the shown balance, but after a launch it starts from
  // the saved one.
  EXPECT_EQ(second.CoinFake, 70);
  EXPECT_EQ(second.GetLevelPlayInfoData(kLevel7), info);
  EXPECT_EQ(second.DictLevelPlayInfoData().Count(), 1);
}

TEST_F(PlayerData, SavesBelongToTheirDeviceEvenOneWithoutAnIdentifier) {
  Launch("").SetCurrentLevel(9);
  // The second device sees none of the first one's progress, and its own launch must not destroy
  // that progress either.
  EXPECT_EQ(Launch("another").CurrentLevel(), 1);
  EXPECT_EQ(Launch("").CurrentLevel(), 9);
}

TEST_F(PlayerData, ClearingStartsOverAndSparesOtherFiles) {
  Launch("another");
  Launch().SetCurrentLevel(9);
  Device().files.Write(DataFolder() + "/notes.txt", "kept");
  SaveGameData::ClearData();
  // The launch as another device left a second set of files, whose names are scrambled
  // differently. A count of 59 means that one set remains.
  EXPECT_EQ(CountFiles(".dat"), 59);
  EXPECT_EQ(ReadWholeFile(DataFolder() + "/notes.txt"), "kept");
  EXPECT_EQ(Launch().CurrentLevel(), 1);
}

TEST_F(PlayerData, SenselessContentOfAnyKeyIsReplacedByItsDefault) {
  Launch();
  const auto keys = Enumerators<eData>().subspan(1);
  // The defaults are taken from a fresh launch instead of being listed, so a new key is covered
  // without a change here.
  std::vector<std::string> defaults;
  for (const Enumerator& key : keys) defaults.push_back(Stored(key.name));

  // Each text fails in its own way: empty, cut off, not text, the wrong type at the root or in the
  // value, a number beyond the range of a double, a wrong list entry, and nesting deep enough to
  // exhaust a parser that recurses without a limit.
  const std::string damages[] = {"",
                                 R"({"value":)",
                                 "\xFF\x01junk",
                                 "[1]",
                                 R"({"value":"7"})",
                                 R"({"value":null})",
                                 R"({"value":[[1]]})",
                                 R"({"value":1e999})",
                                 R"({"value":{"list":[3]}})",
                                 std::string(5000, '[')};
  for (const std::string& damage : damages) {
    // All keys are damaged together, so one bad file may not keep the others from loading. The
    // comparison reads the files, which shows that the repair was written and not just held in
    // memory.
    for (const Enumerator& key : keys) SaveFile::Write(key.name, damage);
    Launch();
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Stored(keys[i].name), defaults[i]) << damage.substr(0, 30);
  }
  EXPECT_EQ(TimesLogged("error: CurrentLevel : "), std::ssize(damages));
}

TEST_F(PlayerData, StoredValuesAreBroughtIntoRange) {
  Plant("CurrentLevel", "-4");
  Plant("LevelUnlocked", "2147483647");
  Plant("CurrentHeart", "-1");
  Plant("Coin", "-2147483648");
  // One more than an int can hold. Such a number counts as unreadable and gives 0, whereas an int
  // that is merely out of range, like the level above, is moved to the nearest limit.
  Plant("Diamond", "2147483648");
  Plant("MusicVolume", "7");
  Plant("TimeToAddHeart", "-9223372036854775808");
  Plant("TimeEndUnlimitedHeart", "9223372036854775807");
  // Of a repeated cat the first stays, which leaves 3 and 1 in their order.
  Plant("CatCollected", "[3,1,3]");
  // The first of two entries with the same key wins: -5 is raised to 0 and the 8 is ignored.
  Plant("DictBoosterData", R"({"list":[{"key":7,"value":{"amount":-5}},{"key":7,"value":{"amount":8}}]})");
  SaveFile::Write("SoundFX", "{}");

  GameData& data = Launch();
  EXPECT_EQ(data.CurrentLevel(), 1);
  EXPECT_EQ(data.LevelUnlocked(), 100);
  EXPECT_EQ(data.CurrentHeart(), 0);
  EXPECT_EQ(data.Coin(), 0);
  EXPECT_EQ(data.Diamond(), 0);
  EXPECT_EQ(data.MusicVolume(), 1);
  EXPECT_EQ(data.Data.TimeToAddHeart, 0);
  EXPECT_EQ(data.TimeEndUnlimitedHeart().ToString(), "9999-12-31 23:59:59");
  EXPECT_THAT(data.CatCollected(), ElementsAre(3, 1));
  EXPECT_EQ(data.DictBoosterData()[Hint].amount, 0);
  EXPECT_FALSE(data.SoundFX()) << "a missing member is the type's default, not the key's";
}

TEST_F(PlayerData, StoredProgressCanNeitherOverflowNorPassForAnotherLevels) {
  Plant("ProgressSkin", "99.0");
  Plant("IAPUser", "2147483647");
  Plant("VictoryCount", "-3");
  // The entry is filed under level 7 but claims to be level 8. The key decides, so the loaded
  // record must carry level 7.
  Plant("DictLevelPlayInfoData",
        R"({"list":[{"key":{"level":7,"gameMode":1},)"
        R"("value":{"levelId":{"level":8,"gameMode":1},"playCount":2147483647,"loseCount":-1}}]})");
  Plant("DictBoosterData", R"({"list":[{"key":99,"value":{"amount":8}}]})");

  GameData& data = Launch();
  EXPECT_EQ(data.ProgressSkin(), 3);
  // Counters are capped well below the largest int, which leaves room to count on without
  // overflow.
  EXPECT_EQ(data.IAPUser(), 1'000'000'000);
  EXPECT_EQ(data.Data.VictoryCount, 0);
  EXPECT_EQ(data.GetLevelPlayInfoData(kLevel7), (LevelPlayInfoData{.levelId = kLevel7, .playCount = 1'000'000'000}));
  EXPECT_TRUE(Logged("error: DictBoosterData : ")) << "There is no such kind of item";

  // NaN compares false with everything, so limits checked by comparison alone could let it
  // through. It has to be stored as 0.
  data.SetProgressSkin(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(Stored("ProgressSkin"), R"({"value":0.0})");
}

TEST_F(PlayerData, AFileThatCannotBeReadIsLeftAlone) {
  Plant("Coin", "500");
  int coins = 0;
  // A power cut lasts until Mend(), so trying the read again does not help. The variable keeps its
  // value and the file is not replaced by a default, unlike one with senseless content.
  Device().files.FailAt(1, Fault::PowerCut);
  SaveGameData::LoadData(eData::Coin, coins);
  Device().files.Mend();
  EXPECT_EQ(coins, 0);
  EXPECT_TRUE(Logged("error: Coin : "));
  EXPECT_EQ(Launch().Coin(), 500);
}

TEST_F(PlayerData, OneFailedReadIsTriedAgain) {
  Plant("Coin", "500");
  int coins = 0;
  // Here a single call fails, and the second attempt must succeed within the same LoadData().
  Device().files.FailAt(1);
  SaveGameData::LoadData(eData::Coin, coins);
  EXPECT_EQ(coins, 500);
}

TEST_F(PlayerData, AWriteThatIsCutOffLeavesTheOldValue) {
  for (const Fault fault : {Fault::Error, Fault::ShortWrite, Fault::FullDisk, Fault::PowerCut}) {
    GameData& data = Launch();
    data.SetIAPUser(11);
    // The fault is set after 11 has been stored, so it hits the write of 22. The game goes on with
    // 22 in memory while the file keeps 11, and each of the four faults is logged once.
    Device().files.FailAt(1, fault);
    data.SetIAPUser(22);
    EXPECT_EQ(data.IAPUser(), 22);
    Device().files.Mend();
    EXPECT_EQ(Launch().IAPUser(), 11);
  }
  EXPECT_EQ(TimesLogged("error: IAPUser : "), 4);
}

TEST_F(PlayerData, CoinsMoveTheShownBalanceOnlyWhenAskedAndAreReported) {
  GameData& data = Launch();
  data.CollectItem({Coin, 100}, false, AnalyticID::LocationTracking::win_level);
  // The last argument silences the event, so only the first gain appears among the events, but the
  // properties are still updated.
  data.CollectItem({Coin, 20}, true, "gift", false);
  data.SpendItem({Coin, 5}, true);

  EXPECT_EQ(data.Coin(), 115);
  // The first 100 coins were not to be shown, so the shown balance is 20 - 5 = 15 while the real
  // one is 115. Spending leaves the total earned alone.
  EXPECT_EQ(data.CoinFake, 15);
  EXPECT_THAT(properties, ElementsAre("current_coin=100", "total_coin_earn=100", "current_coin=120",
                                      "total_coin_earn=120", "current_coin=115"));
  const EventParams earned{{"item_id", "Coin"}, {"value", 100}, {"source", "win_level"}, {"reason", "none"}};
  const EventParams spent{{"item_id", "Coin"}};
  EXPECT_THAT(events, ElementsAre(testing::Pair("earn_resource", earned), testing::Pair("spend_resource", spent)));
}

TEST_F(PlayerData, LivesStayInRangeAndOnlyAFullStockStartsTheRefillClock) {
  GameData& data = Launch();
  data.CollectItem({Heart, 7}, false);
  // The property is raised with the sum of 7 and again after the cut to the maximum of 5.
  EXPECT_THAT(properties, ElementsAre("current_ticket=7", "current_ticket=5"));

  const DateTime due = DateTime::Now().AddSeconds(600);
  data.SpendItem({Heart, 1}, false);
  Device().clock.Shift(30);
  // Only 4 lives are left, so asking for 9 empties the stock. The refill time still dates from the
  // first life spent, 30 seconds earlier.
  data.SpendItem({Heart, 9}, false);
  EXPECT_EQ(data.TimeToAddHeart(), due);
  EXPECT_EQ(data.CurrentHeart(), 0);
  EXPECT_EQ(TimesLogged("error: CHECK"), 1);
}

TEST_F(PlayerData, UnlimitedTimeAddsUpAndMakesLivesFree) {
  GameData& data = Launch();
  data.CollectItems({{Heart, 2}, {UnlimitedHeart, 3600}, {UnlimitedHeart, 120}}, "shop", false);
  data.SpendItem({UnlimitedHeart, 60}, false);
  // 3600 + 120 - 60 seconds: the periods are added to each other, and spending takes time off the
  // end.
  EXPECT_EQ(data.TimeEndUnlimitedHeart(), DateTime::Now().AddSeconds(3660));

  data.SpendItem({Heart, 1}, false);
  EXPECT_EQ(data.CurrentHeart(), 2);
  // Three gains and two spendings: the life that cost nothing is reported as well.
  EXPECT_EQ(events.size(), 5);
  // Moves the clock exactly to the end of the period, at which moment a life has its price again.
  Device().clock.Shift(3660);
  data.SpendItem({Heart, 1}, false);
  EXPECT_EQ(data.CurrentHeart(), 1);
}

TEST_F(PlayerData, AnItemWithoutAStockIsRefusedButReported) {
  Launch().CollectItem({Skin, 1}, true);
  EXPECT_TRUE(Logged("error: Item not implement"));
  // The two are Erase and Hint; the refused item must not have added an entry of its own.
  EXPECT_EQ(GameData::Instance()->DictBoosterData().Count(), 2);
  EXPECT_EQ(events.size(), 1);
}

TEST_F(PlayerData, BalancesAndTimesSaturate) {
  Plant("PlayTime", "2147483647");
  // This is 7 below the largest 64-bit value, so the first big gain of coins already goes past it.
  Plant("total_coin_earn", "9223372036854775800");
  GameData& data = Launch();
  // One step is about 68 years, so 200 of them reach far beyond the year 9999, where DateTime
  // ends.
  for (int i = 0; i < 200; ++i) data.CollectItem({UnlimitedHeart, INT_MAX}, true);
  for (const ItemResourceType kind : {Coin, Diamond, Hint, Heart}) {
    data.CollectItem({kind, INT_MAX}, true);
    data.CollectItem({kind, INT_MAX}, true);
  }
  // The smallest int has no positive counterpart, so turning the spending into a gain by changing
  // its sign would overflow. The balance must stay at its maximum.
  data.SpendItem({Coin, INT_MIN}, true);
  // Lets a second of play time end while that counter is already full.
  Wait(1.5);

  EXPECT_THAT((std::vector{data.Coin(), data.CoinFake, data.Diamond(), data.DiamondFake, data.PlayTime(),
                           data.DictBoosterData()[Hint].amount}),
              testing::Each(INT_MAX));
  EXPECT_EQ(data.CurrentHeart(), 5);
  EXPECT_EQ(data.total_coin_earn(), INT64_MAX);
  EXPECT_EQ(data.TimeEndUnlimitedHeart().Ticks(), DateTime::kMaxTicks);
}

TEST_F(PlayerData, TheLevelStopsAtTheLastAndTakesTheUnlockedOneAlong) {
  Launch().SetCurrentLevel(101);
  // The property carries the level asked for, while the stored level stops at 100.
  EXPECT_THAT(properties, ElementsAre("best_level=101"));
  EXPECT_EQ(Stored("CurrentLevel"), R"({"value":100})");
  EXPECT_EQ(Stored("LevelUnlocked"), R"({"value":100})");
  Launch().SetCurrentLevel(3);
  // The unlocked level follows downwards too, from 100 to 3.
  EXPECT_EQ(Launch().LevelUnlocked(), 3);
  Launch().SetCurrentLevel(0);
  EXPECT_EQ(Stored("CurrentLevel"), R"({"value":1})");
}

TEST_F(PlayerData, ASecondGameDataDoesNotMakePlayTimeCountTwice) {
  GameData& data = Launch();
  const Ref<Node> duplicate = Build([](Node& root) { root.Add<GameData>(); });
  Wait(3.5);
  // The second node removes itself, which empties the reference. Two counters would have made 6
  // seconds out of the 3 full ones.
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(data.GetPlayTimeMiniSecond(), 3000);
  EXPECT_EQ(Launch().PlayTime(), 3);
}

TEST_F(PlayerData, EveryItemAndBoosterHasItsPictures) {
  std::vector<Sprite> pictures;
  for (const ItemResourceType kind : {Coin, Diamond, Skin, Heart, UnlimitedHeart, Erase, Hint}) {
    const ItemResourceInfo* const info = ItemResourceData::Instance().GetItemResourceInfo(kind);
    // Stops the test here, since the next line would go through a null pointer.
    ASSERT_TRUE(info) << NameOf(kind);
    pictures.push_back(info->icon);
  }
  for (const auto& [kind, booster] : ProjectTemplate::BoosterInfoCollection::Instance().Collection()) {
    EXPECT_EQ(booster._boosterType, kind);
    pictures.insert(pictures.end(), {booster.Sprite, booster.SpriteUnlock, booster.NameSprite});
  }
  for (const Sprite picture : pictures) EXPECT_GT(picture.Size().x, 0);
  // A picture that could not be loaded might only show up in the log, so that is checked besides
  // the sizes.
  EXPECT_FALSE(Logged("error: "));
  EXPECT_FALSE(ItemResourceData::Instance().GetItemResourceInfo(None));
}

}  // namespace
