/*
 * Connects to the device's store, starts purchases and pays out what the store reports as bought.
 * The connection is first tried two seconds after the first frame; success sets m_StoreController,
 * which marks the manager as initialized. BuyProductID only sends a request, and the answer
 * arrives later in ProcessPurchase or OnPurchaseFailed. ProcessPurchase maps the store id back to
 * a product, grants it, counts it, reports it and finishes the transaction, in that order. The
 * purchase counts kept in GameData decide whether something owned for good pays its items again.
 */
#include "services/store/IAPManager.h"

#include <algorithm>

#include "engine/OutsideServices.h"
#include "engine/scene/JsonView.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/math/Saturating.h"
#include "foundation/routines/CoroutineUtils.h"
#include "platform/System.h"
#include "player/GameData.h"
#include "services/ads/API.h"
#include "services/analytics/TrackingManager.h"
#include "services/store/IAPGrant.h"

using namespace ZazeVaze;
using namespace ZazeVazeSample;
using AnalyticID::LocationTracking;
using AnalyticID::MonetizationState;
using platform::ProductType;

namespace {

constexpr float kStartDelay = 2;
constexpr float kFailureSeconds = 0.5F;

/// Null until the store is connected.
PerRun<platform::Store*> m_StoreController;

ProductType ReadProductType(const JsonView& json) {
  const auto name = json.As<std::string>();
  if (name == "Consumable") return ProductType::Consumable;
  if (name == "NonConsumable") return ProductType::NonConsumable;
  if (name == "Subscription") return ProductType::Subscription;
  json.Fail("must be one of Consumable, NonConsumable, Subscription");
}

// Gives nothing for a missing entry, before the store is connected, or when the store does not
// find the key, so callers need one test for all three.
std::optional<platform::Product> StoreProduct(const IAPManager::IAPProduct* entry) {
  return entry && *m_StoreController ? (*m_StoreController)->FindProduct(entry->key) : std::nullopt;
}

// Changes the text of the loading overlay and lets it go after half a second, so callers raise the
// overlay first.
void FailBriefly(std::string_view text) {
  API::Instance()->SetLoadingInfoText(text);
  API::Instance()->DisableLoadingWithTime(kFailureSeconds);
}

void CountBuyer() {
  GameData& data = *GameData::Instance();
  TrackingManager::Instance()->SetUserProperty("is_iap_user", "true");
  data.SetIAPUser(SaturatingAdd(data.IAPUser(), 1));
  TrackingManager::Instance()->SetUserProperty("iap_count", std::to_string(data.IAPUser()));
}

// Zero for an id that was never counted, which is what lets ProcessPurchase recognise a first
// delivery.
int TimesBought(const std::string& id) {
  const IAPData* bought = GameData::Instance()->DictIAP().TryGetValue(id);
  return bought ? bought->quantity : 0;
}

void CountPurchase(const std::string& id) {
  GameData& data = *GameData::Instance();
  data.DictIAP().SetElementAtKey(id, {id, SaturatingAdd(TimesBought(id), 1)});
  data.SetDictIAP(data.DictIAP());
}

}  // namespace

IAPManager::IAPProduct IAPManager::IAPProduct::Read(const JsonView& json) {
  // The name goes through the enum and back, so a loaded entry bears a name that ItemSoldAs will
  // look up.
  return {std::string(NameOf(json["name"].As<IAPItemName>())), json["trackingName"].As<std::string>(),
          ReadProductType(json["productType"]), json["key"].As<std::string>()};
}

void IAPManager::OnFirstFrame() {
  // Runs on unscaled time, so a paused game does not hold up the connection.
  TovixUlts::CoroutineUtils::DelayedCall(*this, kStartDelay, Bind(&IAPManager::InitIAP), /*ignoreTimeScale=*/true);
}

void IAPManager::InitIAP() {
  if (!IsInitialized()) InitializePurchasing();
}

bool IAPManager::IsInitialized() const { return *m_StoreController != nullptr; }

