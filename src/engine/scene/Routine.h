#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

/// What a suspended routine is waiting for.
struct Wait {
  /// Over when all of these have come.
  std::int64_t frame = 0;
  double gameTime = 0, realTime = 0;
  std::function<bool()> condition;

  bool IsOver() const;
};

/// These three always last until a later frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait Frames(int count);
/// Goes on at once when the condition already holds; otherwise it is tested once a frame.
Wait Until(std::function<bool()> condition);

inline constexpr struct NextFrameTag {
} NextFrame;

/// A coroutine that runs across frames: `co_await Seconds(0.5)`, `NextFrame`, or another Routine.
///
/// Write it as a member function that takes its arguments by value; a lambda's captures would be gone before it ends.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct Pause {
      bool ready;
      promise_type& promise;

      bool await_ready() const { return ready; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const { promise.EndInner(); }
    };

    promise_type() = default;
    promise_type(const promise_type&) = delete;
    ~promise_type();

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    Pause await_transform(const Wait& next);
    Pause await_transform(NextFrameTag);
    Pause await_transform(Routine&& routine);

    void EndInner();

    Wait wait;
    Coroutine inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_coroutine, other._coroutine);
    return *this;
  }
  ~Routine();

  /// Goes on to the next wait if the present one is over, and throws what the routine throws. False once it has ended.
  bool Step();

 private:
  explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

  Coroutine _coroutine;
};

class RunningRoutine;

/// A routine that was started. Stopping one that has ended, or an empty handle, does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  Ref<RunningRoutine> _routine;
};
