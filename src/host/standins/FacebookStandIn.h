#pragma once

#include "host/standins/Journal.h"
#include "platform/services/Facebook.h"

namespace host {

/// App events that go to the journal. It has no dialogs, so it never covers the game.
class FacebookStandIn final : public platform::Facebook {
 public:
  explicit FacebookStandIn(LineFile& journal) : _journal(journal, "facebook") {}

  void Initialize(std::function<void()> done, std::function<void(bool shown)> onGameShown) override;
  bool IsInitialized() const override { return _initialized; }
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, float valueToSum, const platform::Parameters& parameters) override;

 private:
  Journal _journal;
  bool _initialized = false;
};

}  // namespace host
