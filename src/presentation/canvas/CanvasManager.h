#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/patterns/SceneSingleton.h"
#include "presentation/canvas/BaseUI.h"

class Canvas;
class CanvasScaler;

namespace ZazeVaze {

struct CanvasPrefAssetItem {
  eUIName key = eUIName::None;
  eUIType type = eUIType::Menu;
  Template ui;
};

/// Screens that a scene supplies itself. They hold over the screen table, and the first row of a key wins.
struct CanvasPrefAssets {
  std::vector<CanvasPrefAssetItem> uiAsset;
};

/// Opens and closes screens by name, on layers under its canvas. A closed screen is kept for the next time.
class CanvasManager : public SceneSingleton<CanvasManager> {
 public:
  // Set by the scene.
  CanvasPrefAssets Serializers;
  /// The names of the screens to open in the first frame.
  std::vector<std::string> startMenu;
  /// The screens that this scene may open. Their art is made while the curtain is still up.
  std::vector<eUIName> expected;
  /// The same for what others open over it, by resource path.
  std::vector<std::string> expectedOverlays;

  // Found at creation.
  Ref<Canvas> canvas;
  Ref<CanvasScaler> canvasScaler;
  float aspect = 0;

  /// Shows a screen on top of its layer. A name without a template is logged, and gives an empty handle.
  Ref<BaseUI> Push(eUIName identifier, const Args& args = {});
  /// The same, as the class that the caller expects.
  template <class T>
  Ref<T> Push(eUIName identifier, const Args& args = {}) {
    return Push(identifier, args).As<T>();
  }
  /// The same, but a screen that is showing already comes to the top instead of being opened twice.
  Ref<BaseUI> PushOrRaise(eUIName identifier, const Args& args = {});

  /// Hides the screen at once. Popping one that is hidden already does nothing.
  void Pop(BaseUI& ui);
  /// Asks the oldest visible screen of that name to close.
  void Pop(eUIName identifier);
  /// The same for every name on that layer.
  void Pop(eUIType identifier);

  /// The oldest visible screen of that name.
  Ref<BaseUI> FindEnabling(eUIName identifier);
  bool IsShowing(eUIName identifier) { return static_cast<bool>(FindEnabling(identifier)); }
  bool IsHaveUIShowing(eUIType UIType) const;
  /// The visible screen that draws above all others of its layer.
  Ref<BaseUI> TopOf(eUIType UIType) const;
  void GotoTop(BaseUI& baseUi) { baseUi.GetNode().SetAsLastSibling(); }

  const std::vector<std::string>& StartMenus() const { return startMenu; }
  void SetStartMenus(std::vector<std::string> names) { startMenu = std::move(names); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  /// All that is known of one name.
  struct Entry {
    CanvasPrefAssetItem asset;
    std::vector<Ref<BaseUI>> ListUI;    // In the order they were made.
    std::vector<Ref<BaseUI>> disabled;  // The most recently hidden is last.
  };

  void UpdateKey();
  void BuildLayers();
  Routine PrepareArt();
  void Present(BaseUI& ui, const Args& args);
  Entry* Registered(eUIName identifier);
  Entry& UpdateUIAsset(eUIName identifier);
  Ref<BaseUI> Reuse(Entry& entry);
  Ref<BaseUI> Create(Entry& entry);

  // A deque, because a screen's hooks may register further names while its own entry is in use.
  std::deque<Entry> _entries;
  std::map<eUIType, Ref<Node>> DictMenu;
};

}  // namespace ZazeVaze
