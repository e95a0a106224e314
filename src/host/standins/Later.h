#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/MainThread.h"

namespace host {

/// Gives an answer in the next frame. It may capture its stand-in, which outlives the engine.
inline void Later(std::function<void()> answer) { MainThread::Post(Unowned(std::move(answer))); }

/// Tells every listener, even when one throws or adds another.
template <class... Args>
void Notify(std::vector<std::function<void(const Args&...)>> listeners, const Args&... args) {
  for (const auto& listener : listeners) Guard([&] { listener(args...); });
}

}  // namespace host
