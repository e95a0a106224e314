#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Graphic.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
  float size = 44;
  Color color;
  /// The outline's width in the node's units; 0 for none.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  TextAlign align = TextAlign::Center;
  TextAnchor anchor = TextAnchor::Middle;
  bool wrap = false;
  /// Above 0, text that does not fit its rectangle shrinks, down to this size.
  float minimumSize = 0;
  /// From baseline to baseline, in ems.
  float lineHeight = 1.2F;

  bool operator==(const TextStyle&) const = default;
};

/// Text in its node's rectangle. It understands <link="id">, <color=#RRGGBB>, <u> and <alpha=#AA>; other tags and
/// broken UTF-8 are drawn as well as they can be. Graphic::color tints the whole.
class Label : public Graphic, public LayoutItem {
 public:
  const std::string& Text() const { return _text; }
  /// Does nothing when the text is the same.
  void SetText(std::string_view text);
  /// The text without its tags.
  std::string PlainText() const;
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);

  /// The id of the link under a screen point, or within a fingertip of it.
  std::optional<std::string> LinkAt(Vec2 screenPoint);

  LayoutRequest Measure(Axis axis) override;
  void Draw(Painter& painter) override;

 private:
  void Wrap(float width, float size);
  bool Fits(Vec2 room, float size);
  void Arrange();
  Vec2 StartOfLine(int line) const;
  void DrawLine(Painter& painter, int line, float outline) const;

  std::string _text;
  TextStyle _style;
  RichText _rich;
  TextLayout _layout;
  bool _layoutHasText = false;
  std::optional<Vec2> _arrangedFor;  // The node's size.
  float _size = 0;                   // After shrinking.
  float _baseline = 0;               // Ems below the top of a line.
};
