#pragma once

#include <string_view>
#include <vector>

#include "services/ads/ZazeVazeSettings.h"

namespace ZazeVaze {

/// The resource that names the integration settings, and the authors' tool that fits the facade's node to them.
class APIPlayerSetting {
 public:
  static APIPlayerSetting Read(const JsonView& json);
  static APIPlayerSetting& Instance();

  const ZazeVazeSettings& ZazeVazeSetting() const { return _zazeVazeSetting; }
  void SetZazeVazeSetting(ZazeVazeSettings settings) { _zazeVazeSetting = std::move(settings); }

  // The settings tool. The game never runs it.

  void CheckComponent() const;
  /// Leaves the facade with one manager for each network in use, and no other.
  void ApplyMediation() const;
  /// The build switches that the settings call for. Every integration is always compiled in, so none is changed.
  std::vector<std::string_view> ApplyDefines() const;
  void SaveDefineSymbols() const { ApplyDefines(); }
  void ChangeDefineSymbols(std::string_view /*symbol*/, bool /*on*/) const {}
  void SetDirty() const {}

 private:
  ZazeVazeSettings _zazeVazeSetting;
  bool _autoChangeSettingBasePlatform = true;
};

}  // namespace ZazeVaze
