/*
 * Bundles the headless parts into one platform::Host and moves time forward by hand: BeginFrame
 * hands the same seconds to the clock, the sound and the workers.
 */
#include "host/headless/HeadlessHost.h"

namespace host {

// files is declared before system, so it is ready when system takes it.
HeadlessHost::HeadlessHost(const std::string& dataFolder, std::uint64_t seed, bool verbose)
    : files(dataFolder), system(files, seed, verbose) {}

platform::Host HeadlessHost::Platform() {
  return {screen, rasterizer, controls, sound, files, clock, workers, network, vibrator, system};
}

void HeadlessHost::BeginFrame(double seconds) {
  clock.Shift(seconds);
  sound.Advance(seconds);
  workers.BeginFrame(seconds);
}

void HeadlessHost::EndRun() {
  workers.Cancel();
  controls.Clear();
  sound.StopAll();
  screen.Clear();
}

}  // namespace host
