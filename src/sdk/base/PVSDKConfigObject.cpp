/*
 * Reads the keys and ids of the services from a JSON resource on first use and keeps the result,
 * with iOS and Android side by side. Missing or malformed data is logged or read as empty values,
 * so callers must check for an empty string and need not catch a DataError.
 */
#include "sdk/base/PVSDKConfigObject.h"

#include "engine/scene/JsonView.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"

namespace {

constexpr const char* kResource = "pavo-services";

PVSDKPlatformConfigObject ReadPlatform(const JsonView& json) {
  const auto text = [&](const char* section, const char* member) { return json[section][member].Or(std::string()); };
  // The values fill the nested structs by position, so their order here must follow the order of
  // the fields.
  return {
      {text("facebook_configs", "app_id"), text("facebook_configs", "client_token"),
       text("facebook_configs", "app_name")},
      {text("appsflyer_configs", "dev_key"), text("appsflyer_configs", "app_id")},
      {text("applovin_configs", "sdk_key"), json["applovin_configs"]["app_open_enable"].Or(false),
       text("applovin_configs", "app_open_ad_unit_id"), text("applovin_configs", "google_admob_app_id")},
      {text("privacy_configs", "privacy_policy_url"), text("privacy_configs", "terms_of_service_url"),
       text("privacy_configs", "users_tracking_usage_description")},
  };
}

// Each platform parses the text anew under its own catch, so bad data in one section leaves the
// other readable.
PVSDKPlatformConfigObject ParsePlatform(std::string_view text, std::string_view member, std::string_view title) {
  try {
    return ReadPlatform(JsonView::Parse(text, kResource)[member]);
  } catch (const DataError& error) {
    Log::Info("Exception read {} json: {}", title, error.what());
    return {};
  }
}

}  // namespace

PerRun<std::optional<PVSDKConfigObject>> PVSDKConfigObject::_pavoConfig;

const PVSDKConfigObject& PVSDKConfigObject::loadConfigFromJsonFile() {
  // A failed read is kept as well, as an empty configuration, so the file is not tried again.
  if (!*_pavoConfig) *_pavoConfig = FromResource(kResource);
  return **_pavoConfig;
}

PVSDKConfigObject PVSDKConfigObject::FromResource(std::string_view path) {
  try {
    return FromText(Resources::ReadFile(path, ".json"));
  } catch (const DataError&) {
    Log::Error("Không tìm thấy file: {}", path);
    return {};
  }
}

PVSDKConfigObject PVSDKConfigObject::FromText(std::string_view text) {
  return {{ParsePlatform(text, "ios", "iOS")}, {ParsePlatform(text, "android", "Android")}};
}
