#pragma once

/// Chooses the scale that a graphic's art is made for. It lets animations pass, and follows a scale that has come to
/// rest. All scales are screen pixels to a pixel of art.
class RasterScale {
 public:
  /// Once a drawn frame. `unscaled` is what would be shown had no node been scaled, and `headroom` how much more than
  /// Value() the art can be enlarged. With `atRest`, the shown scale is taken to be final.
  void Follow(float shown, float unscaled, float headroom, bool atRest);

  float Value() const { return _value; }
  /// The art is shown at the very scale it was made for, and is not being scaled.
  bool IsExact() const;

 private:
  float _value = 0, _shown = 0;
  int _stillFrames = 0;
};
