#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/scene/Signal.h"
#include "foundation/patterns/SceneSingleton.h"

namespace ZazeVazeSample {

/// How a scene is to be loaded. The game always loads with these defaults.
struct SceneLoadOptions {
  /// Otherwise it waits, loaded, for SetActiveScene. Behind the curtain it never waits.
  bool conditionActiveScene = true;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool useTransitionFX = true;
  /// Real seconds from the end of the load to its end actions.
  float delayTimeCallbackEndLoadScene = 0;
};

/// Changes the scene behind the curtain. It must outlive the scenes that it loads.
class SceneLoadManager : public ZazeVaze::SceneSingleton<SceneLoadManager> {
 public:
  static constexpr const char* nameSceneSpl = "SPL";
  static constexpr const char* nameSceneGamePlay = "GamePlay";
  static constexpr const char* nameSceneHome = "Home";
  static constexpr const char* nameSceneLevel = "Level_";

  /// A load that was asked for and has not ended.
  struct SceneInfo {
    std::string sceneName;
    bool conditionActiveScene = false;
    std::shared_ptr<SceneOperation> loadingOperation;
    Action callbackStartLoadScene;
    Signal<> callbackEndLoadScene;
  };

  /// Starts the load of a scene, or joins the one that is under way.
  void LoadSceneWithName(const std::string& name, const SceneLoadOptions& options = {});
  void LoadSceneHome(const SceneLoadOptions& options = {}) { LoadSceneWithName(nameSceneHome, options); }
  void LoadSceneGamePlay(const SceneLoadOptions& options = {}) { LoadSceneWithName(nameSceneGamePlay, options); }
  void LoadSceneLevel(int level, const SceneLoadOptions& options = {});
  void LoadCurrentScene(const SceneLoadOptions& options = {}) { LoadSceneWithName(Scenes::Active().Name(), options); }
  /// A newcomer goes straight to the first level, everyone else home.
  void LoadSceneStart();
  void UnloadSceneWithName(const std::string& name, Action callback = {});
  static bool HaveScene(const std::string& /*name*/) { return true; }

  /// Lets a scene that is being held come on.
  void SetActiveScene(const std::string& name);
  void ActiveSceneStart();
  void SetConditionActiveScene(const std::string& name, bool condition);

  /// The first record whose scene's name contains this one, or null.
  std::shared_ptr<SceneInfo> GetSceneInfo(const std::string& name) const;
  /// Removes the last such record.
  void RemoveSceneInfo(const std::string& name);

  /// Without a curtain these do nothing, and never call back.
  static void ActiveTransitionLoadScene(Action callback);
  static void DisableTransitionLoadScene(Action callback = {});

 private:
  void LateTick() override;
  void LoadBehindCurtain(const std::string& name, const SceneLoadOptions& options);
  void LoadAsyncScene(const std::string& name, const SceneLoadOptions& options);
  Routine Load(std::string name, SceneLoadOptions options);
  Routine UnloadAsyncScene(std::string name, Action callback);
  void SetBeforeActiveScene();
  void SetAfterActiveScene() {}

  std::vector<std::shared_ptr<SceneInfo>> listSceneInfo;
};

}  // namespace ZazeVazeSample
