#include "engine/scene/Random.h"

#include <cmath>
#include <optional>
#include <random>

#include "engine/Engine.h"
#include "engine/scene/PerRun.h"
#include "platform/System.h"

namespace {

PerRun<std::optional<std::mt19937_64>> generator;

std::mt19937_64& Generator() {
  if (!*generator) generator->emplace(Engine::Host().system.Info().seed);
  return **generator;
}

}  // namespace

int Random::Range(int min, int max) {
  return min < max ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Random::Range(float min, float max) {
  constexpr int kSteps = 1 << 24;
  return std::lerp(min, max, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

std::uint64_t Random::Bits() { return Generator()(); }
