/*
 * Plays a store from connection to purchase, with a card in place of the payment sheet. Initialize
 * connects in a later frame and loads the ledger; Buy opens the sheet, whose Buy button charges
 * and delivers. A purchase stays unfinished in the ledger until Finish removes it, and the first
 * connection of a run delivers again whatever is left. Changes to the ledger are made on a copy
 * and pass through Commit, so memory never runs ahead of the disk.
 */
#include "host/standins/StoreStandIn.h"

#include <algorithm>

#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "host/standins/Later.h"
#include "platform/Files.h"

namespace host {
namespace {

/// What a publisher would have entered in the store's console.
struct Listing {
  struct Entry {
    std::string title, picture;
    double dollars = 0;
  };

  std::map<std::string, Entry> entries;

  static Listing Read(const JsonView& json) {
    Listing listing;
    for (const auto& [id, entry] : json.Members()) {
      listing.entries[id] = {entry["title"].As<std::string>(), entry["picture"].As<std::string>(),
                             entry["price"].As<double>()};
    }
    return listing;
  }
};

const Listing::Entry* FindListed(const std::string& id) {
  const auto& entries = Resources::Load<Listing>("StandIns/StoreListing").entries;
  const auto entry = entries.find(id);
  return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace

void StoreStandIn::Initialize(std::vector<platform::ProductDefinition> products, platform::StoreListener listener) {
  _products = std::move(products);
  _listener = std::move(listener);
  Later([this] { Connect(); });
}

void StoreStandIn::Connect() {
  // The ledger is opened only when the store is available, and failing to read it counts as
  // unavailable too.
  if (_settings.store == StoreMode::unavailable || !OpenLedger()) {
    _listener.onInitializeFailed("PurchasingUnavailable");
    return;
  }
  // Set before the listener hears of it, because FindProduct finds nothing until `_connected` is
  // true. Only the first successful connection goes on to deliver unfinished purchases.
  const bool firstTime = !std::exchange(_connected, true);
  _listener.onInitialized();
  if (!firstTime) return;
  // Loops over a copy, since the listener may call Finish during a delivery, and that replaces
  // `_ledger`.
  for (const auto& [transactionId, id] : std::map(_ledger.unfinished)) Deliver(transactionId, id);
}

const platform::ProductDefinition* StoreStandIn::FindDefinition(const std::string& id) const {
  const auto definition = std::ranges::find(_products, id, &platform::ProductDefinition::id);
  return _connected && definition != _products.end() ? &*definition : nullptr;
}

std::optional<platform::Product> StoreStandIn::FindProduct(const std::string& id) const {
  const platform::ProductDefinition* definition = FindDefinition(id);
  if (!definition) return std::nullopt;
  const Listing::Entry* listed = FindListed(id);
  // A product that is defined but not listed is still returned, with nothing but its id filled in.
  if (!listed) return platform::Product{id};
  // A test subscription never runs out.
  const bool subscribed = definition->type == platform::ProductType::Subscription && _ledger.owned.contains(id);
  return platform::Product{id, true, fmt::format("${:.2f}", listed->dollars), "USD", listed->dollars, subscribed};
}

// The first reason that applies wins: with the store unavailable, even an owned product reports
// "PurchasingUnavailable". The last check allows one open sheet at a time.
const char* StoreStandIn::Refusal(const std::string& id) const {
  if (_settings.store == StoreMode::unavailable) return "PurchasingUnavailable";
  if (!FindDefinition(id) || !FindListed(id)) return "ProductUnavailable";
  if (_ledger.owned.contains(id)) return "AlreadyOwned";
  return _sheet ? "AnotherPurchasePending" : nullptr;
}

void StoreStandIn::Buy(const std::string& id) {
  const char* refusal = Refusal(id);
  // Refusal has already found both the definition and the listing, so FindProduct has a value here
  // and OpenSheet can dereference its listing. If the sheet cannot be built, the purchase fails as
  // "Unknown".
  if (!refusal && !Guard([&] { OpenSheet(*FindProduct(id)); })) refusal = "Unknown";
  // Refusals come in a later frame, so the listener is not called from inside Buy.
  if (refusal) Later([=, this] { _listener.onPurchaseFailed({id, refusal}); });
}

void StoreStandIn::OpenSheet(const platform::Product& product) {
  const Listing::Entry& listed = *FindListed(product.id);
  _sheet = Card::Open("PurchaseSheet");
  _sheet->Part("Picture").Get<Image>()->sprite = Sprite::Load(listed.picture);
  _sheet->SetText("Product", listed.title);
  _sheet->SetText("Price", product.priceText);
  _sheet->CloseOn("Buy", [this, id = product.id] { Charge(id); });
  _sheet->CloseOn("Cancel", [this, id = product.id] {
    _listener.onPurchaseFailed({id, "UserCancelled", "The purchase was cancelled."});
  });
  _sheet->SetBackButton("Cancel");
}

void StoreStandIn::Charge(const std::string& id) {
  StoreLedger ledger = _ledger;
  // With a count of 4 in the ledger, this purchase becomes "test-5" and 5 is saved with it. If the
  // charge fails, the copy is dropped and the number is used again.
  const std::string transactionId = fmt::format("test-{}", ++ledger.transactionCount);
  ledger.unfinished[transactionId] = id;
  const platform::ProductDefinition* definition = FindDefinition(id);
  // Consumables are not recorded as owned, so Refusal lets them be bought again.
  if (definition && definition->type != platform::ProductType::Consumable) ledger.owned.insert(id);

  // The mode is read now, not when the sheet opened, so a change in between counts. The purchase
  // is on disk before the listener hears of it; should the run end before Finish, the next one
  // still delivers it.
  if (_settings.store == StoreMode::ok && Commit(std::move(ledger))) {
    Deliver(transactionId, id);
  } else {
    _listener.onPurchaseFailed({id, "PaymentDeclined"});
  }
}

void StoreStandIn::Deliver(const std::string& transactionId, const std::string& id) const {
  // Falls back to a product with only its id, so an unfinished purchase still arrives after its
  // product has left the definitions.
  Guard([&] { _listener.onPurchase({transactionId, FindProduct(id).value_or(platform::Product{id})}); });
}

void StoreStandIn::Finish(const std::string& transactionId) {
  StoreLedger ledger = _ledger;
  // An unknown id changes nothing and writes nothing. That covers the "restored-" ids from
  // Restore, which are never entered as unfinished.
  if (ledger.unfinished.erase(transactionId) > 0) Commit(std::move(ledger));
}

void StoreStandIn::Restore(std::function<void(bool)> done) {
  Later([this, done = std::move(done)] {
    const bool succeeded = _connected && _settings.store == StoreMode::ok;
    if (succeeded) {
      // The set is copied because a listener may cause `_ledger` to be replaced while the loop
      // runs. Every delivery comes before `done`.
      for (const std::string& id : std::set(_ledger.owned)) Deliver("restored-" + id, id);
    }
    done(succeeded);
  });
}

bool StoreStandIn::OpenLedger() {
  try {
    _ledger = StoreLedger::Load();
    return true;
  } catch (const platform::FileError& error) {
    Log::Warning("The test store cannot read its ledger: {}", error.what());
    return false;
  }
}

// Saves first and replaces `_ledger` only on success, so after a failure the old state holds in
// memory.
bool StoreStandIn::Commit(StoreLedger ledger) {
  try {
    ledger.Save();
  } catch (const platform::FileError& error) {
    Log::Warning("The test store cannot keep its ledger: {}", error.what());
    return false;
  }
  _ledger = std::move(ledger);
  return true;
}

}  // namespace host
