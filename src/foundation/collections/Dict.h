#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/JsonView.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"

namespace ZazeVaze {

/// A small map that keeps its order, and is stored as `{"list":[{"key":…,"value":…}]}`.
///
/// The list of pairs is the map itself: for a few dozen entries nothing is faster, and there is no second form to keep
/// in step. Adding or removing moves the values, so hold no reference across either.
template <class TKey, class TValue>
class Dict {
 public:
  struct SerialKVPair {
    TKey key;
    TValue value;

    /// Clears the key, and leaves the value.
    SerialKVPair& Reset() {
      key = TKey();
      return *this;
    }
    bool operator==(const SerialKVPair&) const = default;
  };

  Dict() = default;
  Dict(std::initializer_list<SerialKVPair> pairs) {
    for (const SerialKVPair& pair : pairs) Add(pair);
  }

  static Dict Read(const JsonView& json) {
    if (!json.IsObject()) json.Fail("expected an object");
    Dict dict;
    if (!json["list"].Exists()) return dict;
    for (const JsonView& item : json["list"].Items()) {
      dict._list.push_back({item["key"].As<TKey>(), item["value"].As<TValue>()});
    }
    dict.OnAfterDeserialize();
    return dict;
  }
  /// The pairs to store, in the map's order.
  const std::vector<SerialKVPair>& OnBeforeSerialize() const { return _list; }
  /// Of stored pairs with the same key, keeps the first.
  void OnAfterDeserialize() {
    for (SerialKVPair& pair : std::exchange(_list, {})) {
      if (!ContainsKey(pair.key)) _list.push_back(std::move(pair));
    }
  }

  /// Throws std::out_of_range for a missing key; it never inserts.
  TValue& operator[](const TKey& key) { return Present(TryGetValue(key), key); }
  const TValue& operator[](const TKey& key) const { return Present(TryGetValue(key), key); }
  const TValue& GetElementAtKey(const TKey& key) const { return (*this)[key]; }
  /// Null for a missing key.
  TValue* TryGetValue(const TKey& key) { return Find(_list, key); }
  const TValue* TryGetValue(const TKey& key) const { return Find(_list, key); }
  /// Throws std::out_of_range when there is none.
  const SerialKVPair& GetRandomElement() const { return _list.at(Random::Range(0, Count())); }

  bool ContainsKey(const TKey& key) const { return TryGetValue(key) != nullptr; }
  bool Contains(const SerialKVPair& pair) const { return std::ranges::find(_list, pair) != _list.end(); }
  bool Contains(const TValue& value) const {
    return std::ranges::find(_list, value, &SerialKVPair::value) != _list.end();
  }
  int Count() const { return static_cast<int>(_list.size()); }
  bool IsReadOnly() const { return false; }

  /// Inserts or overwrites.
  void SetElementAtKey(TKey key, TValue value) {
    if (TValue* const present = TryGetValue(key)) {
      *present = std::move(value);
    } else {
      _list.push_back({std::move(key), std::move(value)});
    }
  }
  /// A key that is there already keeps its value, and is logged.
  void Add(TKey key, TValue value) { Add({std::move(key), std::move(value)}); }
  void Add(SerialKVPair pair) {
    if (ContainsKey(pair.key)) return Log::Error("The dictionary already contains the key " + KeyText(pair.key));
    _list.push_back(std::move(pair));
  }
  bool Remove(const TKey& key) {
    return std::erase_if(_list, [&](const SerialKVPair& pair) { return pair.key == key; }) > 0;
  }
  /// Goes by the key alone.
  bool Remove(const SerialKVPair& pair) { return Remove(pair.key); }
  void Clear() { _list.clear(); }

  std::vector<TKey> Keys() const { return Column(&SerialKVPair::key); }
  std::vector<TValue> Values() const { return Column(&SerialKVPair::value); }
  /// Throws std::out_of_range when the pairs do not fit from that index on.
  void CopyTo(std::span<SerialKVPair> array, std::size_t index) const {
    if (index > array.size() || array.size() - index < _list.size()) throw std::out_of_range("The array is too short.");
    std::ranges::copy(_list, array.subspan(index).begin());
  }
  auto begin() { return _list.begin(); }
  auto end() { return _list.end(); }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

  bool operator==(const Dict&) const = default;

 private:
  static auto* Find(auto& list, const TKey& key) {
    const auto pair = std::ranges::find(list, key, &SerialKVPair::key);
    return pair == list.end() ? nullptr : &pair->value;
  }

  static auto& Present(auto* value, const TKey& key) {
    if (!value) throw std::out_of_range("The dictionary does not contain the key " + KeyText(key));
    return *value;
  }

  static std::string KeyText(const TKey& key) {
    if constexpr (NamedEnum<TKey>) {
      return std::string(NameOf(key));
    } else if constexpr (requires { key.ToString(); }) {
      return key.ToString();
    } else {
      return fmt::format("{}", key);
    }
  }

  template <class T>
  std::vector<T> Column(T SerialKVPair::*member) const {
    std::vector<T> column;
    column.reserve(_list.size());
    for (const SerialKVPair& pair : _list) column.push_back(pair.*member);
    return column;
  }

  std::vector<SerialKVPair> _list;
};

}  // namespace ZazeVaze
