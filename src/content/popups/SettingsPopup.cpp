/*
 * Builds one settings dialog for two places, a level and the home scene, which differ in a flag on
 * the component and in the screen that analytics reports. The component is added early, because
 * the switches write their state nodes straight into its fields. The local wire helper attaches a
 * handler and tracking together; the home, replay, skip and close buttons are only tracked here
 * and get no handler. Every part is made for both places, and two lists tell the component which
 * parts belong to which.
 */
#include "content/popups/SettingsPopup.h"

#include "content/kit/Kit.h"
#include "engine/Engine.h"
#include "foundation/events/EventDispatcher.h"
#include "platform/System.h"
#include "presentation/buttons/ButtonScaler.h"
#include "screens/popups/SettingPopup.h"
#include "services/analytics/ScreenAnalytics.h"

namespace content {
namespace {

using namespace kit;
using ZazeVazeSample::SettingPopup;
using ZazeVazeSample::AnalyticID::ButtonID;
using ZazeVazeSample::AnalyticID::ScreenID;

// The width shared by the switches and the wide buttons. The two exits fill it as well: 364 + 24 +
// 388 = 776, so a change here means changing them too.
constexpr float kWidth = 776;

/// One state of a switch. The two differ in the word, the side of the knob and a stroke through the icon.
Node& MakeSwitchState(Node& row, std::string_view icon, bool on) {
  const Tone tone = on ? Green : Grey;
  // Mirrors the word and the knob about the middle of the track. On puts the word at -44 and the
  // knob at 72; off puts them at 44 and -72, so the word is always on the side that the knob
  // leaves free.
  const float side = on ? 1 : -1;
  Node& state = MakeRect(row, on ? "On" : "Off");
  Node& disc = MakeShape(state, "Disc", Shape::Disc, (on ? Blue : Grey).face, At(Left, {70, 0}, {120, 120})).GetNode();
  MakePicture(disc, icon, Sized(76, 76));
  // Made after the icon so that it lies over it, and larger so that its ends stand out.
  if (!on) MakePicture(disc, "Icons/slash", Sized(104, 104));

  Node& track = MakeShape(state, "Track", Shape::Pill, tone.face, At(Right, {-135, 0}, {240, 92})).GetNode();
  MakeText(track, "Word", on ? "On" : "Off", Outlined(48), At({-44 * side, 0}, {120, 80}));
  Node& knob = MakeShape(track, "Knob", Shape::Disc, White, At({72 * side, 0}, {112, 112})).GetNode();
  MakePicture(knob, "Icons/paw", Sized(64, 64)).color = tone.edge;
  return state;
}

/// The whole row takes the press.
Button& MakeSwitch(Node& parent, std::string_view caption, std::string_view icon, Ref<Node>& on, Ref<Node>& off) {
  Node& row = MakeRect(parent, std::string(caption), Sized(kWidth, 130));
  Button& button = AddButton(row);
  // The scaler is looked up and used at once, so this must follow AddButton. A row this wide shows
  // even a slight change of scale: at 0.97 it loses about 23 of its 776.
  row.Get<ZazeVaze::ButtonScaler>()->endScale = Vec2(0.97F);
  MakeText(row, "Label", caption, Plain(58, TextAlign::Left), Fill(160, 0, 270, 0));
  // Both states are made on top of each other and handed back through the references. Neither is
  // hidden here.
  on = MakeSwitchState(row, icon, true);
  off = MakeSwitchState(row, icon, false);
  return button;
}

/// It sits behind the ribbon, and looks over it.
void MakePeekingCat(const Dialog& dialog) {
  // The perch has no size and is left out of the panel's layout, so the cat moves nothing else.
  Node& perch = IgnoreLayout(MakeRect(dialog.panel, "Perch", At(Top, {0, 190}, {0, 0})));
  // First among its siblings means drawn first, which puts the cat behind the rest of the panel.
  perch.SetAsFirstSibling();
  MakeCat(perch, "idle", {"cat2_1", "headphones"}, 1.5F);
}

/// Only Apple's store can be asked to restore, and elsewhere the button must not seem dead.
void ExplainWhereRestoringFails(Button& restore) {
  if (Engine::Host().system.Info().family == platform::Family::Apple) return;
  // This comes on top of the component's own handler for the button, and does not replace it. The
  // button is captured by reference, and the handler is bound to that same button.
  restore.onClick.Add(restore.Bind([&restore] {
    ZazeVaze::PostEvent(restore, ZazeVazeSample::EventID::ShowToast, {"Restoring isn't available on this device"});
  }));
}

void BuildSettingPopup(Node& root, bool isHome) {
  const Dialog dialog = MakeDialog(root, "Settings", Blue);
  MakePeekingCat(dialog);
  const ScreenID screen = isHome ? ScreenID::setting : ScreenID::pause;
  root.Add<ZazeVaze::ScreenAnalytics>(screen);

  auto& popup = root.Add<SettingPopup>();
  popup.isHome = isHome;
  popup.bg = dialog.panel;
  popup.bundle = dialog.body;
  const auto wire = [&](Button& button, void (SettingPopup::*handler)(), ButtonID id) {
    button.onClick.Add(popup.Bind(handler));
    Track(button, screen, id);
  };
  // The switch fills the two fields passed to it, by reference, before the handler is attached to
  // the button it returns.
  wire(MakeSwitch(dialog.body, "Sound", "Icons/sound", popup.sfxOn, popup.sfxOff), &SettingPopup::SfxClick,
       ButtonID::sound);
  wire(MakeSwitch(dialog.body, "Music", "Icons/music", popup.musicOn, popup.musicOff), &SettingPopup::MusicClick,
       ButtonID::music);
  wire(MakeSwitch(dialog.body, "Vibration", "Icons/vibration", popup.vibrateOn, popup.vibrateOff),
       &SettingPopup::VibrationClick, ButtonID::vibration);

  Node& actions = MakeColumn(dialog.footer, "Actions", 24);
  Node& exits = MakeRow(actions, "Exits", 24);
  popup.homeButton = MakeIconButton(exits, "Home", "home", "Home", Blue, Sized(364, 150));
  popup.replayButton = MakeIconButton(exits, "Replay", "replay", "Replay", Blue, Sized(388, 150));
  popup.skipButton = MakeIconButton(actions, "Skip", "video", "Skip level", Yellow, Sized(kWidth, 150));
  Button& restore = MakeIconButton(actions, "Restore", "restore", "Restore purchases", Blue, Sized(kWidth, 140));
  // The row stands for both of the buttons in it, so Home and Replay come and go together.
  popup._listHomeOff = {exits, popup.skipButton->GetNode()};
  popup._listHomeOn = {restore.GetNode()};
  popup._versionTxt = MakeText(actions, "Version", "", Plain(40, TextAlign::Center, SoftInk), Sized(kWidth, 50));
  popup.closeBtn = MakeCloseButton(dialog);

  wire(restore, &SettingPopup::RestoreButton, ButtonID::restore_iap);
  ExplainWhereRestoringFails(restore);
  Track(*popup.homeButton, screen, ButtonID::home);
  Track(*popup.replayButton, screen, ButtonID::replay);
  Track(*popup.skipButton, screen, ButtonID::rewards_ads);
  Track(*popup.closeBtn, screen, ButtonID::close);
}

}  // namespace

// The flag also picks the screen under which presses are tracked: pause in a level, setting at
// home.
void BuildLevelSettingPopup(Node& root) { BuildSettingPopup(root, false); }

void BuildHomeSettingPopup(Node& root) { BuildSettingPopup(root, true); }

}  // namespace content
