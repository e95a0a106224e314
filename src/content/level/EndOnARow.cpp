#include "content/level/EndOnARow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace content {
namespace {

/// Less than this apart is the same place, as it is to the cue that scrolls a row at a time.
constexpr float kSamePlace = 1;
/// Nearer than this, the foot is what it ought to be.
constexpr float kSettled = 0.01F;

}  // namespace

void EndOnARow::LateTick() {
  const float foot = Foot();
  if (std::abs(foot - _column->padding.bottom) < kSettled) return;
  _column->padding.bottom = foot;
  _column->GetNode().MarkLayoutDirty();
}

// The column places its rows from its top, so each one's offsets are counted down from there. The foot moves none of
// them, and so what this gives stays put once it has been laid out.
float EndOnARow::Foot() const {
  const float sight = _view->Sight().height;
  const auto& rows = _column->GetNode().Children();
  float rowsEnd = 0;
  for (const Node* row : rows) {
    if (LayoutGroup::TakesPart(*row)) rowsEnd = std::max(rowsEnd, -row->OffsetMin().y);
  }
  if (rowsEnd + _usual <= sight) return _usual;

  // Where the view shows the last row whole, and no further.
  const float least = rowsEnd - sight;
  float end = least < kSamePlace ? 0 : std::numeric_limits<float>::max();
  for (const Node* row : rows) {
    const float top = -row->OffsetMin().y - row->Size().y;
    if (LayoutGroup::TakesPart(*row) && top > least - kSamePlace) end = std::min(end, top);
  }
  return end < std::numeric_limits<float>::max() ? std::max(end - least, 0.0F) : _usual;
}

}  // namespace content
