#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Has OpenAL mix into a file in place of a sound device. Make one before the first device is opened.
/// Lengths are in frames of the recording, so that nothing depends on how quickly it is made.
class SoundTape {
 public:
  static constexpr int kRate = 44100;

  struct Frame {
    std::int16_t left = 0, right = 0;
  };

  SoundTape();

  std::size_t Length() const;
  /// Waits until the recording has got that far. Throws when it never does.
  std::vector<Frame> Read(std::size_t first, std::size_t count) const;
  /// The next frames that are sure to have been mixed after this call.
  std::vector<Frame> Next(std::size_t count) const;
};
