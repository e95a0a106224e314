#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

namespace {

// Thirty sixtieths of a second must count as half a second.
constexpr double kRounding = 1e-6;

using Promise = Routine::promise_type;

// Resumes the innermost routine if its wait is over, and each outer one whose inner one has ended by that.
void Advance(Routine::Coroutine coroutine) {
  Promise& promise = coroutine.promise();
  if (promise.inner) {
    Advance(promise.inner);
    if (!promise.inner.done()) return;
  } else if (!promise.wait.IsOver()) {
    return;
  }
  coroutine.resume();
}

}  // namespace

bool Wait::IsOver() const {
  return Time::Frame() >= frame && Time::Now() + kRounding >= gameTime && Time::RealNow() + kRounding >= realTime &&
         (!condition || condition());
}

Wait Seconds(double seconds) { return {.frame = Time::Frame() + 1, .gameTime = Time::Now() + seconds}; }

Wait RealSeconds(double seconds) { return {.frame = Time::Frame() + 1, .realTime = Time::RealNow() + seconds}; }

Wait Frames(int count) { return {.frame = Time::Frame() + count}; }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Promise::~promise_type() {
  if (inner) inner.destroy();
}

Promise::Pause Promise::await_transform(const Wait& next) {
  wait = next;
  return {wait.IsOver(), *this};
}

Promise::Pause Promise::await_transform(NextFrameTag) { return await_transform(Frames(1)); }

Promise::Pause Promise::await_transform(Routine&& routine) {
  inner = std::exchange(routine._coroutine, {});
  Advance(inner);
  return {inner.done(), *this};
}

void Promise::EndInner() {
  if (!inner) return;
  const Routine ended(std::exchange(inner, {}));
  if (const std::exception_ptr thrown = ended._coroutine.promise().error) std::rethrow_exception(thrown);
}

Routine::~Routine() {
  if (_coroutine) _coroutine.destroy();
}

bool Routine::Step() {
  if (!_coroutine || _coroutine.done()) return false;
  Advance(_coroutine);
  if (const std::exception_ptr thrown = _coroutine.promise().error) std::rethrow_exception(thrown);
  return !_coroutine.done();
}
