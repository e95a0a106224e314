/*
 * Runs the developer scenes by pointer and keyboard, and checks what reaches the screen, the log,
 * the analytics stream and the files. The fixture puts a scene's name into the launch options and
 * launches, so anything else a test wants in the options must be set before Open. Within a test
 * the steps build on one another: what one tap leaves behind is what the next one is checked
 * against. Some tests bring a scene up a second time, or restart the game, to see which settings
 * outlast that and which start-up work isn't repeated.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/Content.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/spreadsheets/Example.h"
#include "host/standins/StandIns.h"
#include "presentation/skeletal/SpineUtils.h"
#include "screens/developer/HideUIHack.h"
#include "screens/developer/IAPGenlistIDs.h"
#include "services/ads/API.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class DeveloperScene : public GameTest {
 protected:
  // May be called again within one test, which then launches again; the catalogue loop and the
  // failed exports depend on that.
  void Open(std::string scene) {
    options.scene = std::move(scene);
    Launch();
  }

  void Enter(const char* field, const std::string& text) {
    TapOn(field);
    // Sixteen presses empty the field of whatever the last call typed. The longest text used here,
    // "-2147483648", has 11 characters; anything over 16 would leave a rest in front of the new
    // text.
    for (int i = 0; i < 16; ++i) Backspace();
    Type(text);
  }

  // Gives the live node rather than a DumpNode, for checks on components and child counts. The
  // path starts below Canvas/Page/Body of the scene that is active at the time of the call.
  static Node& NodeAt(const std::string& path) { return *::Ref(Scenes::Active().Find("Canvas/Page/Body/" + path)); }
  std::string ProductList() const { return ReadWholeFile(DataFolder() + "/iap.csv"); }
};

TEST_F(DeveloperScene, EveryOneIsListedAndRunsCleanly) {
  // The built program runs twice as a process of its own. Asking for help ends with 0 and prints
  // each purpose on the standard output; a scene name it doesn't know ends with 2 and lists the
  // valid names on the error output.
  Process help({Process::Built("cushion-club"), "--help"}), unknown({Process::Built("cushion-club"), "--scene", "No"});
  EXPECT_EQ(help.ExitCode(), 0);
  EXPECT_EQ(unknown.ExitCode(), 2);
  // The catalogue drives the loop, so a scene added there is covered without a change here.
  for (const auto& [scene, purpose] : content::MakeCatalog().developerScenes) {
    EXPECT_THAT(help.Output(), HasSubstr(purpose));
    EXPECT_THAT(unknown.Errors(), HasSubstr(scene));
    Open(scene);
    Wait(3);
    Draw();
    EXPECT_EQ(Scene(), scene);
  }
  EXPECT_THAT(LogLines(), Not(Contains(StartsWith("error"))));
}

TEST_F(DeveloperScene, ThePanelSetsCoinsWithoutSavingThemAndIgnoresWhatIsNoWholeNumber) {
  Open("MenuHack");
  // Read before the panel is touched, as the restart at the end must bring this number back.
  const int saved = SavedCoins();
  TapOn("MenuHack/Open");
  // The order matters. Only the first text is valid, with its spaces and plus sign, and sets 742;
  // each later one must leave that number standing. 2147483648 is one more than a 32-bit int can
  // hold, and "+-3" has two signs.
  for (const char* text : {" +742 ", "", "12a", "1.5", "2147483648", "+-3"}) {
    Enter("CoinField", text);
    TapOn("Set coins");
    EXPECT_EQ(TextOf("Counters/Coins"), "742") << text;
  }
  Restart();
  Step();
  EXPECT_EQ(TextOf("Counters/Coins"), std::to_string(saved));
}

TEST_F(DeveloperScene, ThePanelLoadsTheNearestLevelAndComesAlong) {
  Open("MenuHack");
  TapOn("MenuHack/Open");
  // Pressed before anything is typed, the button must leave the scene as it is.
  TapOn("Load level");
  Wait(2);
  EXPECT_EQ(Scene(), "MenuHack");
  // Numbers outside the range go to its nearest end: 250 loads level 100 and the lowest 32-bit int
  // loads level 1, while 42 is taken as it stands.
  for (const auto& [text, level] : {std::pair{"250", 100}, {"-2147483648", 1}, {"42", 42}}) {
    Enter("LevelField", text);
    TapOn("Load level");
    WaitForLevel(level);
    EXPECT_EQ(SavedLevel(), level);
  }
  TapOn("Hide the UI");
  WaitUntilGone("GameplayMenu");
  // Hiding takes the menu away but leaves the level's seats in view.
  EXPECT_TRUE(Sees(Query::Component("Seat")));
  TapOn(Query("Close").Under("MenuHack"));
  EXPECT_FALSE(Sees("LevelField"));
  EXPECT_FALSE(Sees(Query::Text("Test ad")));
}

TEST_F(DeveloperScene, ALevelGoesOnWhereItWasOnceItsUiIsBack) {
  Open("MenuHack");
  TapOn("MenuHack/Open");
  Enter("LevelField", "12");
  TapOn("Load level");
  WaitForLevel(12);
  const Query close = Query("Close").Under("MenuHack");
  TapOn(close);
  DropRight();
  // Taken after one right drop, so the level is no longer in its opening state and starting it
  // afresh wouldn't pass for carrying on.
  const auto before = std::pair(WaitingCats().size(), SavedLives());

  TapOn("MenuHack/Open");
  TapOn("Hide the UI");
  WaitUntilGone("GameplayMenu");
  TapOn("Hide the UI");
  WaitFor("GameplayMenu");
  TapOn(close);
  Wait(1);
  EXPECT_EQ(std::pair(WaitingCats().size(), SavedLives()), before);
  // Equal counts alone could hide a level that no longer answers, so it is also played to its end.
  WinLevel();
  WaitFor("VictoryPopup");
}

TEST_F(DeveloperScene, HidingTheUiTwiceInARowTakesBothSteps) {
  Open("MenuHack");
  const auto counters = Scenes::Find<ZazeVazeSample::HideUIHack>()->GetNode().Get<CanvasGroup>();
  TapOn("MenuHack/Open");
  Wait(1);
  TapOn("Hide the UI");
  TapOn("Hide the UI");
  // Both taps are in, yet the page is still there: hiding isn't immediate, so the second tap
  // arrives while the first is still being carried out. It must neither cancel the first nor get
  // lost, which is why the page has to go and then come back, each within 0.4 seconds.
  EXPECT_TRUE(Sees("Page"));
  WaitUntilGone("Page", 0.4);
  // Being invisible isn't enough; the group must also stop answering and blocking presses while it
  // is hidden.
  EXPECT_THAT(std::tie(counters->alpha, counters->interactable, counters->blocksRaycasts), FieldsAre(0, false, false));
  WaitFor("Page", 0.4);
  EXPECT_EQ(counters->alpha, 1);
}

TEST_F(DeveloperScene, TheAdsScreenAsksForEachKindOfAd) {
  // Has to come before Open, which launches with these options.
  options.services.remoteConfig = {{"start_show_inter", "1"}, {"ApiInfor", R"({"InterstitialInterval": 0})"}};
  Open("AdsTesting");
  Wait(4);
  for (const char* banner : {"Commands/Banner", "Collapsible"}) {
    TapOn(banner);
    WaitFor(Query::Text("Test ad"));
    TapOn("Hide banner");
    // Both kinds of banner show the same label, so the first must be gone before the label can
    // prove that the second has come.
    WaitUntilGone(Query::Text("Test ad"));
  }
  TapOn("Interstitial");
  TapOn("FullScreenAd/Close");
  Wait(1);
  TapOn("Rewarded");
  // The ad is closed only after it reports the reward as earned, since the log check below counts
  // on a success.
  WaitFor("Earned");
  TapOn("FullScreenAd/Close");
  Wait(3);
  EXPECT_EQ(TimesLogged("Adstesting: Success: True"), 2);
}

TEST_F(DeveloperScene, TheNativeAdComesOnRequestAndByItself) {
  Open("AdsTesting");
  // The first native ad comes by itself about two seconds in: not yet at 1.9, but within the next
  // 0.2.
  Wait(1.9);
  EXPECT_FALSE(Sees("NativeAd"));
  WaitFor("NativeAd", 0.2);
  const double first = Time::Now();
  TapOn("NativeAd/Close");
  EXPECT_FALSE(Sees("NativeAd"));
  TapOn("Commands/Native");
  EXPECT_TRUE(Sees("NativeAd"));
  TapOn("NativeAd/Close");
  WaitFor("NativeAd");
  // Counts from the first showing to the next one that comes by itself. The ad requested in
  // between must not push that back, so the gap stays at ten seconds.
  EXPECT_NEAR(Time::Now() - first, 10, 0.1);
}

TEST_F(DeveloperScene, TheBackfillSwitchSetsTheFacadesFlagAndStartsFromIt) {
  Open("AdsTesting");
  // Ends on true, so that the flag is on when the scene is started again.
  for (const bool on : {true, false, true}) {
    TapOn("Test backfill");
    EXPECT_EQ(ZazeVaze::API::Instance()->IsTestBackfill(), on);
  }
  Start("AdsTesting");
  // A single tap tells where the switch began: from on it goes to off, whereas a switch that had
  // wrongly begun at off would now set the flag to true.
  TapOn("Test backfill");
  EXPECT_FALSE(ZazeVaze::API::Instance()->IsTestBackfill()) << "The switch came back on, as it was left";
}

TEST_F(DeveloperScene, TheAdsScreensSwitchesTakeAdsAway) {
  using namespace ZazeVaze;
  using ZazeVazeSample::eData;
  Open("AdsTesting");
  Wait(4);
  TapOn("Remove ads");
  Restart();
  Wait(4);
  EXPECT_TRUE(Saved<bool>(eData::RemoveAds));
  int purchasesAnnounced = 0;
  // Listening starts after the restart, so the first switching on isn't counted. Turning the
  // switch off must announce nothing.
  RegisterListener(EventID::BuyRemoveAds, Unowned([&] { ++purchasesAnnounced; }));
  TapOn("Remove ads");
  EXPECT_FALSE(Saved<bool>(eData::RemoveAds));
  EXPECT_EQ(purchasesAnnounced, 0);

  TapOn("Remove all ads");
  EXPECT_EQ(purchasesAnnounced, 1);
  TapOn("Commands/Banner");
  TapOn("Rewarded");
  // With all ads removed, the rewarded button brings up a different screen from the usual
  // FullScreenAd. It must still report success, so the player gets the reward, while the banner
  // button shows nothing.
  TapOn("FullScreenAdsFake/Close");
  Wait(1);
  EXPECT_FALSE(Sees(Query::Text("Test ad")));
  EXPECT_EQ(TimesLogged("Adstesting: Success: True"), 1);

  // The first tap turns a switch off and the second turns one on; together they add a single
  // announcement.
  TapOn("Remove all ads");
  TapOn("Remove ads");
  EXPECT_EQ(purchasesAnnounced, 2);
}

TEST_F(DeveloperScene, TheProductListHasALineForEachProductAndCountry) {
  Open("ProductList");
  Step();
  EXPECT_THAT(ProductList(),
              StartsWith("Product ID,Published State,Purchase Type,Auto Translate,Locale; Title; Description,"
                         "Auto Fill Prices,Price,Pricing Template ID\n"
                         "test.cushionclub.remove_ads,published,managed_by_android,FALSE,en-US;No ads;"
                         "Play on without banners or breaks,FALSE, ,1000000000000000499\n"
                         "vn.test.cushionclub.remove_ads,published,managed_by_android,FALSE,en-US; VN No ads;"
                         "Play on without banners or breaks,FALSE, ,1000000000000000199\nbr.test."));
  // The text above covers the header, two whole rows and the start of a third. The line count,
  // with 1 for the header, guards the rest.
  EXPECT_EQ(std::ranges::count(ProductList(), '\n'), 1 + 16 + 2);
}

TEST_F(DeveloperScene, AFailedExportNamesTheProductAndLeavesNoFile) {
  const IAPGenlistIDs::IAPProduct good{"Fish", "Fresh", "good", "0.99"};
  // Valid by itself. It goes ahead of each bad product, so a list that fails at its second entry
  // must not leave a file with the first one in it.
  const IAPGenlistIDs::IAPProduct cases[] = {
      {"Fish", "Fresh", "price", "0.98"},
      {"Fish", "Fresh", "abroad", "0.99", {"vn"}, {"1"}},
      {"Fish", "Fresh", "unpriced", "0.99", {"vn"}},
      {"Fish, large", "Fresh", "comma", "0.99"},
      {"Fish", "Fresh; wet", "semicolon", "0.99"},
      {"Fish", "Fresh", "break", "0.99", {"v\nn"}, {"0.99"}},
  };
  // The export runs in the Step after the launch, so the products are swapped in between the two.
  // The disk fault is also set only then, or the launch's own file work could use it up.
  const auto exportOf = [this](std::vector<IAPGenlistIDs::IAPProduct> products, bool diskFails = false) {
    Open("ProductList");
    Scenes::Find<IAPGenlistIDs>()->iAPProducts = std::move(products);
    if (diskFails) Device().files.FailAt(1, host::FaultyFiles::Fault::ShortWrite);
    Step();
    return Device().files.List(DataFolder());
  };
  // Matches by prefix, so a leftover whose name merely begins with iap.csv counts as a file too.
  const auto hasNoList = Not(Contains(StartsWith("iap.csv")));
  for (const auto& bad : cases) {
    EXPECT_THAT(exportOf({good, bad}), hasNoList);
    EXPECT_TRUE(Logged("error: iap.csv was not written: product \"" + bad.id));
  }
  EXPECT_THAT(exportOf({}), hasNoList);
  // The product is valid here, which leaves the short write as the only cause of failure.
  EXPECT_THAT(exportOf({good}, true), hasNoList);
}

TEST_F(DeveloperScene, TheWrappersExampleStartsItOnceAndReachesAllThreeTrackers) {
  Open("SdkExample");
  Wait(0.5);
  // The scene comes up a second time, yet the two start-up lines below may appear in the log only
  // once.
  Start("SdkExample");
  TapOn("Track events");
  StandIns().firebase.Push({.notification = {{"News", "Supper is served"}}});
  Step(2);

  EXPECT_EQ(TimesLogged("Pavo SDK Init"), 1);
  EXPECT_EQ(TimesLogged("OnSDKInitializationEvent"), 1);
  EXPECT_THAT(Analytics("ppLaunch"), SizeIs(6));
  // One event reaches the trackers in this order but with different value types. Firebase gets
  // params_b as a number and params_c as text, AppsFlyer gets both as text, and Facebook gets both
  // as numbers.
  EXPECT_THAT(
      Analytics(R"("event_with_params",)"),
      ElementsAre(AllOf(HasSubstr("firebase"), HasSubstr(R"("a","params_b":0.012345,"params_c":"12345678")")),
                  AllOf(HasSubstr("appsflyer"), HasSubstr(R"("a","params_b":"0.012345","params_c":"12345678")")),
                  AllOf(HasSubstr("facebook"), HasSubstr(R"("a","params_b":0.012345,"params_c":12345678)"))));
  EXPECT_THAT(Analytics("only_firebase"), SizeIs(1));
  // One log line for each of the three trackers.
  EXPECT_EQ(TimesLogged("event_with_params | params: params_a: a, params_b: 0.012345, params_c: 12345678"), 3);
  EXPECT_THAT(TextOf("Log"), HasSubstr("OnFCMMessageReceivedEvent message: Supper is served"));

  EXPECT_TRUE(Logged("OnFCMTokenReceivedEvent token: "));
  // The token's arrival is logged by its label, but its value and the keys must turn up neither in
  // the log nor in the analytics.
  for (const char* secret : {"mediation-key", "appsflyer-key", "facebook-token", "push-token"}) {
    EXPECT_FALSE(Logged(secret));
    EXPECT_THAT(Analytics(secret), IsEmpty());
  }
}

TEST_F(DeveloperScene, TheWrappersExampleShowsARewardedAdAndReportsACrash) {
  Open("SdkExample");
  // Asked for before one is loaded, the ad must not appear, nor may the request be kept and met
  // once loading is done.
  TapOn("Show rewarded");
  TapOn("Load rewarded");
  EXPECT_FALSE(Sees("FullScreenAd"));
  TapOn("Show rewarded");
  WaitFor("Earned");
  TapOn("FullScreenAd/Close");
  Step(3);
  std::vector<std::string> heard;
  for (const std::string& line : LogLines()) {
    // Drops the line's first word, up to the first space, and keeps the message. In a line without
    // a space, find returns npos, and adding 1 wraps round to 0, so the whole line is kept.
    if (line.find("Rewarded") != std::string::npos) heard.push_back(line.substr(line.find(' ') + 1));
  }
  // The sequence is exact: the early request left no trace, revenue is reported before the reward,
  // and hiding the ad leads to the next one being loaded without a tap.
  EXPECT_THAT(heard,
              ElementsAre("OnRewardedAdLoadedEvent", "OnRewardedAdDisplayedEvent", "OnRewardedAdRevenuePaidEvent",
                          "Rewarded user: 1 treat", "OnRewardedAdReceivedRewardEvent", "OnRewardedAdHiddenEvent",
                          "OnRewardedAdLoadedEvent"));

  ExpectFault("test exception please ignore");
  TapOn("Force a crash");
  // The scene must go on working after the reported crash, so another button is tried.
  TapOn("Debugger");
  WaitFor(Query::Text("Test ads"));
  EXPECT_THAT(Analytics("RecordException"),
              ElementsAre(HasSubstr(R"({"message":"test exception please ignore","fatal":1})")));
}

TEST_F(DeveloperScene, TheButtonsThatTheWrappersExampleLeavesToAHostDoNothing) {
  Open("SdkExample");
  Wait(1);
  // Counted after a second's wait, so that start-up lines are already in. The same count at the
  // end shows that the buttons log nothing either.
  const std::size_t lines = LogLines().size();
  for (const char* button : {"Load interstitial", "Show interstitial", "Create banner", "Show banner", "Hide banner"}) {
    TapOn(button);
    Step(3);
    EXPECT_FALSE(Sees(Query::Text("Test ad"))) << button;
  }
  EXPECT_THAT(LogLines(), SizeIs(lines));
}

TEST_F(DeveloperScene, NoticesOfEveryKindTakeTurns) {
  Open("PopupSample");
  TapOn("Plain notice");
  EXPECT_THAT(TextOf("Plain/Board/Popup"), Not(IsEmpty()));
  constexpr int kPresses = 12;
  // All presses come at once, so the notices have to queue.
  for (int i = 0; i < kPresses; ++i) TapOn("Pooled notice");
  std::set<std::string> texts;
  // Looks about once a second and gathers the texts until the board is found empty. At no look may
  // more than one notice be up.
  WaitUntil(
      [&] {
        const std::vector<DumpNode> shown = FindAll("Pooled/Board/Popup/Text");
        EXPECT_LE(shown.size(), 1U);
        for (const DumpNode& label : shown) texts.insert(*label.text);
        Wait(1);
        return shown.empty();
      },
      60);
  // A std::set is sorted, so this is alphabetical order and not the order in which the notices
  // appeared.
  EXPECT_THAT(texts, ElementsAre("Club news", "Miso", "Nap time starts at noon"));
  // Pooled notices stay on their board for reuse, and twelve presses leave just four nodes. Plain
  // ones are removed and leave none.
  EXPECT_EQ(NodeAt("Pooled/Board").ChildCount(), 4);
  EXPECT_EQ(NodeAt("Plain/Board").ChildCount(), 0);

  TapOn("Print data");
  Step();
  EXPECT_THAT(TextOf("Log"), EndsWith("Whiskers\n24\nother data of :Paws\nother data of :4"));
}

TEST_F(DeveloperScene, SequencesAndPooledEffectsPlayWheneverTheyAreShown) {
  Open("Skeletons");
  const auto playing = [](const std::string& path) {
    return std::string(NodeAt(path).GetInChildren<TovixUlts::SpineUtils>()->CurrentAnimationName());
  };
  const std::string repeating = "Sequences/Performers/Round and round", once = "Sequences/Performers/Once through";
  // Seeing one animation and then the other shows that the repeating performer moves on, while the
  // other has come to rest on its last one.
  WaitUntil([&] { return playing(repeating) == "sleep"; });
  WaitUntil([&] { return playing(repeating) == "ui_win"; });
  EXPECT_EQ(playing(once), "sleep");
  TapOn("Start over");
  EXPECT_EQ(playing(once), "happy_seat");
  EXPECT_TRUE(NodeAt("Sequences").GetInChildren<ParticleSystem>()->IsPlaying());

  // Each round waits until its kitten and firework are gone, so the next can take them up again.
  // Without reuse the stage would have more than four children after three rounds.
  for (int round = 0; round < 3; ++round) {
    TapOn("Pooled kitten");
    TapOn("Pooled firework");
    EXPECT_EQ(playing("Stage"), "happy_seat");
    EXPECT_TRUE(Sees(Query::Component("ParticleSystem").Under("Stage")));
    WaitUntilGone(Query::Component("SpinePooling"));
    WaitUntilGone(Query::Component("VfxPooling"));
  }
  EXPECT_EQ(NodeAt("Stage").ChildCount(), 4) << "The two of each that were made in advance are used again";
}

TEST_F(DeveloperScene, TheTwinPagerFollowsTabsAndSwipesAndReportsNothing) {
  Open("SnapScroll");
  Wait(3);
  TapOn("Tabs/Nap");
  Wait(1);
  EXPECT_NEAR(Get(Query::Text("Nap time")).Center().x, 540, 1);
  // Dragging to the right goes back a page, from Nap to Tea. A page at rest has its centre at x =
  // 540.
  Drag({200, 1000}, {900, 1000});
  Wait(1);
  EXPECT_NEAR(Get(Query::Text("Tea time")).Center().x, 540, 1);
  EXPECT_GT(Get("Tabs/Tea").rect.width, Get("Tabs/Nap").rect.width);
  EXPECT_THAT(Analytics("screen_reach"), IsEmpty());
}

TEST_F(DeveloperScene, TheTwinPagersArrowsTurnAPageAndGoAtTheEnds) {
  Open("Starter");
  struct Case {
    const char *arrow, *page;
    bool hasBack, hasForward;
  };
  // The cases form one walk, each starting on the page where the last one ended: from Shop to
  // Victory, Rate, back to Victory and back to Shop. An arrow is gone where there is no page left
  // in its direction.
  const Case cases[] = {{"Forward", "Victory", true, true},
                        {"Forward", "Rate", true, false},
                        {"Back", "Victory", true, true},
                        {"Back", "Shop", false, true}};
  for (const auto& [arrow, page, hasBack, hasForward] : cases) {
    TapOn(arrow);
    Wait(1);
    EXPECT_NEAR(Get(Query::Text(page).Under("Pager")).Center().x, 540, 1) << page;
    // ElementsAre with one matcher also demands that there be just one mark, on the dot of the
    // current page.
    EXPECT_THAT(FindAll(Query("Mark").Under("Dots")), ElementsAre(Field(&DumpNode::path, HasSubstr(page))));
    EXPECT_EQ(std::pair(Sees("Back"), Sees("Forward")), std::pair(hasBack, hasForward)) << page;
  }
}

TEST_F(DeveloperScene, TheStartersShopSellsAndItsPopupsClose) {
  Open("Starter");
  Wait(3);
  TapOn("Open");
  for (const char* pack : {"Coin1000/Buy", "Coin2600/Buy"}) {
    TapOn(pack);
    TapOn(Query("Buy").Under("PurchaseSheet"));
    Wait(3);
  }
  // Each pack brings twice the number in its name: 2000 for Coin1000 and 5200 for Coin2600.
  EXPECT_EQ(SavedCoins(), 2000 + 5200);
  TapOn("Close");
  WaitUntilGone("ShopPopup");

  TapOn("Tabs/Rate");
  Wait(1);
  TapOn("Open");
  TapOn("Close");
  WaitUntilGone(Query::Component("RatePopup"));
  // Closing the rating popup without an answer must not open a page outside the game.
  EXPECT_THAT(Device().system.openedUrls, IsEmpty());
}

TEST_F(DeveloperScene, TheTablesAreListedBeforeTheirPricesRise) {
  Open("Spreadsheets");
  Step();
  EXPECT_THAT(TextOf("Rows"), AllOf(StartsWith("1 : Yarn ball, 40, False, 0.5, Red\n"),
                                    HasSubstr("4 : Sunbeam, 0, True, 0.05, Red\n1:,Cushion,250\n")));
  // By the same step the price in memory has risen to 252, while the listing still shows 250;
  // listing after the rise would show the new price.
  EXPECT_EQ(Scenes::Find<Example>()->testItems.Entities.at(0).price, 252);
}

}  // namespace
