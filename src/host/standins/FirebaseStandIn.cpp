/*
 * Journals analytics and crash settings, and hands out the test token and pushed messages. While
 * Firebase is unavailable, the analytics calls return without writing anything, but
 * CheckDependencies still answers, with a status that says so. Callbacks to the app go through
 * Later.
 */
#include "host/standins/FirebaseStandIn.h"

#include <utility>

#include "engine/scene/LogFeed.h"
#include "host/standins/Later.h"

namespace host {

void FirebaseStandIn::Push(platform::PushMessage message) {
  Later([this, message = std::move(message)] { Notify(_messageListeners, message); });
}

void FirebaseStandIn::CheckDependencies(std::function<void(const platform::FirebaseStatus&)> done) {
  Later([this, done = std::move(done)] { done({IsAvailable(), IsAvailable() ? "Available" : "Unavailable"}); });
}

void FirebaseStandIn::SetUncaughtExceptionsFatal(bool fatal) {
  if (!IsAvailable()) return;
  _journal.Call("SetUncaughtExceptionsFatal", {{"fatal", std::int64_t{fatal}}});
  // Tests whether a value was set before, not what it was. The optional is empty only at the first
  // call, so false followed by true still adds just one listener.
  if (std::exchange(_exceptionsAreFatal, fatal)) return;
  LogFeed::Listen(Unowned([this](const LogLine& line) {
    if (line.severity != "fault") return;
    // Reads the flag when the fault comes, so a later call changes how new faults are marked.
    _journal.Call("RecordException", {{"message", line.text}, {"fatal", std::int64_t{*_exceptionsAreFatal}}});
  }));
}

void FirebaseStandIn::SetCollectionEnabled(bool enabled) {
  if (IsAvailable()) _journal.Call("SetCollectionEnabled", {{"enabled", std::int64_t{enabled}}});
}

void FirebaseStandIn::SetUserId(const std::string& id) {
  if (IsAvailable()) _journal.Call("SetUserId", {{"id", id}});
}

void FirebaseStandIn::SetUserProperty(const std::string& name, const std::string& value) {
  if (IsAvailable()) _journal.Property(name, value);
}

void FirebaseStandIn::LogEvent(const std::string& name, const platform::Parameters& parameters) {
  if (IsAvailable()) _journal.Event(name, parameters);
}

void FirebaseStandIn::AddTokenListener(std::function<void(const platform::PushToken&)> listener) {
  // An unavailable Firebase drops the listener without calling it.
  if (IsAvailable()) Later([listener = std::move(listener)] { listener({std::string(kToken)}); });
}

void FirebaseStandIn::AddMessageListener(std::function<void(const platform::PushMessage&)> listener) {
  _messageListeners.push_back(std::move(listener));
}

}  // namespace host
