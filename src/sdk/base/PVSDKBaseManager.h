#pragma once

/// The base of the wrapper's managers. They hand themselves to the services as listeners, so none can be copied.
class PVSDKBaseManager {
 public:
  PVSDKBaseManager() = default;
  PVSDKBaseManager(const PVSDKBaseManager&) = delete;
  PVSDKBaseManager& operator=(const PVSDKBaseManager&) = delete;
  virtual ~PVSDKBaseManager() = default;
};
