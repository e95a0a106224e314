/*
 * Parses tagged text into letters, wraps them into lines and draws them, at a smaller size if the
 * style allows it. Draw and LinkAt both call Arrange first, which works only when the node's size
 * differs from the one last arranged for. SetText and SetStyle drop that arrangement, and so does
 * Measure, since it wraps the same layout object for its own purpose. The layout counts in ems, so
 * its numbers are multiplied by a letter size to get the node's units.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kEndless = std::numeric_limits<float>::max();
// In ems.
constexpr float kUnderlineDepth = 0.17F, kUnderlineThickness = 0.07F;
constexpr float kLinkMargin = 0.4F;

Rect Grown(const Rect& rect, float margin) { return Rect::Between(rect.Min() - margin, rect.Max() + margin); }

bool LookAlike(const RichText::Letter& first, const RichText::Letter& second) {
  return first.underlined == second.underlined && first.color == second.color && first.alpha == second.alpha;
}

}  // namespace

void Label::SetText(std::string_view text) {
  // Returning here keeps the layout clean, so setting the same text again costs one comparison.
  if (text == _text) return;
  _text = text;
  _rich = RichText::Parse(_text);
  // The new letters reach _layout at the next Wrap; until then its lines still belong to the old
  // text.
  _layoutHasText = false;
  _arrangedFor.reset();
  GetNode().MarkLayoutDirty();
}

std::string Label::PlainText() const { return _rich.Plain(); }

void Label::SetStyle(const TextStyle& style) {
  if (style == _style) return;
  _style = style;
  _arrangedFor.reset();
  GetNode().MarkLayoutDirty();
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
  Arrange();
  const Canvas* canvas = Canvas::RootOf(GetNode());
  // Undoing the camera and then the node's transform puts the point in the node's own units, where
  // the cells are measured.
  const Affine worldToScreen = Camera::ToScreen(canvas ? canvas->View() : Camera::MainView());
  const Vec2 point = GetNode().WorldToLocal(worldToScreen.Inverse().Point(screenPoint));

  int nearest = RichText::kNoLink;
  // Starting at the margin rules out links farther away: at size 50 that is 0.4 * 50 = 20 units.
  // Inside a cell the distance is 0.
  float leastDistance = kLinkMargin * _size;
  for (int line = 0; line < std::ssize(_layout.Lines()); ++line) {
    // StartOfLine gives the baseline, so this climbs back to the line's top. The boxes below then
    // span the full line height.
    const Vec2 topLeft = StartOfLine(line) + Vec2(0, _baseline * _size);
    for (int i = _layout.Lines()[line].first; i < _layout.Lines()[line].end; ++i) {
      const TextLayout::Cell& cell = _layout.Cells()[i];
      const Vec2 min = topLeft + Vec2(cell.x, -_style.lineHeight) * _size;
      const Vec2 max = topLeft + Vec2(cell.x + cell.advance, 0) * _size;
      const float distance = glm::distance(point, glm::clamp(point, min, max));
      if (_rich.letters[i].link != RichText::kNoLink && distance < leastDistance) {
        leastDistance = distance;
        nearest = _rich.letters[i].link;
      }
    }
  }
  return nearest == RichText::kNoLink ? std::nullopt : std::optional(_rich.links[nearest]);
}

// Asks for room at the style's full size, not the shrunk one. The height depends on the node's
// present width, so that width must be final by then.
LayoutRequest Label::Measure(Axis axis) {
  // Wrap is about to replace the lines that Draw reads, so the next Arrange must not take them for
  // its own.
  _arrangedFor.reset();
  Wrap(axis == Axis::Horizontal ? kEndless : GetNode().Size().x, _style.size);
  if (axis == Axis::Horizontal) return {.preferred = _layout.Width() * _style.size + 2 * _style.outline};
  return {.preferred = static_cast<float>(_layout.Lines().size()) * _style.lineHeight * _style.size};
}

void Label::Draw(Painter& painter) {
  Arrange();
  // All outlines lie under all fills, or each letter's outline would bite into its neighbour.
  if (_style.outline > 0) {
    for (int line = 0; line < std::ssize(_layout.Lines()); ++line) DrawLine(painter, line, _style.outline);
  }
  for (int line = 0; line < std::ssize(_layout.Lines()); ++line) DrawLine(painter, line, 0);
}

void Label::Wrap(float width, float size) {
  if (!_layoutHasText) _layout.SetText(_rich);
  _layoutHasText = true;
  // The layout wants ems: a width of 440 at size 44 without outline is 10. The outline takes its
  // width from both sides.
  _layout.Wrap(_style.wrap && width > 0 ? (width - 2 * _style.outline) / size : kEndless);
}

// Leaves _layout wrapped for the size it tried, which Arrange relies on: its last call is the one
// for the final size.
bool Label::Fits(Vec2 room, float size) {
  // Without some slack, rounding could shrink a text whose node has exactly the measured size.
  constexpr float kSlack = 0.5F;
  Wrap(room.x, size);
  // A single line needs no room for the gap to the next.
  const float height = (static_cast<float>(_layout.Lines().size()) - 1) * _style.lineHeight + 1;
  // Two lines at line height 1.2 take 2.2 ems, or 88 units at size 40. A split word counts as not
  // fitting, so text shrinks before it breaks words.
  return !_layout.SplitsAWord() && _layout.Width() * size + 2 * _style.outline <= room.x + kSlack &&
         height * size <= room.y + kSlack;
}

void Label::Arrange() {
  const Vec2 room = GetNode().Size();
  // An empty _arrangedFor equals no size, so a reset always leads to a new arrangement.
  if (_arrangedFor == room) return;
  _arrangedFor = room;
  _size = _style.size;
  // Whole steps keep down the number of sizes that letters are made in.
  while (!Fits(room, _size) && _style.minimumSize > 0 && _size > _style.minimumSize) {
    // From 44 with a minimum of 41 the sizes tried are 44, 42 and 41. The minimum stands even if
    // the text still does not fit.
    _size = std::max(_size - 2, _style.minimumSize);
  }
  const platform::FontMetrics metrics = Font::Metrics();
  // Centres the letters' height in the line: line height 1.2, ascent 0.8 and descent 0.2 give 0.9,
  // which leaves 0.1 ems above and below.
  _baseline = (_style.lineHeight + metrics.ascent - std::abs(metrics.descent)) / 2;
}

Vec2 Label::StartOfLine(int line) const {
  const Rect rect = GetNode().LocalRect();
  const float lineHeight = _style.lineHeight * _size;
  // Negative when the text is larger than the rectangle; centred text then sticks out equally on
  // both sides.
  const Vec2 spare(rect.width - 2 * _style.outline - _layout.Lines()[line].width * _size,
                   rect.height - static_cast<float>(_layout.Lines().size()) * lineHeight);
  // Both enumerations count halves of the spare room.
  const Vec2 before = spare * Vec2(static_cast<int>(_style.align), static_cast<int>(_style.anchor)) / 2.F;
  return {rect.x + _style.outline + before.x,
          rect.Max().y - before.y - static_cast<float>(line) * lineHeight - _baseline * _size};
}

void Label::DrawLine(Painter& painter, int line, float outline) const {
  const auto [first, end, width] = _layout.Lines()[line];
  const Vec2 start = StartOfLine(line);
  // The baseline has no height, so it is grown by a whole letter size to take in what rises above
  // or hangs below it.
  if (!painter.Sees(Grown({start.x, start.y, width * _size, 0}, _size + outline))) return;

  const std::span<const TextLayout::Cell> cells = _layout.Cells();
  // A run is a stretch of neighbours that look alike; runStart is its first letter.
  for (int i = first, runStart = first; i < end; ++i) {
    const RichText::Letter& letter = _rich.letters[i];
    Color tint = outline > 0 ? _style.outlineColor : letter.color.value_or(_style.color);
    tint.a *= letter.alpha;
    // A space draws nothing but stays in its run, so an underline passes beneath it.
    if (cells[i].glyph != U' ') {
      painter.DrawLetter(cells[i].glyph, {start.x + cells[i].x * _size, start.y}, _size, outline, tint);
    }
    // Waiting for the end of the run makes the underline one bar instead of a piece for each
    // letter.
    if (i + 1 < end && LookAlike(letter, _rich.letters[i + 1])) continue;

    // Cells that reach past the line's width get no underline there; a run wholly beyond it fails
    // the test below.
    const float from = cells[runStart].x, to = std::min(cells[i].x + cells[i].advance, width);
    if (letter.underlined && to > from) {
      const Vec2 corner = start + Vec2(from, -kUnderlineDepth) * _size;
      painter.Fill(Grown({corner.x, corner.y, (to - from) * _size, kUnderlineThickness * _size}, outline), tint);
    }
    runStart = i + 1;
  }
}
