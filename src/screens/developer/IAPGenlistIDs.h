#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class JsonView;

/// Writes "iap.csv", the product list for the store's console, into the data folder when its scene starts.
class IAPGenlistIDs : public Component {
 public:
  struct IAPProduct {
    std::string name, des, id;
    /// Prices are keys of `pricingIDs`.
    std::string defaultPrice;
    /// Each country sells a product of its own, at the price with the same index.
    std::vector<std::string> countryIds, countryPrices;

    static IAPProduct Read(const JsonView& json);
  };

  // Set by the scene.
  std::vector<IAPProduct> iAPProducts;
  std::string countryID, jsonTemplate;

  /// The console's pricing template for each price.
  std::map<std::string, std::string> pricingIDs;
  std::string fileName;

  IAPGenlistIDs();

 private:
  void OnFirstFrame() override;
  std::string LinesOf(const IAPProduct& product) const;
  const std::string& TemplateOf(const IAPProduct& product, const std::string& price) const;
};
