#pragma once

#include <utility>
#include <vector>

#include "player/items/ItemResourceType.h"

class JsonView;

namespace ZazeVazeSample {

/// A reward or a price.
struct CurrencyInfo {
  ItemResourceType itemResourceType = ItemResourceType::None;
  int value = 0;

  /// From `{"itemResourceType": "Coin", "value": 100}`.
  static CurrencyInfo Read(const JsonView& json);
  bool operator==(const CurrencyInfo&) const = default;
};

/// Several rewards, as authored.
struct ListCurrencyInfo {
  std::vector<CurrencyInfo> list;

  /// From `{"list": […]}`.
  static ListCurrencyInfo Read(const JsonView& json);
  /// A copy.
  std::vector<CurrencyInfo> List() const { return list; }
  void SetList(std::vector<CurrencyInfo> items) { list = std::move(items); }
};

}  // namespace ZazeVazeSample
