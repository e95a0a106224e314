#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/patterns/SceneSingleton.h"
#include "platform/services/Store.h"
#include "services/store/IAPItemName.h"

class JsonView;

/// Sells the shop's products through the device's store, and gives the player what was bought.
class IAPManager : public ZazeVaze::SceneSingleton<IAPManager> {
 public:
  using IAPItemName = ::IAPItemName;

  struct IAPProduct {
    std::string name;          ///< Of an IAPItemName.
    std::string trackingName;  ///< Its "product_id" in analytics.
    platform::ProductType productType = platform::ProductType::Consumable;
    std::string key;  ///< Its id in the store.

    static IAPProduct Read(const JsonView& json);
  };

  // Set by the template.
  std::vector<IAPProduct> products;

  /// Connects to the store, unless that is done.
  void InitIAP();
  bool IsInitialized() const;
  /// The first entry of that name, or null.
  const IAPProduct* FindProduct(std::string_view name) const;
  /// The store's own price text; empty until the store is ready, and for a name that it does not sell.
  std::string GetProducePriceFromStore(std::string_view name) const;
  /// Starts a purchase behind the loading overlay. `locationTracking` is its placement in analytics.
  void BuyProductID(std::string_view name, std::string_view locationTracking);
  /// Only Apple's store has to be asked for this.
  void RestorePurchases();

 private:
  void OnFirstFrame() override;
  void InitializePurchasing();
  void OnInitialized();
  void OnInitializeFailed(const std::string& reason);
  void ProcessPurchase(const platform::Purchase& purchase);
  void OnPurchaseFailed(const platform::PurchaseFailure& failure);
  void OnRestored(bool succeeded);
  std::optional<IAPItemName> ItemSoldAs(const std::string& id) const;
  void StartPurchase(const IAPProduct& entry);
  void Grant(IAPItemName item, bool withItems);
  void ReportPurchase(const IAPProduct& entry, const platform::Product& product);
};
