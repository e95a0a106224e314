#pragma once

#include <string>

namespace ZazeVaze::Assistants::Helper {

struct AbbrevationUtility {
  /// From 1000 on as in "1.9K", "2.0M" or "2.1B": the digit is cut off, never rounded up.
  static std::string AbbreviateNumber(int number);
  /// As "01:02:03", in whole seconds.
  static std::string AbbrevationTimeHMS(float seconds);
  /// The same, but without the hours up to and including one hour.
  static std::string AbbrevationTimeAuto(float seconds);
  /// Rounds to this many decimals, halves to even.
  static float RoundToFloatDecimal(float value, int decimalValue);
};

}  // namespace ZazeVaze::Assistants::Helper
