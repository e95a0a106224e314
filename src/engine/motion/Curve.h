#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/EnumNames.h"

NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InBack,
           OutBack, InOutBack, OutBounce);

/// The eased progress for t from 0 to 1. Step stays 0 until the end.
float Eased(Ease ease, float t);

/// A value over time, through keys. It holds still before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0;
    Ease ease = Ease::InOutSine;  ///< Of the way from the previous key to this one.
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : _keys(keys) {}
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

  bool IsEmpty() const { return _keys.empty(); }
  float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
  float At(float time) const;

 private:
  std::vector<Key> _keys;
};
