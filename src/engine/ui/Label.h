#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Graphic.h"
#include "engine/ui/LayoutItem.h"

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
};

/// Text in its node's rectangle. It understands <link="id">, <color=#RRGGBB>, <u> and <alpha=#AA>; other tags and
/// broken UTF-8 are drawn as well as they can be. Graphic::color tints the whole.
class Label : public Graphic, public LayoutItem {
 public:
  const std::string& Text() const;
  /// Does nothing when the text is the same.
  void SetText(std::string_view text);
  /// The text without its tags.
  std::string PlainText() const;
  const TextStyle& Style() const;
  void SetStyle(const TextStyle& style);

  /// The id of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screenPoint);

  LayoutRequest Measure(Axis axis) override;
  void Draw(Painter& painter) override;
};
