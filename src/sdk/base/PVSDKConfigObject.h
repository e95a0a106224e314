#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/PerRun.h"

struct PVSDKFacebookConfigObject {
  std::string app_id, client_token, app_name;
};

struct PVSDKAppsflyerConfigObject {
  std::string dev_key, app_id;
};

struct PVSDKApplovinConfigObject {
  std::string sdk_key;
  bool app_open_enable = false;
  std::string app_open_ad_unit_id, google_admob_app_id;
};

struct PVSDKPrivacyConfigObject {
  std::string privacy_policy_url, terms_of_service_url, users_tracking_usage_description;
};

struct PVSDKPlatformConfigObject {
  PVSDKFacebookConfigObject facebook_configs;
  PVSDKAppsflyerConfigObject appsflyer_configs;
  PVSDKApplovinConfigObject applovin_configs;
  PVSDKPrivacyConfigObject privacy_configs;
};

struct PVSDKiOSConfigObject {
  PVSDKPlatformConfigObject ios;
};

struct PVSDKAndroidConfigObject {
  PVSDKPlatformConfigObject android;
};

/// The publisher's accounts. Whatever is missing or cannot be read is empty.
struct PVSDKConfigObject {
  PVSDKiOSConfigObject ios;
  PVSDKAndroidConfigObject android;

  static PerRun<std::optional<PVSDKConfigObject>> _pavoConfig;

  /// The resource "pavo-services", read once in a run.
  static const PVSDKConfigObject& loadConfigFromJsonFile();
  /// Android's, on every platform.
  static const PVSDKPlatformConfigObject& getPlatformConfigObject() { return loadConfigFromJsonFile().android.android; }

  static PVSDKConfigObject FromResource(std::string_view path);
  /// The two platforms are read apart, so that a fault in one does not cost the other.
  static PVSDKConfigObject FromText(std::string_view text);
};