void IAPManager::InitializePurchasing() {
  std::vector<platform::ProductDefinition> definitions;
  for (const IAPProduct& entry : products) {
    Log::Info("IAP builder: " + entry.key);
    definitions.push_back({entry.key, entry.productType});
  }
  OutsideServices().store.Initialize(
      std::move(definitions),
      {Action(Bind(&IAPManager::OnInitialized)), Callback<const std::string&>(Bind(&IAPManager::OnInitializeFailed)),
       Callback<const platform::Purchase&>(Bind(&IAPManager::ProcessPurchase)),
       Callback<const platform::PurchaseFailure&>(Bind(&IAPManager::OnPurchaseFailed))});
}

void IAPManager::OnInitialized() {
  Log::Info("OnInitialized: PASS");
  *m_StoreController = &OutsideServices().store;
  // StoreProduct finds nothing while the controller is null, so this loop has to come after the
  // assignment.
  for (const IAPProduct& entry : products) {
    if (entry.productType != ProductType::Subscription) continue;
    // No subscription gives anything by itself, so this is only for the record.
    const std::optional<platform::Product> product = StoreProduct(&entry);
    if (product && product->subscribed) Log::Info("The subscription {} is active", entry.key);
  }
}

// Leaves the controller null, so the next StartPurchase tries to connect again.
void IAPManager::OnInitializeFailed(const std::string& reason) {
  Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
}

const IAPManager::IAPProduct* IAPManager::FindProduct(std::string_view name) const {
  const auto entry = std::ranges::find(products, name, &IAPProduct::name);
  return entry == products.end() ? nullptr : &*entry;
}

std::optional<IAPItemName> IAPManager::ItemSoldAs(const std::string& id) const {
  // Searches by product name and compares store keys, so an entry counts only if it is the first
  // of its name; if two products share a key, the earlier enumerator wins.
  for (const Enumerator& item : Enumerators<IAPItemName>()) {
    const IAPProduct* entry = FindProduct(item.name);
    if (entry && entry->key == id) return static_cast<IAPItemName>(item.value);
  }
  return std::nullopt;
}

std::string IAPManager::GetProducePriceFromStore(std::string_view name) const {
  const std::optional<platform::Product> product = StoreProduct(FindProduct(name));
  return product ? product->priceText : "";
}

void IAPManager::BuyProductID(std::string_view name, std::string_view locationTracking) {
  API& api = *API::Instance();
  const IAPProduct* entry = FindProduct(name);
  // An unknown name stops before the click is tracked, since that event needs the entry's
  // trackingName.
  if (!entry) {
    Log::Error("BuyProductID: FAIL. The catalogue has no product named '{}'", name);
    api.ActiveLoading(true);
    return FailBriefly("Connecting failed!");
  }

  TrackingManager::Instance()->TrackFirebaseEvent("iap_click", {{"placement", locationTracking},
                                                                {"product_id", entry->trackingName},
                                                                {"level", GameData::Instance()->CurrentLevel()}});
  api.ActiveLoading(true, "Connecting...");
  // The store is still asked, since it may be reachable when the device thinks nothing is.
  if (api.HasTurnOffInternet()) FailBriefly("No Internet!");
  StartPurchase(*entry);
}

void IAPManager::StartPurchase(const IAPProduct& entry) {
  const std::optional<platform::Product> product = StoreProduct(&entry);
  // Tested first, because product is also empty without a connection and would be taken for one
  // that is not on sale. This attempt ends here: InitIAP starts a new connection, but nothing
  // repeats the purchase once it is ready.
  if (!IsInitialized()) {
    InitIAP();
    Log::Info("BuyProductID FAIL. Not initialized.");
    FailBriefly("Connecting failed!");
  } else if (!product || !product->availableToPurchase) {
    Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    API::Instance()->ActiveLoading(false);
  } else {
    Log::Info("Purchasing product asychronously: '{}'", entry.key);
    (*m_StoreController)->Buy(entry.key);
  }
}

