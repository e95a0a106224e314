/*
 * Plays the first level as a newcomer and checks the journal that the analytics leave behind. Each
 * event is reduced to a shape, its parameter names in order with a mark for the type, and compared
 * with a fixed vocabulary. A second check follows the order of the main events, and a third looks
 * at the user properties as they stood last. Finally the journal and the log are searched for keys
 * and the token, which must appear in neither.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "host/standins/FirebaseStandIn.h"
#include "services/ads/ZazeVazeSettings.h"
#include "support/GameTest.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The names of an event's parameters in their order: "#" marks a whole number and "~" a real one, the rest are texts.
std::string ShapeOf(const Json& parameters) {
  std::string shape;
  // A level of 1, a value of 0.5 and a currency "USD" give "level# value~ currency". Any other
  // type, such as a truth value or null, is marked "?" and so matches nothing in the vocabulary.
  for (const auto& [name, value] : parameters.items()) {
    const char* kind = value.is_string() ? "" : value.is_number_integer() ? "#" : value.is_number_float() ? "~" : "?";
    shape += (shape.empty() ? "" : " ") + name + kind;
  }
  return shape;
}

/// What the people who read the analytics rely on.
std::map<std::string, std::string> Vocabulary() {
  // Three events share this shape, so a change here applies to them all.
  const char* impression = "level ad_platform ad_source ad_unit_name ad_format value~ play_mode location currency";
  return {
      {"ftue1_app_launched", "connection"},
      {"ftue1_loading_finish", "loading_time~ connection"},
      {"ftue1_tutorial_lv1_swipe_cat_0", "playtime#"},
      {"ftue1_lv1_swipe_cat_1", "playtime#"},
      {"ftue1_x2_bonus_ads", "playtime#"},
      {"screen_reach", "screen_name"},
      {"client_popup", "popup_name action"},
      {"game_back", "level# screen_name play_mode difficulty count_back# connection_type"},
      {"level_start", "level# play_type play_count# lose_count# play_mode"},
      {"level_end",
       "level# play_count# play_mode difficulty lose_count# play_duration# reason ad_duration# success cat_available "
       "tap_to_cat cat_remains# action_seq count_booster# blind_box_progression"},
      {"level_win_choose", "level# current_coin# coin_reward# user_choose coin_claim# total_coin#"},
      {"earn_resource", "item_id value# source reason"},
      {"ad_rv_success", "ad_format ad_network end_type ad_duration~ placement"},
      {"ad_impression_mediation", impression},
      {"ad_impression", impression},
      {"ad_revenue_sdk", impression},
  };
}

class AnalyticsJournal : public GameTest {
 protected:
  /// A newcomer wins the first level, looks away once, and watches an ad for twice the coins.
  void PlayFirstLevel() {
    Launch();
    WaitForLevel(1);
    SetFocus(false);
    SetFocus(true);
    WinLevel();
    WaitFor(Query("Double").Under("VictoryPopup"));
    Wait(1.5);
    TapOn(Query("Double").Under("VictoryPopup"));
    WaitFor(Query::Text("Reward earned!"));
    TapOn(Query("Close").Under("FullScreenAd"));
    // The second level must have begun, since its start is the last event the story expects.
    WaitForLevel(2);
  }

  std::vector<Json> FirebaseLines(const char* member) const {
    std::vector<Json> lines;
    for (const std::string& line : Analytics()) {
      Json json = Json::parse(line);
      // Events and properties share one journal, and the member tells them apart. A line without a
      // service throws and fails the test.
      if (json.at("service") == "firebase" && json.contains(member)) lines.push_back(std::move(json));
    }
    return lines;
  }
};

TEST_F(AnalyticsJournal, APlayedLevelLeavesItsEventsInOrderWithTheirParametersAndNoSecret) {
  PlayFirstLevel();

  std::map<std::string, std::string> shapes;
  std::vector<std::string> story;
  for (const Json& line : FirebaseLines("event")) {
    const std::string name = line.at("event"), shape = ShapeOf(line.at("params"));
    // The first event of a name sets the shape and later ones must repeat it. The insertion leaves
    // an existing entry alone and returns it, so the comparison is with the first.
    EXPECT_EQ(shapes.try_emplace(name, shape).first->second, shape) << name;
    if (name.starts_with("level_") || name.starts_with("ftue1_") || name == "ad_rv_success") story.push_back(name);
  }
  // The maps must be equal both ways: an event missing from the journal fails, and so does one
  // that the vocabulary does not list. A new event or parameter on this path has to be added
  // there.
  EXPECT_EQ(shapes, Vocabulary());
  // The last cat is seated, which ends the level, before its drop is reported.
  EXPECT_THAT(story, ElementsAre("ftue1_app_launched", "ftue1_loading_finish", "level_start",
                                 "ftue1_tutorial_lv1_swipe_cat_0", "level_end", "ftue1_lv1_swipe_cat_1",
                                 "ftue1_x2_bonus_ads", "ad_rv_success", "level_win_choose", "level_start"));

  Json properties;
  // Later lines overwrite earlier ones, so what remains is the last value of each property.
  // Numbers are sent as texts, hence the "2" and "1" below.
  for (const Json& line : FirebaseLines("property")) properties[line.at("property")] = line.at("value");
  EXPECT_EQ(properties["best_level"], "2");
  EXPECT_EQ(properties["rv_count"], "1");
  EXPECT_EQ(properties["current_coin"], std::to_string(SavedCoins()));

  const auto& settings = ZazeVaze::ZazeVazeSettings::Instance();
  const std::string log = ReadWholeFile(DataFolder() + "/log.txt");
  for (const std::string& secret :
       {settings.applovinSDKKey, settings.afDevKey, std::string(host::FirebaseStandIn::kToken)}) {
    // The lines are filtered by the secret itself, so an empty result means that no line holds it.
    // The log is searched as one text.
    EXPECT_THAT(Analytics(secret), IsEmpty());
    EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
  }
}

}  // namespace
