#pragma once

#include "platform/services/Parameters.h"
#include "services/analytics/IAnalytic.h"

namespace ZazeVaze {

/// Sends events to Firebase and reports the app's launch. What comes before Firebase is available is dropped.
class FirebaseAnalytics final : public IAnalytic {
 public:
  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& name) override;
  void TrackEvent(const std::string& name, const EventParams& parameters) override;

  /// A whole number, a real one, or else text: the three kinds that the service takes.
  static platform::Parameter ParseParameter(const std::string& paramName, const EventParam::Value& paramValue);

 private:
  void OnReady();
  static void ReportLaunch();

  std::string mUDID;
};

}  // namespace ZazeVaze
