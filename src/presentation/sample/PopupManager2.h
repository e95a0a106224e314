#pragma once

#include <deque>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/Node.h"
#include "presentation/sample/PopupBase.h"
#include "presentation/sample/PopupQueue.h"

/// Shows notices of several kinds, each kind from a pool of its own.
class PopupManager2 : public PopupQueue {
 public:
  // Set by the scene.
  /// One for each kind, with its PopupBase and a CanvasGroup at the root.
  std::vector<Template> popupPrefabs;
  /// In the order of the templates.
  std::vector<int> poolSizes;
  bool autoAnimation = false;

  /// A kind without a template is logged.
  template <std::derived_from<PopupBase> T>
  void ShowPopup(const PopupDataBase& data) {
    ShowPopup(typeid(T), data);
  }

 private:
  struct Pool {
    Template prefab;
    int size = 0;
    std::deque<Ref<PopupBase>> idle;
  };

  void OnFirstFrame() override;
  bool Animates() const override { return autoAnimation; }
  void Retire(Node& popup, Vec2 initPosition) override;

  void ShowPopup(const std::type_info& kind, const PopupDataBase& data);
  PopupBase& Create(const Template& prefab);
  void Store(PopupBase& popup);

  std::map<std::type_index, Pool> popupPools;
};
