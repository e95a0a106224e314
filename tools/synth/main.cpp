/*
 * Renders a score file to a WAV file, returning 2 for wrong usage and 1 for an error.
 */
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "synth/Render.h"
#include "synth/Wave.h"

namespace {

void RenderFile(const std::string& scorePath, const std::string& wavePath) {
  std::ifstream text(scorePath);
  if (!text) throw std::runtime_error(scorePath + ": cannot be read");
  const std::string bytes = synth::EncodeWave(synth::Render(synth::ReadScore(text, scorePath)));

  // Opened only once the bytes are complete, so a mistake in the score leaves an existing file
  // untouched.
  std::ofstream wave(wavePath, std::ios::binary);
  wave << bytes;
  // Closing flushes, so the check below also sees a late failure.
  wave.close();
  if (!wave) throw std::runtime_error(wavePath + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: render-score IN.score OUT.wav\n", stderr);
    return 2;
  }
  try {
    RenderFile(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
