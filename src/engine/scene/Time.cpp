#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/PerRun.h"

namespace {

// After a stall the game takes one modest step rather than a leap; real time takes it all.
constexpr double kLongestGameStep = 1.0 / 3;

struct Clocks {
  double delta = 0, realDelta = 0, now = 0, realNow = 0;
  std::int64_t frame = 0;
  float scale = 1;
};

PerRun<Clocks> clocks;

}  // namespace

float Time::Delta() { return static_cast<float>(clocks->delta); }

float Time::RealDelta() { return static_cast<float>(clocks->realDelta); }

double Time::Now() { return clocks->now; }

double Time::RealNow() { return clocks->realNow; }

std::int64_t Time::Frame() { return clocks->frame; }

float Time::Scale() { return clocks->scale; }

void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0F); }

void Time::Advance(double realSeconds) {
  clocks->realDelta = realSeconds;
  clocks->delta = std::min(realSeconds, kLongestGameStep) * clocks->scale;
  clocks->realNow += clocks->realDelta;
  clocks->now += clocks->delta;
  ++clocks->frame;
}
