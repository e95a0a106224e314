#pragma once

#include <string>

#include "engine/scene/Component.h"

class PopupManager2;

struct MyData {
  std::string myString;
  int myInt = 0;
};

/// Tries PopupManager2 out from a button.
class MyComponent : public Component {
 public:
  // Set by the scene.
  MyData myData, otherData;
  Ref<PopupManager2> popupManager2;

  /// Shows a notice of a random kind.
  void OnClick();
  /// Logs both records.
  void Print() const;
};
