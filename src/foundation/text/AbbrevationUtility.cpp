#include "foundation/text/AbbrevationUtility.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/math/Saturating.h"

namespace ZazeVaze::Assistants::Helper {
namespace {

constexpr std::pair<int, char> kAbbrevations[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};

int WholeSeconds(float seconds) { return std::max(0, SaturatingCast<int>(seconds)); }

}  // namespace

std::string AbbrevationUtility::AbbreviateNumber(int number) {
  for (const auto& [unit, suffix] : kAbbrevations) {
    if (number / unit != 0) return fmt::format("{}.{}{}", number / unit, std::abs(number % unit) / (unit / 10), suffix);
  }
  return std::to_string(number);
}

std::string AbbrevationUtility::AbbrevationTimeHMS(float seconds) {
  const int whole = WholeSeconds(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string AbbrevationUtility::AbbrevationTimeAuto(float seconds) {
  if (seconds > 3600) return AbbrevationTimeHMS(seconds);
  const int whole = WholeSeconds(seconds);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

float AbbrevationUtility::RoundToFloatDecimal(float value, int decimalValue) {
  const auto scale = static_cast<float>(std::pow(10, std::max(0, decimalValue)));
  return std::isfinite(value * scale) ? std::nearbyint(value * scale) / scale : value;
}

}  // namespace ZazeVaze::Assistants::Helper
