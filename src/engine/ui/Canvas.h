#pragma once

#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

/// The root of some UI. From its creation on it keeps its node over the whole view, one unit to a scaled pixel.
/// A canvas inside another keeps its rectangle, and only takes its own place in the sorting.
class Canvas : public Component {
 public:
  /// Overlays draw above everything else, by their order.
  RenderMode renderMode = RenderMode::ScreenSpaceCamera;
  /// The main camera when empty.
  Ref<Camera> camera;
  Sorting sorting{"UI", 0};

  /// Fits every root canvas to the screen. The engine calls it before it lays anything out.
  static void FitAll();
  /// Fits this one now, after its scaler or camera was changed.
  void Fit();
  bool DrawsAbove(const Canvas& other) const;
  /// The outermost canvas at or above a node; null in the world.
  static Canvas* RootOf(const Node& node);
  /// The part of the world that a root canvas covers.
  Rect View() const;
  /// Screen pixels to one unit of a root canvas.
  float ScaleFactor() const;

 private:
  void OnCreate() override;
};

/// Beside a canvas: sets how many of its units span the screen.
class CanvasScaler : public Component {
 public:
  /// Otherwise a unit is a pixel.
  bool scaleWithScreenSize = true;
  Vec2 referenceResolution{1080, 2340};
  /// 0 keeps the reference width, 1 the height; between, the logarithms are blended.
  float matchWidthOrHeight = 0;
  /// Instead of matching, keeps the whole reference resolution on the screen.
  bool expand = false;

  /// Screen pixels to one unit.
  float ScaleFactor(Vec2 screenSize) const;
};

/// Fades and disarms everything under its node.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Clips the drawing and the pointer hits of everything under its node to the node's rectangle.
class Mask : public Component {};
