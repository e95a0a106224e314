/*
 * Makes the kit's buttons and the toggle out of nodes, shapes and labels. The raised kinds go
 * through MakeBlankButton, and each button gets its press surface and feedback from AddButton.
 * Captions and icons are sized from the height in the given place and lifted to the middle of the
 * raised face. FaceOf and LabelOf find those parts again by child name and by type.
 */
#include "content/kit/Buttons.h"

#include <algorithm>

#include "content/kit/Layouts.h"
#include "content/kit/Parts.h"
#include "presentation/buttons/AndroidBackButton.h"
#include "presentation/buttons/ButtonScaler.h"
#include "services/analytics/ScreenAnalytics.h"

namespace kit {
namespace {

// The middle of a button's face lies above that of the button, by half its lip.
constexpr Vec2 kFace{0, 8};

// A height of 160 gives 67.2; heights below about 105 get 44 and those above about 219 get 92. It
// reads the size delta, so a place that stretches vertically does not count with its real height.
TextStyle CaptionStyle(const Place& place) { return Outlined(std::clamp(place.sizeDelta.y * 0.42F, 44.0F, 92.0F)); }

Node& MakeIcon(Node& parent, std::string_view icon, const Place& place) {
  return MakePicture(parent, "Icons/" + std::string(icon), place).GetNode();
}

}  // namespace

Button& AddButton(Node& node) {
  auto* surface = node.Find<Graphic>();
  // A node with nothing drawn on it gets a clear image, so that its whole rectangle can be hit.
  // Call this once per node, as each call adds another scaler and button.
  if (surface == nullptr) {
    surface = &node.Add<Image>();
    surface->color = Clear;
  }
  surface->raycastTarget = true;
  node.Add<ZazeVaze::ButtonScaler>();
  return node.Add<Button>();
}

void AddBackKey(Button& button) { button.GetNode().Add<ZazeVaze::AndroidBackButton>().topPopupOnly = true; }

Button& Track(Button& button, ZazeVazeSample::AnalyticID::ScreenID screen, ZazeVazeSample::AnalyticID::ButtonID id) {
  button.GetNode().Add<ZazeVaze::ScreenAnalytics>(screen, id);
  return button;
}

Button& MakeBlankButton(Node& parent, std::string name, Tone tone, const Place& place) {
  return AddButton(MakeRaised(parent, std::move(name), tone, place).GetNode());
}

Button& MakeButton(Node& parent, std::string_view text, Tone tone, const Place& place) {
  Button& button = MakeBlankButton(parent, std::string(text), tone, place);
  // The bottom inset of 16 moves the text's middle up by 8, to that of the face.
  MakeText(button.GetNode(), "Label", text, CaptionStyle(place), Fill(28, 0, 28, 2 * kFace.y));
  return button;
}

Button& MakeIconButton(Node& parent, std::string name, std::string_view icon, std::string_view text, Tone tone,
                       const Place& place) {
  Button& button = MakeBlankButton(parent, std::move(name), tone, place);
  const TextStyle style = CaptionStyle(place);
  // FaceOf looks for this name. On a button 160 high the row holds an icon of about 87, a gap of
  // 16.8 and the text.
  Node& face = MakeRow(button.GetNode(), "Face", style.size / 4, At(kFace, {0, 0}));
  MakeIcon(face, icon, Sized(style.size * 1.3F, style.size * 1.3F));
  MakeWord(face, "Label", text, style);
  return button;
}

Button& MakeSquareButton(Node& parent, std::string name, std::string_view icon, Tone tone, const Place& place) {
  Button& button = MakeBlankButton(parent, std::move(name), tone, place);
  MakeIcon(button.GetNode(), icon, At(kFace * 0.8F, Vec2(place.sizeDelta.y * 0.62F)));
  return button;
}

Button& MakeTextButton(Node& parent, std::string_view text, const Place& place) {
  Node& node = MakeRect(parent, std::string(text), place);
  MakeText(node, "Label", text, Outlined(56));
  return AddButton(node);
}

Button& MakeCloseButton(Node& parent, const Place& place) {
  Button& button = MakeSquareButton(parent, "Close", "close", Pink, place);
  AddBackKey(button);
  return button;
}

Toggle& MakeToggle(Node& parent, std::string_view text, const Place& place) {
  Node& node = MakeBlocker(parent, std::string(text), place).GetNode();
  node.Add<ZazeVaze::ButtonScaler>();
  const Place box = At(Left, {50, 0}, {88, 88});
  MakeIcon(node, "ring", box);

  auto& toggle = node.Add<Toggle>();
  toggle.mark = MakeIcon(node, "check", box);
  // The tick box ends at 50 + 44 = 94, which leaves 26 before the caption.
  MakeText(node, "Label", text, Plain(48, TextAlign::Left), Fill(120, 0, 0, 0));
  return toggle;
}

Node& FaceOf(const Button& button) { return *Ref(button.GetNode().Find("Face")); }

// Takes the first label under the button and expects one to be there, which a blank or square
// button does not have by itself.
Label& LabelOf(const Button& button) { return *button.GetNode().GetInChildren<Label>(); }

}  // namespace kit
