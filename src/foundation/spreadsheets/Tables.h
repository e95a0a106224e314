#pragma once

#include <string>
#include <vector>

#include "engine/scene/JsonView.h"

/// A data asset that was authored as a spreadsheet, with one entity for each row.
template <class Entity>
struct SpreadsheetTable {
  std::vector<Entity> Entities;

  static SpreadsheetTable Read(const JsonView& json) { return {json["Entities"].As<std::vector<Entity>>()}; }
};

struct TestItemEntity {
  int id = 0;
  std::string name;
  int price = 0;

  static TestItemEntity Read(const JsonView& json) {
    return {json["id"].As<int>(), json["name"].As<std::string>(), json["price"].As<int>()};
  }
};

NAMED_ENUM(MstItemCategory, Red, Green, Blue);

struct MstItemEntity {
  int id = 0;
  std::string name;
  int price = 0;
  bool isNotForSale = false;
  float rate = 0;
  MstItemCategory category = MstItemCategory::Red;

  static MstItemEntity Read(const JsonView& json) {
    return {json["id"].As<int>(),     json["name"].As<std::string>(),
            json["price"].As<int>(),  json["isNotForSale"].As<bool>(),
            json["rate"].As<float>(), json["category"].As<MstItemCategory>()};
  }
};

using TestItems = SpreadsheetTable<TestItemEntity>;
using MstItems = SpreadsheetTable<MstItemEntity>;
