#pragma once

#include "host/common/LineFile.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace host {

/// The system as both hosts have it. It passes for an Android phone, so that the game takes the device's path, and
/// keeps its identifier and its log in the data folder.
class LocalSystem : public platform::System {
 public:
  platform::SystemInfo info;

  /// When `verbose`, the log also goes to standard error.
  LocalSystem(platform::Files& files, std::uint64_t seed, bool verbose);

  const platform::SystemInfo& Info() const override { return info; }
  void OpenUrl(const std::string& url) final;
  bool IsAppInstalled(const std::string& /*identifier*/) override { return false; }
  void WriteLog(std::string_view line) override;

 private:
  /// The address is known to be a plain https one.
  virtual void Browse(const std::string& url) = 0;

  LineFile _log;
  bool _verbose;
};

/// The game's version, as in "1.0.0".
const char* Version();

}  // namespace host
