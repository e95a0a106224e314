#pragma once

#include "host/standins/Journal.h"
#include "platform/services/Facebook.h"

namespace host {

/// App events that go to the journal. It has no dialogs, so it never covers the game of its own accord.
class FacebookStandIn final : public platform::Facebook {
 public:
  explicit FacebookStandIn(LineFile& journal) : _journal(journal, "facebook") {}

  /// Reports in the next frame that a dialog has covered the game, or has gone.
  void ReportGameShown(bool shown);

  void Initialize(std::function<void()> done, std::function<void(bool shown)> onGameShown) override;
  bool IsInitialized() const override { return _initialized; }
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, float valueToSum, const platform::Parameters& parameters) override;

 private:
  Journal _journal;
  std::function<void(bool shown)> _onGameShown;
  bool _initialized = false;
};

}  // namespace host
