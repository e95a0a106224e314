/*
 * Declares the ad service and the state behind it. Full-screen ads are tracked by format and unit
 * in _loading and _ready, views by unit alone in _views. Setters with an empty body accept calls
 * that make no difference to a test ad.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "host/standins/Card.h"
#include "host/standins/ServicesFile.h"
#include "platform/services/AdMediation.h"

namespace host {

/// Ad mediation whose ads are cards marked "Test ad".
class AdsStandIn final : public platform::AdMediation {
 public:
  // Also the number that the countdown starts from, which drops by one each second: 3, 2, 1.
  static constexpr int kRewardSeconds = 3;

  // Keeps a reference, so the settings must outlive this object, and a change of their ads mode
  // counts from the next answer or show.
  explicit AdsStandIn(const ServicesFile& settings) : _settings(settings) {}

  /// Tells the listeners in the next frame that this happened.
  void Report(platform::AdFormat format, const std::string& unit, platform::AdEvent::Kind kind);

  void SetSdkKey(const std::string& /*key*/) override {}
  void Initialize() override;
  void AddInitializedListener(std::function<void()> listener) override;
  void AddAdListener(platform::AdFormat format, std::function<void(const platform::AdEvent&)> listener) override;

  void Load(platform::AdFormat format, const std::string& unit) override;
  bool IsReady(platform::AdFormat format, const std::string& unit) const override;
  void Show(platform::AdFormat format, const std::string& unit) override;

  void CreateView(platform::AdFormat format, const std::string& unit, platform::AdViewPosition position) override;
  // A test ad has one size, and covers its background.
  void SetViewParameter(const std::string& /*unit*/, const std::string& /*key*/,
                        const std::string& /*value*/) override {}
  void SetViewBackground(const std::string& /*unit*/, Color /*color*/) override {}
  void MoveView(const std::string& unit, platform::AdViewPosition position) override;
  void SetViewVisible(const std::string& unit, bool visible) override;
  void DestroyView(const std::string& unit) override;

  bool HasUserConsent() const override { return false; }
  void ShowConsentFlow(std::function<void(const std::string& error)> done) override;
  void ShowMediationDebugger() override;
  void SetCreativeDebuggerEnabled(bool /*enabled*/) override {}

 private:
  struct View {
    platform::AdFormat format = platform::AdFormat::Banner;
    platform::AdViewPosition position = platform::AdViewPosition::BottomCenter;
    // The card is open only while both are true. Either may come first, since a view can be made
    // visible before its load is answered.
    bool loaded = false, visible = false;
    Ref<Card> card;
  };

  bool Fills() const { return _initialized && _settings.ads != AdsMode::no_fill; }
  void Announce(platform::AdFormat format, const std::string& unit, platform::AdEvent::Kind kind);
  void OpenFullScreen(platform::AdFormat format, const std::string& unit);
  Routine CountDownToReward(Ref<Card> card, std::string unit);
  void Refresh(const std::string& unit);

  const ServicesFile& _settings;
  bool _initialized = false;
  std::vector<std::function<void()>> _initializedListeners;
  std::map<platform::AdFormat, std::vector<std::function<void(const platform::AdEvent&)>>> _listeners;
  // A unit stays in _ready from a filled load until Show takes it out, and may be loading again
  // meanwhile.
  std::map<platform::AdFormat, std::set<std::string>> _loading, _ready;
  std::map<std::string, View> _views;
  // Holds off a second full-screen ad: Show refuses while this refers to a card.
  Ref<Card> _fullScreen;
};

}  // namespace host
