/*
 * Redraws the life count, the infinity sign and the timer text from the player data, once on
 * showing and again at each UpdateHeart event. It keeps no clock of its own, so the time left
 * moves on only when CheckHeart runs.
 */
#include "screens/home/HeartUI.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "gameplay/flow/HeartManager.h"
#include "player/GameData.h"

using namespace ZazeVazeSample;

void HeartUI::OnShown() {
  RegisterListener(EventID::UpdateHeart, Bind(&HeartUI::CheckHeart));
  CheckHeart();
}

void HeartUI::OnHidden() { RemoveListener(EventID::UpdateHeart, Bind(&HeartUI::CheckHeart)); }

void HeartUI::CheckHeart() {
  const GameData& player = *GameData::Instance();
  const bool unlimited = player.IsUnlimitedHeart();
  _heartCountTxt->SetText(std::to_string(player.CurrentHeart()));
  _heartCountTxt->SetActive(!unlimited);
  _infinityTxt->SetActive(unlimited);
  _heartRestoreTxt->SetText(GetText());
}

std::string HeartUI::GetText() {
  const GameData& player = *GameData::Instance();
  // Tested before the full count, so that an unlimited period shows its time left even when the
  // hearts are full.
  if (player.IsUnlimitedHeart()) return FormatTime(player.TimeEndUnlimitedHeart() - DateTime::Now());
  if (HeartManager::Instance()->IsFullHeart()) return "MAX";
  return FormatTime(player.TimeToAddHeart() - DateTime::Now());
}

std::string HeartUI::FormatTime(TimeSpan span) {
  span = std::max(span, TimeSpan());
  // Hours come from the whole span, so days are counted in: 1 day, 2 hours and 5 minutes gives
  // "26h:05".
  const std::int64_t hours = span.Ticks() / TimeSpan::kTicksPerHour;
  if (hours < 1) return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
  return fmt::format("{:02}h:{:02}", hours, span.Minutes());
}
