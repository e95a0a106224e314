/*
 * Defines the sets of names that analytics events draw on: screens, ad and purchase states, game
 * progress, buttons and placements. EventParam turns a value of such a set into its bare name,
 * without the set it came from. The parameter's own name therefore has to tell sets apart where
 * they share a word, as ScreenID and GamePlayState do with "victory".
 */
#pragma once

#include "engine/scene/EnumNames.h"

/// The analytics vocabulary. The names are sent as they are written, so none may be respelt.
namespace ZazeVazeSample::AnalyticID {

// The numbers jump here: language_popup is 13, more_booster_popup 50 and currency 60. A screen
// added right after language_popup takes 14 and moves none of the later ones, while one added
// after the jump shifts those behind it.
NAMED_ENUM(ScreenID, none, home, gameplay, setting, pause, shop, skin_shop, spin, daily_reward, victory, lose, revive,
           new_version, language_popup, more_booster_popup = 50, refill_heart, lose_heart_popup, are_you_sure_popup,
           bg_banner, add_item_effect_popup, unlock_booster, collect_chest_star, collection_show_popup,
           remove_ads_popup, currency);

// Loading and showing fail under separate names, load_failed and show_failed, beside a general
// failed.
NAMED_ENUM(MonetizationState, none, click, loaded, completed, pending, load_failed, show_failed, deny, show_success,
           close, failed, request, show_request, server_ready, interval_ready, server_failed, interval_failed);

// One of these, iap, is a purchase and not an ad format, so code that switches on the type has to
// expect it.
NAMED_ENUM(AdsType, none, banner, interstitial, rewarded, iap, app_open);

NAMED_ENUM(GamePlayEvent, none, game_start, game_playing, game_end);

NAMED_ENUM(GamePlayParam, none, level, mode, map, location, state);

// The names victory, lose, revive and pause are also screens; pause and replay are also buttons.
NAMED_ENUM(GamePlayState, none, victory, lose, die, revive, quit, skip, pause, playing, replay);

NAMED_ENUM(GameEconomyState, none, spend, earn);

NAMED_ENUM(GameItemState, none, unlock, trying, select, preview);

NAMED_ENUM(UseBehaviourState, none, app_quit, uninstall);

NAMED_ENUM(GameModeName, none, main, story);

/// Picks a row of the ad-unit tables.
NAMED_ENUM(KeyAds, none);

// The word "continue" is reserved in C++ and can't be an enumerator, so the button's name is
// continues. Several names recur in other sets, such as spin_ads in LocationTracking and trying
// and select in GameItemState. A button put in the middle changes the numbers of those after it,
// but not the names that are sent.
NAMED_ENUM(ButtonID, none, play, home, close, open, setting, sound, music, vibration, more_coin, more_diamond,
           ads_coin_iap, ads_diamond_iap, restore_iap, remove_ads, no_thanks, get, trying, select, pause, replay,
           resume, buy_free, buy_by_iap, buy_by_diamond, buy_by_coin, open_free, open_by_ads, open_by_coin,
           open_by_diamond, x2_reward_free, x2_reward_ads, get_it, continues, revive_free, revive_ads, rewards_free,
           rewards_ads, open_spin, spin_free, spin_ads, shop_iap, shop_skin, special, more_game, random_by_coin,
           random_by_diamond, yes, no, update, free_coin, remove_ads_bundle, beginner_bundle, great_bundle, epic_bundle,
           giant_bundle, mega_bundle, champion_bundle, god_bundle, gold_pack, ticket, collection, erase, hint, gift,
           cat_collection, stay, give_up);

/// The placement that goes with every ad request, purchase and grant.
NAMED_ENUM(LocationTracking, none, main_menu, gameplay, spin_popup, daily_reward_popup, skin_popup, shop_popup,
           coin_pack_shop, diamond_pack_shop, coin_ads_shop, diamond_ads_shop, lose_popup, victory_popup,
           x2_reward_victory, revive_popup, x2_reward_spin, unlock_by_diamond_skin_popup, unlock_by_coin_skin_popup,
           random_skin_coin, random_skin_diamond, more_coin_skin_popup, unlock_by_ads_skin_popup, new_skin_popup,
           more_time_popup, booster_popup, bonus_diamond_ads_shop, x2_daily_reward, bonus_x2_daily_reward,
           bonus_more_time, bonus_revive_popup, bonus_try_skill, skill_popup, coin_ads_shop_skin, bonus_skin_popup,
           bonus_coin_ads_skin_popup, bonus_skin_ads_skin_popup, unlock_skin_ads_skin_popup, bonus_x2_reward_victory,
           close_victory_popup, bonus_get_new_skin, get_new_skin, get_diamond_new_skin, spin_ads, bonus_spin_ads,
           bonus_x2_reward_spin, setting_replay, setting_back_home, splash, heart_ads_more_heart_popup, revive_heart,
           heart_coin_refill, revive_time_popup, skip_level_setting, booster_coin, ads_more_booster, lose_replay,
           lose_back_home, ads_out_of_live, coin_revive_outoflive, heart_coin_refill_out_of_live, are_you_sure,
           win_level_x2, win_level, collection_popup, x2_chest);

}  // namespace ZazeVazeSample::AnalyticID
