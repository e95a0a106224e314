/*
 * Keeps one entry per screen name, holding its template, the screens made from it and the hidden
 * ones ready for reuse. A push finds or registers the entry, takes a hidden screen or makes a new
 * one, then raises it and runs its Init. A pop hides the screen and puts it back on the hidden
 * list. Scene rows are registered before the screen table is asked, and the layers must exist
 * before a screen can be made.
 */
#include "presentation/canvas/CanvasManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/Screen.h"
#include "presentation/canvas/CanvasPrefTable.h"

namespace ZazeVaze {
namespace {

bool IsVisible(const Ref<BaseUI>& ui) { return ui && ui->GetNode().IsActive(); }

Ref<BaseUI> FirstVisibleOn(eUIType layer, const std::vector<Ref<BaseUI>>& screens) {
  for (const Ref<BaseUI>& ui : screens) {
    if (IsVisible(ui) && ui->uiType == layer) return ui;
  }
  return {};
}

}  // namespace

void CanvasManager::OnCreate() {
  SceneSingleton::OnCreate();
  canvas = GetNode().Get<Canvas>();
  canvasScaler = GetNode().Get<CanvasScaler>();
  const Vec2 screen = Engine::Host().screen.Size();
  aspect = screen.x / screen.y;
  UpdateKey();
  BuildLayers();
}

void CanvasManager::OnFirstFrame() {
  for (const std::string& text : startMenu) {
    const std::optional<eUIName> name = ParseEnum<eUIName>(text);
    if (!name) {
      // A misspelt name costs only its own screen; the rest of the list still opens.
      Log::Error("Menu {} is not any eUIName", text);
    } else if (*name != eUIName::None) {
      Push(*name);
    }
  }
  PostEvent(*this, EventID::UpdateCanvas);
  if (Renderer::IsLive()) StartRoutine(PrepareArt());
}

// One screen a frame, so that the curtain keeps moving.
Routine CanvasManager::PrepareArt() {
  co_await NextFrame;
  Renderer::Prepare(Scenes::Active());
  for (const eUIName name : expected) {
    co_await NextFrame;
    // Looking the screen up registers its name, so a later push finds the entry ready.
    Renderer::Prepare(UpdateUIAsset(name).asset.ui, GetNode());
  }
  for (const std::string& path : expectedOverlays) {
    co_await NextFrame;
    Renderer::Prepare(Resources::LoadTemplate(path), GetNode());
  }
}

Ref<BaseUI> CanvasManager::Push(eUIName identifier, const Args& args) {
  Entry& entry = UpdateUIAsset(identifier);
  Ref<BaseUI> ui = Reuse(entry);
  if (!ui) ui = Create(entry);
  if (ui) Present(*ui, args);
  return ui;
}

Ref<BaseUI> CanvasManager::PushOrRaise(eUIName identifier, const Args& args) {
  const Ref<BaseUI> ui = FindEnabling(identifier);
  // A screen that is showing already gets Init again, with the new arguments.
  if (!ui) return Push(identifier, args);
  Present(*ui, args);
  return ui;
}

void CanvasManager::Pop(BaseUI& ui) {
  ui.SetActive(false);
  Entry* entry = Registered(ui.uiName);
  // Popped twice, a screen must not be listed twice, or two later pushes would both hand out the
  // same one.
  if (entry && std::ranges::count(entry->disabled, Ref(ui)) == 0) entry->disabled.emplace_back(ui);
}

void CanvasManager::Pop(eUIName identifier) {
  // Goes through the screen's own Pop, so that one with a closing animation can play it before it
  // is hidden.
  if (const Ref<BaseUI> ui = FindEnabling(identifier)) ui->Pop();
}

void CanvasManager::Pop(eUIType identifier) {
  // Closing a screen may register further names. Indexes survive the deque's growth where
  // iterators would not, and the count taken first leaves the new names out.
  for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
    if (const Ref<BaseUI> ui = FirstVisibleOn(identifier, _entries[i].ListUI)) ui->Pop();
  }
}

Ref<BaseUI> CanvasManager::FindEnabling(eUIName identifier) {
  const std::vector<Ref<BaseUI>>& screens = UpdateUIAsset(identifier).ListUI;
  const auto found = std::ranges::find_if(screens, IsVisible);
  return found == screens.end() ? nullptr : *found;
}

