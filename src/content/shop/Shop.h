#pragma once

#include "engine/scene/Catalog.h"

namespace content {

/// Fills `page` with the awning and the list of all products. The top of the page is left plain, for a currency bar.
void BuildShopPage(Node& page);

/// The shop's popup and the offer to remove the ads.
void RegisterShop(Catalog& catalog);

}  // namespace content
