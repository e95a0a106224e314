#pragma once

#include <vector>

#include "presentation/canvas/BaseUI.h"

class Button;
class Label;

namespace ZazeVazeSample {

/// The three switches and, inside a level, the ways out of it: replay, home and skip.
class SettingPopup : public ZazeVaze::BaseUI {
 public:
  // Set by the template.
  Ref<Button> closeBtn, homeButton, skipButton, replayButton;
  Ref<Node> sfxOn, sfxOff, musicOn, musicOff, vibrateOn, vibrateOff;
  Ref<Node> bg, bundle;
  /// What is shown only inside a level, and only at home.
  std::vector<Ref<Node>> _listHomeOff, _listHomeOn;
  Ref<Label> _versionTxt;  ///< Optional.
  bool isHome = false;

  // The template binds these.
  void SfxClick();
  void MusicClick();
  void VibrationClick();
  void RestoreButton();

 private:
  void OnFirstFrame() override;
  void OnShown() override;
  void RefreshView();
  void RefreshVersion();
  void CloseClick();
  void SkipClick();
  void Skip();
  void HomeMenu();
  void Replay();
};

}  // namespace ZazeVazeSample