bool CanvasManager::IsHaveUIShowing(eUIType UIType) const {
  return std::ranges::any_of(
      _entries, [UIType](const Entry& entry) { return static_cast<bool>(FirstVisibleOn(UIType, entry.ListUI)); });
}

Ref<BaseUI> CanvasManager::TopOf(eUIType UIType) const {
  const auto layer = DictMenu.find(UIType);
  if (layer == DictMenu.end()) return {};
  // The last child draws on top, so the search runs backwards. Hidden screens keep their place
  // among the children and are passed over: with A visible below a hidden B, the answer is A.
  for (int i = layer->second->ChildCount() - 1; i >= 0; --i) {
    if (const Ref<BaseUI> ui = layer->second->Child(i).Get<BaseUI>(); IsVisible(ui)) return ui;
  }
  return {};
}

void CanvasManager::UpdateKey() {
  for (const CanvasPrefAssetItem& row : Serializers.uiAsset) {
    // Skipping known keys makes the first row win, and makes a second call harmless.
    if (!Registered(row.key)) _entries.push_back({row});
  }
}

void CanvasManager::BuildLayers() {
  // Children draw in the order they are added, so the table's order becomes the drawing order.
  for (const eUIType type : CanvasPrefTable::Load().ListLayer) {
    Node& layer = GetNode().AddChild(std::string(NameOf(type)));
    layer.Stretch();
    DictMenu[type] = layer;
  }
}

void CanvasManager::Present(BaseUI& ui, const Args& args) {
  // Raised before Init, so that a screen which Init itself pushes on the same layer ends up above
  // this one.
  GotoTop(ui);
  ui.Init(args);
}

CanvasManager::Entry* CanvasManager::Registered(eUIName identifier) {
  const auto found = std::ranges::find(_entries, identifier, [](const Entry& entry) { return entry.asset.key; });
  return found == _entries.end() ? nullptr : &*found;
}

// The reference stays good while further names are added, since a deque does not move its elements
// when it grows at the end.
CanvasManager::Entry& CanvasManager::UpdateUIAsset(eUIName identifier) {
  // Asked before its own creation, the manager must still prefer the scene's rows to the table's.
  if (_entries.empty()) UpdateKey();
  if (Entry* entry = Registered(identifier)) return *entry;

  CanvasPrefAssetItem asset{identifier};
  const std::vector<UISerializer>& rows = CanvasPrefTable::Load().Serializers;
  if (const auto row = std::ranges::find(rows, NameOf(identifier), &UISerializer::key); row != rows.end()) {
    asset.type = row->settingUI.UIType;
    asset.ui = Resources::LoadTemplate(row->settingUI.resourcePath);
  }
  // A name without a row is registered too, with an empty template. Create then logs it on each
  // push, and the table is not searched again.
  return _entries.emplace_back(Entry{std::move(asset)});
}

Ref<BaseUI> CanvasManager::Reuse(Entry& entry) {
  // A screen may have been destroyed while hidden, which leaves an empty handle here.
  std::erase_if(entry.disabled, [](const Ref<BaseUI>& ui) { return !ui; });
  if (entry.disabled.empty()) return {};
  const Ref<BaseUI> ui = entry.disabled.back();
  // Taken off the list before it is shown, so that a push of the same name from its hooks cannot
  // be given this screen as well.
  entry.disabled.pop_back();
  ui->SetActive(true);
  return ui;
}

Ref<BaseUI> CanvasManager::Create(Entry& entry) {
  const std::string name(NameOf(entry.asset.key));
  const auto layer = DictMenu.find(entry.asset.type);
  if (!entry.asset.ui || layer == DictMenu.end()) {
    Log::Error("Screen {} has no {}", name, entry.asset.ui ? "layer" : "template");
    return {};
  }

  Node& root = layer->second->Instantiate(entry.asset.ui, name);
  const Ref<BaseUI> ui = root.Get<BaseUI>();
  if (!ui) {
    Log::Error("Screen {} has no BaseUI at its root", name);
    // Without a BaseUI the new node could be neither tracked nor popped, so it must not stay on
    // the layer.
    root.Destroy();
    return {};
  }
  // Instantiate comes first, so hooks that run inside it still see the default name and type.
  ui->uiName = entry.asset.key;
  ui->uiType = entry.asset.type;
  entry.ListUI.push_back(ui);
  return ui;
}

}  // namespace ZazeVaze
