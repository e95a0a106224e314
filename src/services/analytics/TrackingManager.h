#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/analytics/AnalyticID.h"
#include "foundation/analytics/EventParams.h"
#include "foundation/patterns/SceneSingleton.h"
#include "platform/services/AppsFlyer.h"
#include "services/analytics/IAnalytic.h"

namespace ZazeVaze {

namespace AnalyticID = ZazeVazeSample::AnalyticID;

/// The one door through which the game reports analytics. Event names lose their blanks, and whatever is reported
/// before the first frame, or before Firebase is available, is dropped.
class TrackingManager : public SceneSingleton<TrackingManager> {
 public:
  bool IsInited() const { return _isInited; }
  /// The kind of the full-screen ad that was shown last, for two seconds.
  AnalyticID::AdsType AdsType() const { return adsType; }
  /// "online" or "offline", as events say it.
  static const char* Connection();

  void TrackFirebaseEvent(std::string_view eventName);
  void TrackFirebaseEvent(std::string_view eventName, const EventParams& parameters);
  /// To every general back-end.
  void TrackEvent(std::string_view eventName);
  void TrackEvent(std::string_view eventName, const EventParams& parameters);
  void SetUserProperty(const std::string& key, const std::string& value);

  void TrackGameScreen(AnalyticID::ScreenID screen);
  void TrackButtonGameScreen(AnalyticID::ScreenID screen, AnalyticID::ButtonID button);
  void ShowAdsEvent(AnalyticID::AdsType type);
  void CloseAdsEvent();

  void TrackAfEvent(std::string_view eventName);
  void TrackAfEvent(std::string_view eventName, const EventParams& parameters);
  /// One impression's revenue in US dollars. A mediation other than ironSource or MAX counts as AdMob.
  void TrackAfRevenue(const std::string& network, platform::MediationNetwork mediation, double revenue,
                      const platform::TextPairs& extras);
  void TrackAfIAPRevenue(const std::string& contentType, const std::string& currency, const std::string& revenue);

  // Builders of general events. The extra parameters follow the fixed ones.
  void TrackLevelFirstSkip(int level, AnalyticID::GameModeName mode);
  void TrackLevelFirstReplay(int level, AnalyticID::GameModeName mode);
  void TrackGamePlay(AnalyticID::GamePlayEvent event, int level, AnalyticID::GameModeName mode,
                     const EventParams& extra = {});
  void TrackGameEconomy(const std::string& currency, int value, AnalyticID::GameEconomyState state,
                        AnalyticID::LocationTracking location, const EventParams& extra = {});
  void TrackGameSkin(const std::string& type, int id, AnalyticID::GameItemState state,
                     AnalyticID::LocationTracking location, const EventParams& extra = {});
  void TrackGameSkill(const std::string& type, AnalyticID::GameItemState state, AnalyticID::LocationTracking location,
                      const EventParams& extra = {});
  void TrackUserBehavior(AnalyticID::UseBehaviourState state, AnalyticID::LocationTracking location,
                         const EventParams& extra = {});

  // Moments that the game announces and that no service in use wants to hear of.
  void TrackLevelFirstPlay(int /*level*/, AnalyticID::GameModeName /*mode*/) {}
  void TrackLevelFirstVictory(int /*level*/, AnalyticID::GameModeName /*mode*/) {}
  void TrackLevelFirstLose(int /*level*/, AnalyticID::GameModeName /*mode*/) {}
  void TrackLevelStartCostCenter(int /*level*/, AnalyticID::GameModeName /*mode*/) {}
  void TrackLevelEndCostCenter(int /*level*/, AnalyticID::GameModeName /*mode*/, bool /*success*/) {}
  void TrackIAP(const std::string& /*productId*/, AnalyticID::MonetizationState /*state*/) {}

 private:
  void OnFirstFrame() override;
  void OnFocusChanged(bool hasFocus) override;
  void InitTracking();
  void ListenToGameData();
  void TrackLevelFirst(std::string_view action, int level, AnalyticID::GameModeName mode);
  void ClearAdsTypeSoon();

  std::string currentScreen = "loading";  // The one that a tracker reported last.
  std::string afDevKey, afAppID;
  std::unique_ptr<IAnalytic> firebaseAnalytics, afAnalytics;
  std::vector<IAnalytic*> Analytics, LimitedAnalytics;
  AnalyticID::AdsType adsType = AnalyticID::AdsType::none;
  bool _isInited = false;
  int focusCount = 0;
};

}  // namespace ZazeVaze
