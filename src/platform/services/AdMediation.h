#pragma once

#include <functional>
#include <string>

#include "platform/Geometry.h"

namespace platform {

/// Banners and MRECs are views that stand beside the game; the others cover it.
enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen };
enum class AdViewPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

struct AdInfo {
  std::string adUnitId, format, networkName;
  double revenue = 0;  ///< US dollars.
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

/// Something that happened to an ad unit.
///
/// Showing a full-screen ad ends in DisplayFailed, or goes Displayed, RevenuePaid, Rewarded if it was earned, Hidden.
struct AdEvent {
  enum class Kind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    Rewarded,
    Hidden,
    Expanded,
    Collapsed,
  };

  Kind kind = Kind::Loaded;
  AdInfo info;      ///< After a failed load, only the unit id and the format.
  AdError error;    ///< LoadFailed and DisplayFailed.
  AdReward reward;  ///< Rewarded.
};

/// The ad mediation service, AppLovin MAX.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual void AddInitializedListener(std::function<void()> listener) = 0;
  /// Hears of every unit of that format.
  virtual void AddAdListener(AdFormat format, std::function<void(const AdEvent&)> listener) = 0;

  // Full-screen ads. A loaded one can be shown once.

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  // Views.

  /// Starts a hidden view loading. For a unit that has one, it loads again and keeps the rest.
  virtual void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) = 0;
  virtual void SetViewParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
  virtual void SetViewBackground(const std::string& unit, Color color) = 0;
  virtual void MoveView(const std::string& unit, AdViewPosition position) = 0;
  /// A view that is to be visible appears once it has loaded.
  virtual void SetViewVisible(const std::string& unit, bool visible) = 0;
  virtual void DestroyView(const std::string& unit) = 0;

  // Consent and debugging.

  virtual bool HasUserConsent() const = 0;
  /// Lets a player who has answered before answer again. The error is empty when all went well.
  virtual void ShowConsentFlow(std::function<void(const std::string& error)> done) = 0;
  virtual void ShowMediationDebugger() = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
};

}  // namespace platform
