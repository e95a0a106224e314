#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The kind of device that the game is to behave as on.
enum class Family { Android, Apple, Other };

struct SystemInfo {
  std::string deviceId;
  std::string operatingSystem;  ///< On Android it holds the API level, as in "API-33".
  std::string appVersion;
  std::string appIdentifier;
  Family family = Family::Android;
  bool authoringEditor = false;  ///< Placeholders stand where the outside services would.
  std::uint64_t seed = 0;        ///< All of a run's chance comes from this.
};

/// The operating system's small services.
class System {
 public:
  virtual ~System() = default;

  virtual const SystemInfo& Info() const = 0;
  /// Opens an https address in the player's browser, and refuses any other.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual bool IsAppInstalled(const std::string& identifier) = 0;
  /// Keeps one line of the log. Called from any thread, one at a time.
  virtual void WriteLog(std::string_view line) = 0;
};

}  // namespace platform
