#pragma once

#include <vector>

#include "presentation/canvas/SingletonUI.h"

class Label;

namespace TovixUlts::UI_Utility {
class ProgressBar;
}
namespace Vellum::UI {
class GiftProgressUI;
}

namespace ProjectTemplate {

/// The album: a card for every cat, and gifts along the way. It stands on its page, and is never pushed.
class CollectionPopup : public ZazeVaze::SingletonUI<CollectionPopup> {
 public:
  // Set by the template.
  Ref<Label> _txtAmount;
  /// With a CollectionItem at its root.
  Template _collectionItem;
  Ref<Node> _content;
  Ref<TovixUlts::UI_Utility::ProgressBar> _progress;
  std::vector<Ref<Vellum::UI::GiftProgressUI>> _listGiftProgress;

  static bool CanGetGift() { return false; }

 private:
  void OnCreate() override;
  void OnShown() override;

  bool CanClaim(int gift) const;
  void ShowGift(int gift);
  void Claim(int gift);

  int _collected = 0;
};

}  // namespace ProjectTemplate
