#pragma once

#include "engine/scene/Component.h"
#include "foundation/spreadsheets/Tables.h"

class Label;

/// Lists two spreadsheet tables on a label.
class Example : public Component {
 public:
  // Set by the scene.
  MstItems mstItems;
  Ref<Label> text;
  TestItems testItems;

  /// Afterwards every test item costs 2 more, in memory only.
  void ShowItems();
  static std::string Describe(const TestItemEntity& entity);
  static std::string DescribeMstItemEntity(const MstItemEntity& entity);

 private:
  void OnFirstFrame() override { ShowItems(); }
};
