#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The arguments of an event or of a screen, of any types: `{id}`, `{"Saved", true}`. An empty one allocates nothing.
class Args {
 public:
  /// Every kind of text is kept as a std::string.
  struct Item {
    template <class T>
    Item(T given) {
      if constexpr (std::convertible_to<T, std::string_view>) {
        value = std::string(std::move(given));
      } else {
        value = std::move(given);
      }
    }

    std::any value;
  };

  Args() = default;
  Args(std::initializer_list<Item> items) : _items(items) {}

  int Count() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }

  /// Null when the argument is missing or of another type.
  template <class T>
  const T* Find(int index) const {
    return index >= 0 && index < Count() ? std::any_cast<T>(&_items[index].value) : nullptr;
  }
  /// Throws when the argument is missing or of another type.
  template <class T>
  const T& Get(int index) const {
    return std::any_cast<const T&>(_items.at(index).value);
  }
  template <class T>
  T Or(int index, T fallback) const {
    const T* const value = Find<T>(index);
    return value ? *value : fallback;
  }

 private:
  std::vector<Item> _items;
};
