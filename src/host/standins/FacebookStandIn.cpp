/*
 * Journals app events and defers its callbacks to the next frame. Initialize stores the callback
 * that ReportGameShown needs; without one, that report is dropped.
 */
#include "host/standins/FacebookStandIn.h"

#include "host/standins/Later.h"

namespace host {

void FacebookStandIn::ReportGameShown(bool shown) {
  if (_onGameShown) Later([this, shown] { _onGameShown(shown); });
}

void FacebookStandIn::Initialize(std::function<void()> done, std::function<void(bool)> onGameShown) {
  _onGameShown = std::move(onGameShown);
  _journal.Call("Initialize");
  Later([this, done = std::move(done)] {
    // Set before done runs, so that done already sees IsInitialized return true.
    _initialized = true;
    done();
  });
}

void FacebookStandIn::ActivateApp() { _journal.Call("ActivateApp"); }

void FacebookStandIn::LogAppEvent(const std::string& name, float valueToSum, const platform::Parameters& parameters) {
  platform::Parameters all = parameters;
  // A sum of 0 counts as none and is left out.
  if (valueToSum != 0) all.push_back({"value_to_sum", double{valueToSum}});
  _journal.Event(name, all);
}

}  // namespace host
