/*
 * Answers queries from the Stage's list of roots and turns loads and unloads into requests that
 * the Stage carries out later. Root 0 is the persistent one and root 1 the active scene, so an
 * unload needs more than two roots.
 */
#include "engine/scene/Scenes.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

std::shared_ptr<SceneOperation> Scenes::Load(std::string_view name, LoadSceneMode mode) {
  return Engine::Content().scenes.contains(name) ? Stage::Get().Request(std::string(name), mode) : nullptr;
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string_view name) {
  return IsLoaded(name) && Roots().size() > 2 ? Stage::Get().Request(std::string(name), std::nullopt) : nullptr;
}

bool Scenes::IsLoaded(std::string_view name) { return Stage::Get().FindScene(name) != nullptr; }

Node& Scenes::Active() { return *Roots().at(1); }

Node& Scenes::Persistent() { return *Roots().at(0); }

const std::vector<Node*>& Scenes::Roots() { return Stage::Get().Roots(); }
