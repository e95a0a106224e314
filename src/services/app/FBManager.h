#pragma once

#include "engine/scene/Component.h"

/// Starts the Facebook SDK, and tells it that the app has been opened.
class FBManager : public Component {
 private:
  void OnCreate() override;
  void InitCallback();
};
