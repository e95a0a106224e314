#pragma once

#include <mutex>

#include "host/standins/ServicesFile.h"
#include "platform/services/RemoteConfig.h"

namespace host {

/// A remote configuration whose server is the services file. Nothing of it outlasts the run.
class RemoteConfigStandIn final : public platform::RemoteConfig {
 public:
  explicit RemoteConfigStandIn(const ServicesFile& settings) : _settings(settings) {}

  void Fetch(int cacheExpirationSeconds, std::function<void(const platform::FetchResult&)> done) override;
  void Activate() override;
  void SetDefaults(platform::TextPairs defaults, std::function<void()> done) override;
  std::string GetString(const std::string& key) const override;

 private:
  const ServicesFile& _settings;
  mutable std::mutex _mutex;
  platform::TextPairs _fetched, _active, _defaults;
};

}  // namespace host
