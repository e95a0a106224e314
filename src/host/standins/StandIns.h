#pragma once

#include <utility>

#include "host/standins/AdsStandIn.h"
#include "host/standins/AppsFlyerStandIn.h"
#include "host/standins/FacebookStandIn.h"
#include "host/standins/FirebaseStandIn.h"
#include "host/standins/RemoteConfigStandIn.h"
#include "host/standins/StoreStandIn.h"
#include "platform/services/Services.h"

namespace host {

/// A local stand-in for every outside service, good for one run of the engine, which they must outlive.
struct StandIns {
  StandIns(ServicesFile file, const std::string& dataFolder)
      : settings(std::move(file)), journal(dataFolder + "/analytics.jsonl") {}
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

  /// Read at every call, so a service can be made to fail, or to recover, in the middle of a run.
  ServicesFile settings;
  LineFile journal;

  AdsStandIn ads{settings};
  StoreStandIn store{settings};
  FirebaseStandIn firebase{settings, journal};
  RemoteConfigStandIn remoteConfig{settings};
  AppsFlyerStandIn appsFlyer{journal};
  FacebookStandIn facebook{journal};

  platform::Services services{ads, store, firebase, firebase, remoteConfig, firebase, appsFlyer, facebook};
};

}  // namespace host
