/*
 * Loads and unloads scenes in routines that poll a scene operation once a frame. A load request
 * finds or makes a shared record in listSceneInfo, and Load then stores its operation there. That
 * record is how the other methods steer a running load: Load rereads conditionActiveScene each
 * frame, and emits the end callbacks that were added meanwhile. The record leaves the list after
 * those callbacks, or when its scene is unloaded.
 */
#include "gameplay/scenes/SceneLoadManager.h"

#include <algorithm>

#include "foundation/events/EventDispatcher.h"
#include "player/GameData.h"
#include "presentation/curtain/LoadingTransitionFX.h"
#include "services/ads/API.h"

using ZazeVaze::API;
using ZazeVaze::LoadingTransitionFX;

namespace ZazeVazeSample {
namespace {

// The progress from which Load may let a scene activate.
constexpr float kLoaded = 0.9F;

// The predicate refers to the caller's name, so it must not outlive that string.
auto Matches(const std::string& name) {
  return [&name](const auto& info) { return info->sceneName.find(name) != std::string::npos; };
}

std::string LevelScene(int level) { return SceneLoadManager::nameSceneLevel + std::to_string(level); }

}  // namespace

void SceneLoadManager::LoadSceneWithName(const std::string& name, const SceneLoadOptions& options) {
  if (options.useTransitionFX) {
    // The options and the name are captured by value, because the curtain calls back after this
    // method's references may have ended.
    ActiveTransitionLoadScene(Bind([this, name, options] { LoadBehindCurtain(name, options); }));
    return;
  }
  SetConditionActiveScene(name, options.conditionActiveScene);
  LoadAsyncScene(name, options);
}

void SceneLoadManager::LoadSceneLevel(int level, const SceneLoadOptions& options) {
  LoadSceneWithName(LevelScene(level), options);
}

void SceneLoadManager::LoadSceneStart() {
  LoadSceneWithName(API::Instance()->IsFirstOpenTime() ? nameSceneGamePlay : nameSceneHome);
}

// The callback runs only once the unload is done. A scene that is not loaded, or that yields no
// operation, gets a log line instead.
void SceneLoadManager::UnloadSceneWithName(const std::string& name, Action callback) {
  if (!Scenes::IsLoaded(name)) {
    Log::Error("Scene {} does not exist or has been activated", name);
    return;
  }
  StartRoutine(UnloadAsyncScene(name, std::move(callback)));
}

void SceneLoadManager::SetActiveScene(const std::string& name) {
  // Without this check, SetConditionActiveScene would make a record for a scene that nobody is
  // loading.
  if (GetSceneInfo(name)) SetConditionActiveScene(name, true);
}

void SceneLoadManager::ActiveSceneStart() {
  SetActiveScene(API::Instance()->IsFirstOpenTime() ? LevelScene(GameData::Instance()->CurrentLevel()) : nameSceneHome);
}

void SceneLoadManager::SetConditionActiveScene(const std::string& name, bool condition) {
  if (condition) SetBeforeActiveScene();
  std::shared_ptr<SceneInfo> info = GetSceneInfo(name);
  // An existing record is reused, so a second request for a scene changes the load under way
  // instead of adding a record.
  if (!info) info = listSceneInfo.emplace_back(new SceneInfo{.sceneName = name});
  info->conditionActiveScene = condition;
  if (!condition) return;
  // Clearing first keeps repeated requests from piling up end actions. It also drops whatever was
  // added before, so further actions must be added after this call.
  info->callbackEndLoadScene.Clear();
  info->callbackEndLoadScene.Add(Bind(&SceneLoadManager::SetAfterActiveScene));
}

std::shared_ptr<SceneLoadManager::SceneInfo> SceneLoadManager::GetSceneInfo(const std::string& name) const {
  const auto found = std::ranges::find_if(listSceneInfo, Matches(name));
  return found == listSceneInfo.end() ? nullptr : *found;
}

void SceneLoadManager::RemoveSceneInfo(const std::string& name) {
  const auto found = std::find_if(listSceneInfo.rbegin(), listSceneInfo.rend(), Matches(name));
  // The search runs backwards, and base() points one past the match. With a match at index 1 of
  // three records, base() is index 2 and std::prev leads back to 1.
  if (found != listSceneInfo.rend()) listSceneInfo.erase(std::prev(found.base()));
}

void SceneLoadManager::ActiveTransitionLoadScene(Action callback) {
  if (LoadingTransitionFX::IsInstanceValid()) LoadingTransitionFX::Instance()->ActiveLoading(std::move(callback));
}

void SceneLoadManager::DisableTransitionLoadScene(Action callback) {
  if (LoadingTransitionFX::IsInstanceValid()) LoadingTransitionFX::Instance()->DisableLoading(std::move(callback));
}

// Coins that have landed since the request would leave the shown balance above the real one in the next scene.
void SceneLoadManager::LateTick() {
  // True from the frame in which Load grants activation until the operation is done. A scene that
  // is still held does not count.
  const bool aboutToActivate = std::ranges::any_of(listSceneInfo, [](const auto& info) {
    return info->loadingOperation && info->loadingOperation->allowActivation && !info->loadingOperation->done;
  });
  if (aboutToActivate && GameData::IsInstanceValid()) GameData::Instance()->SetDataFake();
}

void SceneLoadManager::LoadBehindCurtain(const std::string& name, const SceneLoadOptions& options) {
  SetConditionActiveScene(name, true);
  // This has to follow SetConditionActiveScene, which clears the signal and would take the lifting
  // of the curtain with it.
  GetSceneInfo(name)->callbackEndLoadScene.Add(Unowned([] { DisableTransitionLoadScene(); }));
  LoadAsyncScene(name, options);
}

void SceneLoadManager::LoadAsyncScene(const std::string& name, const SceneLoadOptions& options) {
  // A record with an operation is loading already, and that routine will emit the callbacks just
  // added. A load that failed to start left no operation, so asking again tries anew.
  if (!GetSceneInfo(name)->loadingOperation) StartRoutine(Load(name, options));
}

// The parameters are taken by value because they must live in the routine's frame across its
// waits.
Routine SceneLoadManager::Load(std::string name, SceneLoadOptions options) {
  // Holding the pointer keeps the record alive even if it is removed from the list during a wait.
  const std::shared_ptr<SceneInfo> info = GetSceneInfo(name);
  Log::Info("Scene {} is loading...", name);
  const std::shared_ptr<SceneOperation> operation = Scenes::Load(name, options.mode);
  if (!operation) {
    Log::Error("Scene {} is Null", name);
    // Nothing is coming that would lift it.
    if (options.useTransitionFX) DisableTransitionLoadScene();
    co_return;
  }
  info->loadingOperation = operation;
  operation->allowActivation = false;
  info->callbackStartLoadScene();

  while (!operation->done) {
    // The flag is read anew each frame, so SetActiveScene can release a held scene at any time. At
    // progress 0.95 with the flag off, the loop just goes on waiting.
    if (operation->progress >= kLoaded && info->conditionActiveScene) operation->allowActivation = true;
    co_await NextFrame;
  }
  if (options.delayTimeCallbackEndLoadScene > 0) co_await RealSeconds(options.delayTimeCallbackEndLoadScene);
  info->callbackEndLoadScene.Emit();
  RemoveSceneInfo(name);
}

Routine SceneLoadManager::UnloadAsyncScene(std::string name, Action callback) {
  RemoveSceneInfo(name);
  const std::shared_ptr<SceneOperation> operation = Scenes::Unload(name);
  if (!operation) {
    Log::Error("Scene {} is Null", name);
    co_return;
  }
  while (!operation->done) co_await NextFrame;
  callback();
  Log::Info("Scene {} is unloaded!!!", name);
}

// Runs whenever a scene is cleared to activate, which for a request with the default options is
// before its load has started.
void SceneLoadManager::SetBeforeActiveScene() {
  if (GameData::IsInstanceValid()) GameData::Instance()->SetDataFake();
  PostEvent(*this, EventID::ResetTime);
}

}  // namespace ZazeVazeSample
