#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Catalog.h"
#include "support/LogWatch.h"
#include "support/Rig.h"

/// A running engine with an empty scene and an empty data folder. Points are screen pixels from the bottom left, as the
/// engine has them. The test fails on any caught exception that it did not expect.
class EngineTest : public testing::Test, public Rig, public LogWatch {
 public:
  EngineTest();
  ~EngineTest() override;

  /// The running engine's catalogue, to add scenes and templates to. It lasts across restarts.
  Catalog& Content();
  /// Builds a template into the active scene and runs its creation hooks; no frame passes.
  Node& Build(const Template& from, std::string name = "Root");
  /// Quits, unless the test already has, and starts again with an empty scene on the same device and data.
  void Restart();

  /// Ends the run, for a test that wants to change the device or its files before the next.
  void Quit();
  using Rig::Tap;
  void Tap(const Node& node) { Tap(ScreenPoint(node)); }

 protected:
  /// Ends the run while a derived fixture's members are still there.
  void TearDown() override;

 private:
  Catalog _catalog;
};
