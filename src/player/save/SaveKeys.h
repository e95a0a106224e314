/*
 * Holds the table of saved keys as a macro that takes another macro and applies it to each row,
 * and builds the eData enumeration from it. Code that needs something else from the rows passes
 * its own four-argument macro instead of KEY. The types and defaults are plain tokens here, so
 * names such as BoosterDict or DateTimeAsTicks need to be declared only where an expansion uses
 * them. Braces and angle brackets do not shield a comma from the preprocessor: a map type needs an
 * alias, and a default such as {0, 1} would split into two arguments.
 */
#pragma once

#include "engine/scene/EnumNames.h"

/// Everything that is saved: name, type, default, and the kind of property that GameData gives it.
///
/// The enumeration, the record, the load, the save and the properties are all made from this table. A name names its
/// file, so none may change; a new key goes at the end.
// clang-format off
#define SAVE_KEYS(KEY)                                                           \
  KEY(FirstOpen,                      bool,              false, VALUE)           \
  KEY(FirstPlay,                      bool,              false, VALUE)           \
  KEY(Rated,                          bool,              false, VALUE)           \
  KEY(RemoveAds,                      bool,              false, VALUE)           \
  KEY(GDPR,                           bool,              true,  VALUE)           \
  KEY(GDPRShowed,                     bool,              false, VALUE)           \
  KEY(PlayTime,                       int,               0,     VALUE)           \
  KEY(MuteAll,                        bool,              false, VALUE)           \
  KEY(Music,                          bool,              true,  VALUE)           \
  KEY(SoundFX,                        bool,              true,  VALUE)           \
  KEY(Vibrate,                        bool,              true,  VALUE)           \
  KEY(MasterVolume,                   float,             1,     VALUE)           \
  KEY(MusicVolume,                    float,             1,     VALUE)           \
  KEY(SoundFXVolume,                  float,             1,     VALUE)           \
  KEY(Coin,                           int,               0,     GUARDED)         \
  KEY(Diamond,                        int,               0,     GUARDED)         \
  KEY(DictBoosterData,                BoosterDict,       {},    COLLECTION)      \
  KEY(VictoryCount,                   int,               0,     VALUE)           \
  KEY(LoseCount,                      int,               0,     VALUE)           \
  KEY(CurrentLevel,                   int,               1,     GUARDED)         \
  KEY(LevelUnlocked,                  int,               1,     GUARDED)         \
  KEY(ListLevelUnlockID,              std::vector<int>,  {0},   GUARDED)         \
  KEY(DictLevelPlayInfoData,          LevelPlayInfoDict, {},    COLLECTION)      \
  KEY(DayLogin,                       DateTimeAsTicks,   1,     MOMENT)          \
  KEY(DayDailyReward,                 int,               0,     VALUE)           \
  KEY(StartAngleSpin,                 float,             0,     VALUE)           \
  KEY(CanSpin,                        bool,              false, VALUE)           \
  KEY(TimeSpin,                       DateTimeAsTicks,   1,     MOMENT)          \
  KEY(CountDownTimeSpin,              float,             -1,    VALUE)           \
  KEY(ListIdSkinSpin,                 std::vector<int>,  {},    COLLECTION)      \
  KEY(CurrentLanguage,                int,               0,     VALUE)           \
  KEY(CurrentHeart,                   int,               0,     GUARDED)         \
  KEY(TimeToAddHeart,                 DateTimeAsTicks,   0,     MOMENT)          \
  KEY(TimeEndUnlimitedHeart,          DateTimeAsTicks,   0,     GUARDED_MOMENT)  \
  KEY(ProgressSkin,                   float,             0,     VALUE)           \
  KEY(DoneCollection,                 bool,              false, VALUE)           \
  KEY(ListCollectedGift,              std::vector<int>,  {},    COLLECTION)      \
  KEY(CatCollected,                   std::vector<int>,  {},    COLLECTION)      \
  KEY(DictIAP,                        IAPDict,           {},    COLLECTION)      \
  KEY(IAPUser,                        int,               0,     VALUE)           \
  KEY(ftue1_tutorial_lv1_swipe_cat_0, bool,              false, VALUE)           \
  KEY(ftue1_lv1_swipe_cat_1,          bool,              false, VALUE)           \
  KEY(ftue1_lv1_click_next,           bool,              false, VALUE)           \
  KEY(ftue1_x2_bonus_ads,             bool,              false, VALUE)           \
  KEY(ftue1_lv2_swipe_cat_0,          bool,              false, VALUE)           \
  KEY(ftue1_lv2_swipe_cat_1,          bool,              false, VALUE)           \
  KEY(ftue1_lv2_swipe_cat_2,          bool,              false, VALUE)           \
  KEY(ftue1_lv2_swipe_cat_3,          bool,              false, VALUE)           \
  KEY(ftue1_lv2_click_next,           bool,              false, VALUE)           \
  KEY(ftue1_user_click_booster_clue,  bool,              false, VALUE)           \
  KEY(ftue1_user_click_booster_bulb,  bool,              false, VALUE)           \
  KEY(ftue1_user_claim_cat,           bool,              false, VALUE)           \
  KEY(ftue1_loading_finish,           bool,              false, VALUE)           \
  KEY(ftue1_user_click_booster_eraser,bool,              false, VALUE)           \
  KEY(ftue1_user_click_booster_hint,  bool,              false, VALUE)           \
  KEY(_check_first_launched_time,     bool,              false, VALUE)           \
  KEY(_first_launched_time,           DateTimeAsTicks,   0,     MOMENT)          \
  KEY(rv_count,                       int,               0,     VALUE)           \
  KEY(total_coin_earn,                std::int64_t,      0,     VALUE)
// clang-format on

namespace ZazeVazeSample {

// NAMED_ENUM makes text of its arguments as they stand, so the table has to be expanded on the way there.
#define EXPANDED_ENUM(...) NAMED_ENUM(__VA_ARGS__)
// Keeps a row's name and lets the variadic part swallow its type, default and kind. The comma
// leads rather than trails, because None already stands before the first row; a trailing one would
// be left over after the last. KEY(Coin, int, 0, GUARDED), for instance, becomes ", Coin".
#define ENUMERATOR(name, ...) , name
// There is no comma after None, since each row brings its own; the list reads None, FirstOpen,
// FirstPlay and so on to total_coin_earn. None has no row, hence no type, default or kind. The
// enumerators' text is what SaveGameData hands on as the file name through NameOf. As the names
// are expanded on the way, one that is also a macro at this point would be replaced before it
// became text, and its file name would change with it. Both helper macros can go right afterwards,
// because the expansion is complete; SAVE_KEYS stays defined for those who include this header.
EXPANDED_ENUM(eData, None SAVE_KEYS(ENUMERATOR));
#undef ENUMERATOR
#undef EXPANDED_ENUM

}  // namespace ZazeVazeSample
