#pragma once

#include <array>

#include "platform/Geometry.h"
#include "presentation/fitting/CameraFitter.h"

namespace ZazeVaze {

/// Keeps its panel clear of half of each margin that a notch or a corner hides, and posts SafeAreaChange at each check.
class SafeArea : public CameraFitter {
 public:
  enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

  // Fractions of the screen: portrait, then landscape.
  static constexpr std::array<Rect, 2> NSA_iPhoneX{
      {{0, 0.04187192F, 1, 0.9039409F}, {0.054187194F, 0.056F, 0.89162564F, 0.944F}}};
  static constexpr std::array<Rect, 2> NSA_iPhoneXsMax{
      {{0, 0.03794643F, 1, 0.9129464F}, {0.04910714F, 0.050724637F, 0.90178573F, 0.9492754F}}};
  static constexpr std::array<Rect, 2> NSA_Pixel3XL_LSL{{{0, 0, 1, 0.94222975F}, {0, 0, 0.94222975F, 1}}};
  static constexpr std::array<Rect, 2> NSA_Pixel3XL_LSR{{{0, 0, 1, 0.94222975F}, {0.05777027F, 0, 0.94222975F, 1}}};

  // Set by the template.
  bool ConformX = true, ConformY = true;
  bool Logging = false;

  /// The device whose safe area stands in for the real one in the authoring editor.
  static SimDevice Sim();
  static void SetSim(SimDevice device);
  /// In pixels.
  static Rect GetSafeArea();

  /// Applies the safe area if it or the screen has changed.
  void Refresh();
  void ApplySafeArea(Rect r);

 private:
  void OnCreate() override;
  void Refit() override { Refresh(); }

  Ref<Node> Panel;
  Rect LastSafeArea;
  Vec2 LastScreenSize{0, 0};  // The orientation follows from it.
};

}  // namespace ZazeVaze
