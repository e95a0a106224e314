#pragma once

#include "engine/ui/Label.h"

namespace kit {

inline constexpr Color Ink = Color::Hex(0x5B3A36);
/// Second-rank text; still 4.5:1 on cream and on sand.
inline constexpr Color SoftInk = Color::Hex(0x7A5750);
inline constexpr Color Cream = Color::Hex(0xFFF8EE);
inline constexpr Color Sand = Color::Hex(0xEFDFCB);
inline constexpr Color Peach = Color::Hex(0xF3B58A);
inline constexpr Color Sky = Color::Hex(0xBFE6FA);
inline constexpr Color Lilac = Color::Hex(0xE4DCEF);
inline constexpr Color Berry = Color::Hex(0xC23357);
inline constexpr Color Night = Color::Hex(0x2C1C24);
inline constexpr Color White;
inline constexpr Color Clear{1, 1, 1, 0};

/// The two colours of something raised.
struct Tone {
  Color face, edge;
};

inline constexpr Tone Green{Color::Hex(0x7CCB5E), Color::Hex(0x54A23C)};   ///< Go on.
inline constexpr Tone Yellow{Color::Hex(0xFFCB45), Color::Hex(0xE39A1F)};  ///< For an ad.
inline constexpr Tone Blue{Color::Hex(0x62B8EE), Color::Hex(0x3C8FCB)};    ///< Tools and side roads.
inline constexpr Tone Pink{Color::Hex(0xF4667A), Color::Hex(0xCF4259)};    ///< Titles, closing, giving up.
inline constexpr Tone Purple{Color::Hex(0xA08CF0), Color::Hex(0x7561CF)};  ///< Hard levels.
inline constexpr Tone Grey{Color::Hex(0xCFC5C2), Color::Hex(0xA79A96)};    ///< Locked or off.

inline constexpr float kSmallestText = 32;
/// The strip along the bottom that the banner ad covers.
inline constexpr float kBannerHeight = 140;
/// The strip along the top that holds the counters.
inline constexpr float kTopBarHeight = 170;

/// The overlay canvases, back to front.
enum OverlayOrder { kCurtainOrder = 100, kToastOrder = 300, kAdOverlayOrder = 400, kAlertOrder = 500 };

/// One line of ink, for light grounds. It shrinks where it would not fit.
constexpr TextStyle Plain(float size, TextAlign align = TextAlign::Center, Color color = Ink) {
  return {.size = size, .color = color, .align = align, .minimumSize = kSmallestText};
}

/// The same, over as many lines as it needs.
constexpr TextStyle Wrapped(float size, TextAlign align = TextAlign::Center, Color color = Ink) {
  return {.size = size, .color = color, .align = align, .wrap = true};
}

/// One line with an ink outline, for any ground.
constexpr TextStyle Outlined(float size, TextAlign align = TextAlign::Center, Color color = White) {
  return {.size = size,
          .color = color,
          .outline = 2 + size / 15,
          .outlineColor = Ink,
          .align = align,
          .minimumSize = kSmallestText};
}

}  // namespace kit
