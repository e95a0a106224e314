#pragma once

#include <string>
#include <vector>

#include "presentation/canvas/eUIName.h"

class JsonView;

namespace ZazeVaze {

struct SettingUI {
  eUIType UIType = eUIType::Menu;
  std::string resourcePath;
};

struct UISerializer {
  std::string key;
  SettingUI settingUI;

  static UISerializer Read(const JsonView& json);
};

/// The resource that lists the layers, and each screen's layer and template.
struct CanvasPrefTable {
  /// In drawing order.
  std::vector<eUIType> ListLayer{eUIType::Menu, eUIType::Popup, eUIType::AlwaysOnTop};
  std::vector<UISerializer> Serializers;

  static const CanvasPrefTable& Load();
  static CanvasPrefTable Read(const JsonView& json);
};

}  // namespace ZazeVaze
