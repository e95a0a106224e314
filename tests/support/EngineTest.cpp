/*
 * Boots the engine from a kept catalogue, which is copied back before each quit so that additions
 * outlast a restart.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

EngineTest::EngineTest() : Rig({}, 1, Origin::BottomLeft), LogWatch(Device().system) { Restart(); }

// Covers a test whose TearDown was not reached; after one, the fault check returns at once.
EngineTest::~EngineTest() { EngineTest::TearDown(); }

Catalog& EngineTest::Content() { return IsRunning() ? const_cast<Catalog&>(Engine::Content()) : _catalog; }

Node& EngineTest::Build(const Template& from, std::string name) {
  return Scenes::Active().Instantiate(from, std::move(name));
}

void EngineTest::Restart() {
  Quit();
  Boot(_catalog);
}

void EngineTest::Quit() {
  if (IsRunning()) _catalog = Engine::Content();
  Rig::Quit();
}

void EngineTest::TearDown() {
  Quit();
  CheckFaults();
}
