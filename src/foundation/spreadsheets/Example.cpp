#include "foundation/spreadsheets/Example.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"

void Example::ShowItems() {
  std::string lines;
  for (const MstItemEntity& entity : mstItems.Entities) lines += DescribeMstItemEntity(entity) + '\n';
  for (const TestItemEntity& entity : testItems.Entities) lines += Describe(entity) + '\n';
  text->SetText(lines);
  for (TestItemEntity& entity : testItems.Entities) entity.price += 2;
}

std::string Example::Describe(const TestItemEntity& entity) {
  return fmt::format("{}:,{},{}", entity.id, entity.name, entity.price);
}

std::string Example::DescribeMstItemEntity(const MstItemEntity& entity) {
  return fmt::format("{} : {}, {}, {}, {}, {}", entity.id, entity.name, entity.price,
                     entity.isNotForSale ? "True" : "False", entity.rate, NameOf(entity.category));
}
