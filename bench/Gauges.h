/*
 * Times a stretch of work, takes medians, and reads this process's resident memory, now and at its
 * peak, from Linux's /proc.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _start = Clock::now();
};

// With an even count the upper of the two middle values is taken: of 1, 2, 3 and 4 it is 3. An
// empty list makes at() throw.
inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

/// One of this process's figures in /proc, which are in kibibytes.
inline double Mebibytes(const std::string& label) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != label;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

inline double ResidentMemory() { return Mebibytes("VmRSS:"); }
inline double PeakMemory() { return Mebibytes("VmHWM:"); }

}  // namespace bench
