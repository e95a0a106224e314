#pragma once

#include "engine/scene/Node.h"

namespace TovixUlts::Ults {

/// Puts one rectangle over another, wherever in the tree they stand.
struct InvertLayoutRect {
  Ref<Node> _rectTfCurrent;
  Ref<Node> _rectTfWantInvert;

  Ref<Node> RectTfCurrent() const { return _rectTfCurrent; }
  void Refresh() const { _rectTfCurrent->SetPosition(_rectTfWantInvert->Position()); }
};

}  // namespace TovixUlts::Ults
