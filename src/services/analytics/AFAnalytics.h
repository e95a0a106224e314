#pragma once

#include "services/analytics/IAnalytic.h"

namespace ZazeVaze {

/// Starts AppsFlyer's attribution and ad revenue, and sends it events with every value as text.
class AFAnalytics final : public IAnalytic {
 public:
  /// Stays empty: AppsFlyer tells devices apart by an id of its own.
  std::string mUDID;

  /// Takes the developer key and the app id.
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& name) override;
  void TrackEvent(const std::string& name, const EventParams& parameters) override;

  // What a receiver of conversion data would be told. Init registers none.
  static void onConversionDataSuccess(const std::string& conversionData);
  static void onConversionDataFail(const std::string& error);
  static void onAppOpenAttribution(const std::string& attributionData);
  static void onAppOpenAttributionFailure(const std::string& error);
};

}  // namespace ZazeVaze
