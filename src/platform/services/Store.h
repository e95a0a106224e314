#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the app tells the store that it sells.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// What the store knows of a product.
struct Product {
  std::string id;
  bool availableToPurchase = false;
  std::string priceText;  ///< As the player's country writes it.
  std::string currencyCode;
  double localPrice = 0;
  bool subscribed = false;  ///< Its receipt holds a subscription that has not run out.
};

/// Paid for, and owed to the player until it is finished.
struct Purchase {
  std::string transactionId;
  Product product;
};

struct PurchaseFailure {
  std::string productId;
  std::string reason;  ///< One word, such as "PaymentDeclined".
  /// What the store has itself told the player, when it has; a cancelled purchase always has one.
  std::optional<std::string> description;
};

struct StoreListener {
  std::function<void()> onInitialized;
  std::function<void(const std::string& reason)> onInitializeFailed;
  /// New and restored purchases, and after onInitialized those that an earlier run left unfinished.
  std::function<void(const Purchase&)> onPurchase;
  std::function<void(const PurchaseFailure&)> onPurchaseFailed;
};

/// The device's app store.
class Store {
 public:
  virtual ~Store() = default;

  /// Connects. A later call replaces the products and the listener.
  virtual void Initialize(std::vector<ProductDefinition> products, StoreListener listener) = 0;
  /// Nothing for an id that was not registered, or before the store is connected.
  virtual std::optional<Product> FindProduct(const std::string& id) const = 0;
  /// Ends in exactly one onPurchase or onPurchaseFailed.
  virtual void Buy(const std::string& id) = 0;
  /// Says that the player has received a purchase. Until then it is delivered again at every start.
  virtual void Finish(const std::string& transactionId) = 0;
  /// Delivers again whatever the player owns for good, then says whether that worked.
  virtual void Restore(std::function<void(bool succeeded)> done) = 0;
};

}  // namespace platform
