#pragma once

#include "host/standins/Card.h"
#include "host/standins/ServicesFile.h"
#include "host/standins/StoreLedger.h"
#include "platform/services/Store.h"

namespace host {

/// A store that charges nothing. Its titles, prices and pictures are the resource "StandIns/StoreListing".
class StoreStandIn final : public platform::Store {
 public:
  explicit StoreStandIn(const ServicesFile& settings) : _settings(settings) {}

  void Initialize(std::vector<platform::ProductDefinition> products, platform::StoreListener listener) override;
  std::optional<platform::Product> FindProduct(const std::string& id) const override;
  void Buy(const std::string& id) override;
  void Finish(const std::string& transactionId) override;
  void Restore(std::function<void(bool succeeded)> done) override;

 private:
  void Connect();
  const platform::ProductDefinition* FindDefinition(const std::string& id) const;
  /// Why the product cannot be offered now, or null.
  const char* Refusal(const std::string& id) const;
  void OpenSheet(const platform::Product& product);
  void Charge(const std::string& id);
  void Deliver(const std::string& transactionId, const std::string& id) const;
  /// False when the ledger could not be written, and then nothing has changed.
  bool Commit(StoreLedger ledger);
  bool OpenLedger();

  const ServicesFile& _settings;
  std::vector<platform::ProductDefinition> _products;
  platform::StoreListener _listener;
  StoreLedger _ledger;
  bool _connected = false;
  Ref<Card> _sheet;
};

}  // namespace host
