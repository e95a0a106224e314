#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/Dict.h"

// The compact JSON of the save files. A record takes part through a ToJson of its own, in its own namespace.
namespace ZazeVaze {

std::string ToJson(bool value);
std::string ToJson(int value);
std::string ToJson(std::int64_t value);
/// The shortest text that reads back the same, with a point. What JSON cannot hold is written as 0.0.
std::string ToJson(float value);
std::string ToJson(const std::string& value);
/// The members' values are JSON already.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string>> members);
std::string JsonArray(const std::vector<std::string>& items);

template <class E>
requires std::is_enum_v<E> std::string ToJson(E value) { return ToJson(static_cast<int>(value)); }

template <class T>
std::string ToJson(const std::vector<T>& values) {
  std::vector<std::string> items;
  items.reserve(values.size());
  for (const T& value : values) items.push_back(ToJson(value));
  return JsonArray(items);
}

template <class TKey, class TValue>
std::string ToJson(const Dict<TKey, TValue>& dict) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : dict.OnBeforeSerialize()) {
    pairs.push_back(JsonObject({{"key", ToJson(key)}, {"value", ToJson(value)}}));
  }
  return JsonObject({{"list", JsonArray(pairs)}});
}

}  // namespace ZazeVaze
