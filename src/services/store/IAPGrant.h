#pragma once

#include <vector>

#include "player/items/CurrencyInfo.h"
#include "services/store/IAPItemName.h"

/// What a product gives. The shop shows the same table that the purchase pays out from.
struct IAPGrant {
  bool removesAds = false;
  /// In the order they are given. Unlimited lives are in seconds.
  std::vector<ZazeVazeSample::CurrencyInfo> items;

  static IAPGrant Of(IAPItemName product);
};
