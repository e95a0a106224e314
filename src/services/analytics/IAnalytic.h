#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "foundation/analytics/EventParams.h"

namespace ZazeVaze {

/// A back-end of the analytics hub.
class IAnalytic : public Object {
 public:
  bool InitSuccess() const { return _initSuccess; }
  void SetInitSuccess(bool initSuccess) { _initSuccess = initSuccess; }

  virtual void Init(const std::vector<std::string>& args) = 0;
  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackEvent(const std::string& name, const EventParams& parameters) = 0;
  virtual void ApplicationOnPause(bool /*paused*/) {}

 protected:
  /// Booleans are "True" and "False".
  static std::string TextOf(const EventParam::Value& value);

 private:
  bool _initSuccess = false;
};

}  // namespace ZazeVaze
