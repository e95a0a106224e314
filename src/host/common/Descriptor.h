#pragma once

#include <unistd.h>

#include <utility>

namespace host {

/// Owns an open file or socket. Tests false when the call that opened it failed.
class Descriptor {
 public:
  explicit Descriptor(int number = -1) : _number(number) {}
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(_number, other._number);
    return *this;
  }
  ~Descriptor() {
    if (_number >= 0) close(_number);
  }

  int Get() const { return _number; }
  explicit operator bool() const { return _number >= 0; }

 private:
  int _number;
};

}  // namespace host
