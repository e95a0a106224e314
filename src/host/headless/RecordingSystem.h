/*
 * Answers questions about apps from a list that the owner fills, and keeps opened addresses and
 * log lines in lists to be read later.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "host/common/LocalSystem.h"

namespace host {

/// Notes the addresses that would have been opened, and the log.
class RecordingSystem final : public LocalSystem {
 public:
  std::vector<std::string> openedUrls;
  std::vector<std::string> installedApps;

  using LocalSystem::LocalSystem;

  bool IsAppInstalled(const std::string& identifier) override {
    return std::ranges::find(installedApps, identifier) != installedApps.end();
  }
  void WriteLog(std::string_view line) override {
    // Held over both steps, so lines from several threads are noted in the order in which the base
    // class got them.
    const std::lock_guard lock(_mutex);
    LocalSystem::WriteLog(line);
    _lines.emplace_back(line);
  }
  // Hands out a copy, as another thread may add a line the moment the lock is gone.
  std::vector<std::string> LogLines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
  }

 private:
  void Browse(const std::string& url) override { openedUrls.push_back(url); }

  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

}  // namespace host
