#pragma once

#include "engine/scene/Component.h"

/// What a notice says. Each kind of notice has a record of its own.
struct PopupDataBase {
  virtual ~PopupDataBase() = default;
};

/// A kind of notice that PopupManager2 can show. Its node needs a CanvasGroup.
class PopupBase : public Component {
 public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Throws when the record is another kind's.
  virtual void SetData(const PopupDataBase& data) = 0;
};
