#pragma once

#include "sdk/base/PVSDKBaseManager.h"

/// The base of the managers of one ad format each.
class PVSDKAdsBaseAdsFormatManager : public PVSDKBaseManager {};