void IAPManager::ProcessPurchase(const platform::Purchase& purchase) {
  const std::string& id = purchase.product.id;
  CountBuyer();
  const std::optional<IAPItemName> item = ItemSoldAs(id);
  if (!item) {
    // Left unfinished, so that a version of the game which knows the product can still deliver it.
    Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{}'", id);
    TrackingManager::Instance()->TrackIAP(id, MonetizationState::failed);
    return API::Instance()->ActiveLoading(false);
  }

  // What is owned for good can be restored any number of times, and must not pay out its items each time.
  const IAPProduct& entry = *FindProduct(NameOf(*item));
  // TimesBought must be read before CountPurchase raises it. If RemoveAdsBundle is a
  // NonConsumable, its first delivery sees 0 and pays 1'600 coins, 4 Erase and 4 Hint; a restored
  // one sees 1 and pays no items. A Consumable pays every time.
  Grant(*item, /*withItems=*/entry.productType != ProductType::NonConsumable || TimesBought(id) == 0);
  CountPurchase(id);
  Guard([&] { ReportPurchase(entry, purchase.product); });
  // Last of all, so that a run which is cut short can repeat a grant but never lose one that was paid for.
  OutsideServices().store.Finish(purchase.transactionId);
}

void IAPManager::Grant(IAPItemName item, bool withItems) {
  const IAPGrant grant = IAPGrant::Of(item);
  // Does not depend on withItems, so that a restored purchase still turns ads off.
  if (grant.removesAds) {
    API::Instance()->SetIsRemoveAds(true);
    API::Instance()->HideBanner();
  }
  if (withItems) {
    for (const CurrencyInfo& reward : grant.items) {
      GameData::Instance()->CollectItem(reward, /*setFake=*/true, LocationTracking::shop_popup, /*useTracking=*/true,
                                        "buy");
    }
  }
  // Events go out after the data has changed, so listeners that read GameData see the new amounts.
  if (grant.removesAds) PostEvent(*this, EventID::BuyRemoveAds);
  for (const EventID event : {EventID::UpdateData, EventID::UpdateHeart, EventID::UpdateBooster}) {
    PostEvent(*this, event);
  }
}

// TrackIAP gets the store's id, while the revenue event carries the catalogue's trackingName with
// the store's local price and currency; this is why both entry and product are passed.
void IAPManager::ReportPurchase(const IAPProduct& entry, const platform::Product& product) {
  TrackingManager& hub = *TrackingManager::Instance();
  hub.TrackIAP(product.id, MonetizationState::completed);
  PostEvent(*this, EventID::ShowToast, {"Successful purchase"});
  API::Instance()->ActiveLoading(false);
  hub.TrackFirebaseEvent("iap_revenue_sdk", {{"product_id", entry.trackingName},
                                             {"source", LocationTracking::shop_popup},
                                             {"value", product.localPrice},
                                             {"level", GameData::Instance()->CurrentLevel()},
                                             {"currency", product.currencyCode}});
}

void IAPManager::OnPurchaseFailed(const platform::PurchaseFailure& failure) {
  API::Instance()->ActiveLoading(false);
  // The overlay is already dismissed by now; a failure with a description ends here, without a log
  // line or toast.
  if (failure.description) return;
  Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", failure.productId, failure.reason);
  PostEvent(*this, EventID::ShowToast, {"Failed to purchase"});
}

void IAPManager::RestorePurchases() {
  // The controller is dereferenced below, so a missing connection has to be caught first. Unlike
  // StartPurchase, this does not try to connect.
  if (!IsInitialized()) return Log::Info("RestorePurchases FAIL. Not initialized.");
  if (const platform::Family family = Engine::Host().system.Info().family; family != platform::Family::Apple) {
    return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                     family == platform::Family::Android ? "Android" : "Other");
  }
  Log::Info("RestorePurchases started ...");
  (*m_StoreController)->Restore(Callback<bool>(Bind(&IAPManager::OnRestored)));
}

void IAPManager::OnRestored(bool succeeded) {
  Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            succeeded ? "True" : "False");
  // Nothing is granted here, since payouts belong to ProcessPurchase. A failed restore is logged
  // but shows no toast.
  if (succeeded) PostEvent(*this, EventID::ShowToast, {"Restore Purchases Succesful"});
}
