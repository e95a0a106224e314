#pragma once

#include <string_view>

#include "content/kit/Theme.h"
#include "foundation/analytics/AnalyticID.h"
#include "services/store/IAPItemName.h"

class Node;

namespace content {

/// How a product is presented. What it grants comes from IAPGrant, and its price from the store.
struct Offer {
  IAPItemName product;
  ZazeVazeSample::AnalyticID::ButtonID button;
  std::string_view title;
  kit::Tone tone = kit::Yellow;
};

inline constexpr Offer kRemoveAds{IAPItemName::RemoveAds, ZazeVazeSample::AnalyticID::ButtonID::remove_ads, "No ads",
                                  kit::Pink};
inline constexpr Offer kRemoveAdsBundle{IAPItemName::RemoveAdsBundle,
                                        ZazeVazeSample::AnalyticID::ButtonID::remove_ads_bundle, "No ads + treats",
                                        kit::Purple};

// A card is named after its product, and reports `screen` as the place of the purchase.

/// Its picture and all that it grants, over a band with its title and price.
Node& MakeWideCard(Node& parent, const Offer& offer, float width, ZazeVazeSample::AnalyticID::ScreenID screen);
/// An upright one, for a pack of coins.
Node& MakeCoinCard(Node& parent, IAPItemName pack, float width, ZazeVazeSample::AnalyticID::ScreenID screen);

}  // namespace content
