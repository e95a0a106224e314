/*
 * Gives back lives as time passes and answers whether a level may start. The one-second event
 * drives OnOneSecUpdate, which compares the clock with the due time stored in GameData; the due
 * time is kept there, so lives earned between two ticks, however far apart, are caught up in one
 * go.
 */
#include "gameplay/flow/HeartManager.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/time/DateTimeManager.h"
#include "player/GameConfig.h"
#include "player/GameData.h"
#include "presentation/canvas/CanvasManager.h"

using namespace ZazeVaze;

namespace ZazeVazeSample {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

bool CanStartLevel() { return GameData::Instance()->IsUnlimitedHeart() || GameData::Instance()->CurrentHeart() > 0; }

}  // namespace

void HeartManager::OnCreate() {
  SceneSingleton::OnCreate();
  TovixUlts::DateTimeManager::Instance()->OneSecondUpdateEvent.Add(Bind(&HeartManager::OnOneSecUpdate));
}

void HeartManager::OnOneSecUpdate() {
  if (!GameData::AllDataLoaded()) return;

  GameData& data = *GameData::Instance();
  const DateTime now = DateTime::Now();
  // A clock that was set back, or a lost count of lives, would otherwise keep the player waiting for days or years.
  const DateTime latest = now.AddSeconds(GameConfig::Instance()->SecondsBetweenHearts());
  // Also starts the countdown after a life is spent from a full set: the due time then lies up to
  // a day ahead and is pulled in to one interval from now.
  if (!IsFullHeart() && data.TimeToAddHeart() > latest) data.SetTimeToAddHeart(latest);

  int refills = 0;
  // Gives one life per elapsed interval. With 30 minutes between lives, 1 of 5 left and a due time
  // 65 minutes ago, it gives three and leaves the next due in 25 minutes.
  for (bool full = false; !full && data.TimeToAddHeart() <= now; ++refills) {
    data.SetTimeToAddHeart(data.TimeToAddHeart().AddSeconds(GameConfig::Instance()->SecondsBetweenHearts()));
    data.CollectItem({ItemResourceType::Heart, 1}, true, "time", true, "time");
    full = IsFullHeart();
    // Must follow the step by one interval above, which it overrides.
    if (full) data.SetTimeToAddHeart(now.AddSeconds(kDay));
  }
  // One for each life, and one that moves the countdowns on.
  for (int i = 0; i <= refills; ++i) PostEvent(*this, EventID::UpdateHeart);
}

void HeartManager::CheckHeart(const Callback<bool>& callback) const { callback(CanStartLevel()); }

void HeartManager::UseHeart(const Callback<bool>& callback) const {
  // Read once, before the callback can change the lives, so the popup always agrees with the
  // answer given.
  const bool canStart = CanStartLevel();
  callback(canStart);
  if (!canStart) CanvasManager::Instance()->Push(eUIName::RefillHeart);
}

bool HeartManager::IsFullHeart() const {
  return GameData::Instance()->CurrentHeart() >= GameConfig::Instance()->MaxHeart();
}

bool HeartManager::IsInfinityHeart() const { return GameData::Instance()->IsUnlimitedHeart(); }

// Rounds down: 90 gives "1m" and 7199 gives "1h".
std::string HeartManager::FormatTime(int seconds) {
  if (seconds < kMinute) return std::to_string(seconds) + "s";
  if (seconds < kHour) return std::to_string(seconds / kMinute) + "m";
  if (seconds < kDay) return std::to_string(seconds / kHour) + "h";
  return std::to_string(seconds / kDay) + "d";
}

}  // namespace ZazeVazeSample
