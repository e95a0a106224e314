#pragma once

#include <optional>
#include <string>

#include "engine/scene/JsonView.h"
#include "platform/services/Parameters.h"

namespace host {

NAMED_ENUM(AdsMode, fill, no_fill, fail_to_show);
NAMED_ENUM(StoreMode, ok, unavailable, decline);
NAMED_ENUM(FirebaseMode, ok, unavailable, fetch_fails);

/// How the stand-ins are to behave: what `--services FILE` says.
struct ServicesFile {
  std::optional<std::string> deviceId;  ///< In place of the stored one.
  bool online = true;
  AdsMode ads = AdsMode::fill;
  StoreMode store = StoreMode::ok;
  FirebaseMode firebase = FirebaseMode::ok;
  platform::TextPairs remoteConfig;

  /// Both throw a DataError that names the file and the member.
  static ServicesFile Load(const std::string& path);
  static ServicesFile Read(const JsonView& json);
};

}  // namespace host
