#pragma once

#include <functional>
#include <string>

namespace platform {

struct FirebaseStatus {
  bool available = false;
  std::string name;  ///< For the log: "Available", or one word for what is wrong.
};

/// The Firebase application, which analytics, remote configuration and messaging stand on, and its crash reporter.
class Firebase {
 public:
  virtual ~Firebase() = default;

  /// Creates the application if need be, and checks and mends what it needs on this device.
  virtual void CheckDependencies(std::function<void(const FirebaseStatus&)> done) = 0;
  virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
};

}  // namespace platform
