#include "engine/scene/Log.h"

#include <atomic>
#include <mutex>

#include "engine/Engine.h"
#include "engine/scene/LogFeed.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Signal.h"
#include "platform/System.h"

namespace {

struct LogState {
  std::mutex writing;
  std::atomic<bool> enabled = true;
  std::atomic<int> faults = 0;
  std::atomic<bool> hasListeners = false;
  Signal<const LogLine&> feed;  // The main thread's.
};

PerRun<LogState> state;

void Write(std::string_view severity, std::string_view text) {
  if (!Engine::IsRunning()) return;
  const std::scoped_lock lock(state->writing);
  Engine::Host().system.WriteLog(fmt::format("{}: {}", severity, text));
  if (!state->hasListeners) return;
  MainThread::Post(Unowned([line = LogLine{std::string(severity), std::string(text)}] { state->feed.Emit(line); }));
}

}  // namespace

void Log::Info(std::string_view text) {
  if (IsEnabled()) Write("info", text);
}

void Log::Warning(std::string_view text) {
  if (IsEnabled()) Write("warning", text);
}

void Log::Error(std::string_view text) {
  if (IsEnabled()) Write("error", text);
}

void Log::Exception(const std::exception& error) {
  ++state->faults;
  Write("fault", error.what());
}

void Log::SetEnabled(bool enabled) { state->enabled = enabled; }

bool Log::IsEnabled() { return state->enabled; }

int Log::Faults() { return state->faults; }

void LogFeed::Listen(Callback<const LogLine&> listener) {
  state->feed.Add(std::move(listener));
  state->hasListeners = true;
}
