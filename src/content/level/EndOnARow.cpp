#include "content/level/EndOnARow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/level/ScrollCue.h"
#include "engine/scene/Node.h"

namespace content {
namespace {

/// The same place is the same to the cue that scrolls a row at a time.
constexpr float kSamePlace = ScrollCue::kSamePlace;
/// Nearer than this, the padding is what it ought to be.
constexpr float kSettled = 0.01F;

}  // namespace

void EndOnARow::LateTick() {
  const auto [head, foot] = Padding();
  if (std::abs(head - _column->padding.top) < kSettled && std::abs(foot - _column->padding.bottom) < kSettled) return;
  _column->padding.top = head;
  _column->padding.bottom = foot;
  _column->GetNode().MarkLayoutDirty();
}

// The column places its rows from its top, so each one's offsets are counted down from there. The rows' tops are taken
// from the first row's, so that what this gives stays put once it has been laid out.
std::pair<float, float> EndOnARow::Padding() const {
  const float sight = _view->Sight().height;
  const auto& children = _column->GetNode().Children();
  const auto top = [](const Node* row) { return -row->OffsetMin().y - row->Size().y; };
  // Two passes over the rows rather than a list of them: this runs every frame, and a frame at rest allocates nothing.
  float first = std::numeric_limits<float>::max();
  float last = 0;
  for (const Node* row : children) {
    if (!LayoutGroup::TakesPart(*row)) continue;
    first = std::min(first, top(row));
    last = std::max(last, -row->OffsetMin().y);
  }
  const float rows = last > 0 ? last - first : 0;
  if (rows + _usualHead + _usualFoot <= sight) return {_usualHead, _usualFoot};
  if (rows <= sight + kSamePlace) {
    const float head = std::clamp(sight - rows, 0.0F, _usualHead);
    return {head, std::max(sight - rows - head, 0.0F)};
  }

  // Where the view shows the last row whole, and no further, with the usual head.
  const float least = _usualHead + rows - sight;
  float end = std::numeric_limits<float>::max();
  for (const Node* row : children) {
    const float at = _usualHead + top(row) - first;
    if (LayoutGroup::TakesPart(*row) && at > least - kSamePlace) end = std::min(end, at);
  }
  return {_usualHead, end < std::numeric_limits<float>::max() ? std::max(end - least, 0.0F) : _usualFoot};
}

}  // namespace content
