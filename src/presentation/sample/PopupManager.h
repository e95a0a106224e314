#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "presentation/sample/PopupQueue.h"

/// Shows lines of text as notices, each on a popup of its own.
class PopupManager : public PopupQueue {
 public:
  // Set by the scene.
  /// With a CanvasGroup at its root, and a label on or under that.
  Template popupPrefab;

  void ShowPopup(std::string_view text);
  /// For a button: shows one of a few test lines.
  void OnShowPopup();

 private:
  bool Animates() const override { return true; }
  void Retire(Node& popup, Vec2 /*initPosition*/) override { popup.Destroy(); }

  const std::vector<std::string> tempText{"Miso has found the sunny spot", "Pepper is asleep in the box",
                                          "Tofu wants a second breakfast", "Someone knocked over the milk"};
};
