#pragma once

#include <memory>

/// Keeps the list of all PerRun values.
class PerRunBase {
 public:
  PerRunBase(const PerRunBase&) = delete;
  PerRunBase& operator=(const PerRunBase&) = delete;

  /// Called by the engine when it starts and when it has stopped.
  static void ResetAll();

 protected:
  PerRunBase();
  ~PerRunBase() = default;

 private:
  virtual void Reset() = 0;

  PerRunBase* _next;
};

/// Process-wide state that starts afresh, as T(), with each run of the engine. For variables of static storage only.
template <class T>
class PerRun final : PerRunBase {
 public:
  T& operator*() { return _value; }
  T* operator->() { return &_value; }

 private:
  void Reset() override {
    std::destroy_at(&_value);
    std::construct_at(&_value);
  }

  T _value{};
};
