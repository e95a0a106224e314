#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "screens/rewards/ItemClaimUI.h"

namespace Vellum::UI {

/// A line of reward cells.
class RewardSorter : public Component {
 public:
  // Set by the template.
  Ref<Node> _content;
  /// With an ItemClaimUI at its root.
  Template _prefab;

  void SetData(const std::vector<ZazeVazeSample::CurrencyInfo>& listItem) {
    while (_list.size() < listItem.size()) _list.emplace_back(_content->Instantiate<ItemClaimUI>(_prefab, "Reward"));
    for (std::size_t i = 0; i < _list.size(); ++i) {
      _list[i]->SetActive(i < listItem.size());
      if (i < listItem.size()) _list[i]->SetData(listItem[i]);
    }
  }

 private:
  std::vector<Ref<ItemClaimUI>> _list;
};

}  // namespace Vellum::UI
