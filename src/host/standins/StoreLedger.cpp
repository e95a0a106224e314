/*
 * Keeps the store's ledger as JSON between runs. Save writes the three members that Parse reads
 * back, so their names must stay the same in both.
 */
#include "host/standins/StoreLedger.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/JsonView.h"
#include "engine/scene/Log.h"
#include "engine/scene/Storage.h"
#include "platform/Files.h"

namespace host {
namespace {

std::string LedgerPath() { return Engine::Host().files.DataFolder() + "/store.json"; }

StoreLedger Parse(const JsonView& json) {
  StoreLedger ledger{json["transactionCount"].As<int>()};
  for (const JsonView& id : json["owned"].Items()) ledger.owned.insert(id.As<std::string>());
  for (const auto& [transaction, id] : json["unfinished"].Members()) {
    ledger.unfinished[transaction] = id.As<std::string>();
  }
  return ledger;
}

}  // namespace

// A missing file or a DataError gives an empty ledger. The read stands outside the try, so a
// FileError goes on to the caller, who can then tell an unreadable ledger from a new one.
StoreLedger StoreLedger::Load() {
  const std::optional<std::string> text = ReadFilePatiently(Engine::Host().files, LedgerPath());
  try {
    return text ? Parse(JsonView::Parse(*text, LedgerPath())) : StoreLedger();
  } catch (const DataError& error) {
    Log::Warning("The test store starts afresh: {}", error.what());
    return {};
  }
}

void StoreLedger::Save() const {
  const nlohmann::json json{{"transactionCount", transactionCount}, {"owned", owned}, {"unfinished", unfinished}};
  WriteFileSafely(LedgerPath(), json.dump(2));
}

}  // namespace host
