/*
 * Makes the visible pieces of the interface: images, labels, bars, input fields and skeletons.
 * Most of them go through MakeRect for the node, then add a component and fill its fields. Shapes,
 * buttons and paw patterns share a few art files whose colours are swapped by hex text when the
 * sprite is loaded, so the theme's colours must match those in the art. The cat builders stack up:
 * MakeSeatedCat calls MakeCat, which calls MakeSkeleton.
 */
#include "content/kit/Parts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace kit {
namespace {

// Buttons lower than this get the art with tighter corners: 139 is small, 140 is not.
constexpr float kSmallButtonBelow = 140;
constexpr Color kSkyPaws = Color::Hex(0xB0DDF5);

// Writes a colour as "#RRGGBB", the key for colour swaps. Rounding matters: a channel stored as a
// hair under 124 / 255 must still give 7C, or the swap would look for another colour. Alpha is
// dropped, and channels are expected within 0 to 1.
std::string HexText(Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Image& MakeImage(Node& parent, std::string name, Sprite sprite, Image::Mode mode, const Place& place) {
  auto& image = MakeRect(parent, std::move(name), place).Add<Image>();
  image.sprite = sprite;
  image.mode = mode;
  return image;
}

/// Dresses the cat beside it once it exists, since a skeleton starts with a single skin.
class Wardrobe : public Component {
 public:
  explicit Wardrobe(std::vector<std::string> skins) : _skins(std::move(skins)) {}

 private:
  // Finds the SpineUtils on its own node, so that has to be there before this component is added.
  void OnCreate() override { GetNode().Get<TovixUlts::SpineUtils>()->SetSkin(_skins); }

  std::vector<std::string> _skins;
};

}  // namespace

Sprite Art(std::string_view path) { return Sprite::Load(fmt::format("Art/{}", path)); }

Sprite ShapeSprite(Shape shape, Color fill) {
  // Indexed by the value of Shape, so the names must stay in the enum's order. A shape without a
  // name here makes at() throw.
  constexpr std::array kFiles{"dialog", "panel", "pill", "tag", "disc", "well", "thread"};
  return Sprite::Load(fmt::format("Art/Kit/{}", kFiles.at(static_cast<int>(shape))), {{HexText(Cream), HexText(fill)}});
}

Sprite RaisedSprite(Tone tone, bool small) {
  // The button art is drawn in Green's two colours, which are replaced by the tone's. Changing
  // Green in the theme without the art would leave nothing to match.
  return Sprite::Load(small ? "Art/Kit/button_small" : "Art/Kit/button",
                      {{HexText(Green.face), HexText(tone.face)}, {HexText(Green.edge), HexText(tone.edge)}});
}

Image& MakeFlat(Node& parent, std::string name, Color color, const Place& place) {
  Image& flat = MakeImage(parent, std::move(name), {}, Image::Mode::Stretched, place);
  flat.color = color;
  return flat;
}

Image& MakePicture(Node& parent, std::string_view path, const Place& place) {
  // Takes what follows the last slash, so "Icons/coin" names the node "coin". Without a slash,
  // rfind gives npos, adding 1 wraps to 0, and the whole path is used.
  return MakeImage(parent, std::string(path.substr(path.rfind('/') + 1)), Art(path), Image::Mode::Fitted, place);
}

Image& MakeShape(Node& parent, std::string name, Shape shape, Color fill, const Place& place) {
  // A disc is scaled as a whole to stay round; the others are sliced, so their corners keep their
  // form at any size.
  const Image::Mode mode = shape == Shape::Disc ? Image::Mode::Fitted : Image::Mode::Sliced;
  Image& image = MakeImage(parent, std::move(name), ShapeSprite(shape, fill), mode, place);
  // The swapped fill carries no alpha, so it is applied to the whole image, outline included.
  image.color.a = fill.a;
  return image;
}

Image& MakeRaised(Node& parent, std::string name, Tone tone, const Place& place) {
  // A stretched place has a height of zero or less in sizeDelta, which says nothing of the real
  // size, so it gets the large art.
  const bool small = place.sizeDelta.y > 0 && place.sizeDelta.y < kSmallButtonBelow;
  return MakeImage(parent, std::move(name), RaisedSprite(tone, small), Image::Mode::Sliced, place);
}

Image& MakeBlocker(Node& parent, std::string name, const Place& place) {
  Image& blocker = MakeFlat(parent, std::move(name), Clear, place);
  blocker.raycastTarget = true;
  return blocker;
}

Image& MakeDim(Node& parent, float alpha) {
  Image& dim = MakeBlocker(parent, "Dim");
  dim.color = Night.WithAlpha(alpha);
  return dim;
}

Image& MakeSky(Node& parent) { return MakePawPattern(parent, "Sky", Sky, kSkyPaws); }

Image& MakePawPattern(Node& parent, std::string name, Color ground, Color paws) {
  // The tile is drawn in Sky and kSkyPaws. MakeSky passes those same two, which swaps each for
  // itself.
  const Sprite tile =
      Sprite::Load("Art/Home/paws_tile", {{HexText(Sky), HexText(ground)}, {HexText(kSkyPaws), HexText(paws)}});
  return MakeImage(parent, std::move(name), tile, Image::Mode::Tiled, Fill());
}

Label& MakeText(Node& parent, std::string name, std::string_view text, const TextStyle& style, const Place& place) {
  auto& label = MakeRect(parent, std::move(name), place).Add<Label>();
  label.SetStyle(style);
  label.SetText(text);
  return label;
}

Label& MakeWord(Node& parent, std::string name, std::string_view text, const TextStyle& style) {
  TextStyle whole = style;
  // The fitter takes the width from the text, starting at 0. Shrinking the text to fit the width
  // would work against that, so it is turned off.
  whole.minimumSize = 0;
  Label& label = MakeText(parent, std::move(name), text, whole, Sized(0, style.size * style.lineHeight));
  label.GetNode().Add<ContentSizeFitter>().horizontal = true;
  return label;
}

Label& MakeParagraph(Node& parent, std::string name, std::string_view text, float width, float size) {
  Label& label = MakeText(parent, std::move(name), text, Wrapped(size), Sized(width, size));
  label.GetNode().Add<ContentSizeFitter>().vertical = true;
  return label;
}

Label& MakeRibbon(Node& parent, std::string_view title, Tone tone, const Place& place) {
  Node& ribbon = MakeRaised(parent, "Ribbon", tone, place).GetNode();
  // The text is half the ribbon's height, so the place needs a fixed height: 120 gives 60. The
  // bottom margin of 16 lifts the title by 8, off the button art's lower edge.
  return MakeText(ribbon, "Title", title, Outlined(place.sizeDelta.y * 0.5F), Fill(44, 0, 44, 16));
}

Label& MakeBadge(Node& parent, std::string name, std::string_view text, const Place& place) {
  Node& disc = MakeShape(parent, std::move(name), Shape::Disc, Pink.face, place).GetNode();
  // At a height of 60 the number is 36 in size; at 40 it would be 24, so it is held at 32.
  return MakeText(disc, "Count", text, Outlined(std::max(place.sizeDelta.y * 0.6F, kSmallestText)));
}

TovixUlts::UI_Utility::ProgressBar& MakeProgressBar(Node& parent, const Place& place) {
  Node& track = MakeShape(parent, "Progress", Shape::Pill, Sand, place).GetNode();
  // An unseen rectangle, 6 in from each side, marks the extent of a full bar. The fill hangs from
  // its left edge at zero width, and is 12 lower than the track to match: 72 in a track of 84.
  Image& full = MakeFlat(track, "Full", Clear, Fill(6));
  const Place fromTheLeft{Left, Left, Left, {0, 0}, {0, place.sizeDelta.y - 12}};

  auto& bar = track.Add<TovixUlts::UI_Utility::ProgressBar>();
  bar._max = full;
  bar._current = MakeShape(full.GetNode(), "Fill", Shape::Well, Green.face, fromTheLeft);
  return bar;
}

InputField& MakeInputField(Node& parent, std::string name, std::string_view placeholder, const Place& place) {
  Image& box = MakeShape(parent, std::move(name), Shape::Panel, White, place);
  box.raycastTarget = true;
  const Place inside = Fill(36, 0, 36, 0);

  auto& field = box.GetNode().Add<InputField>();
  // Text and placeholder share one rectangle, size and alignment, so typing starts where the hint
  // stood.
  field.label = MakeText(box.GetNode(), "Text", "", Plain(48, TextAlign::Left), inside);
  field.placeholder =
      MakeText(box.GetNode(), "Placeholder", placeholder, Plain(48, TextAlign::Left, SoftInk), inside).GetNode();
  return field;
}

TovixUlts::SpineUtils& MakeSkeleton(Node& parent, std::string_view skeleton, const Place& place, float size) {
  Node& node = MakeRect(parent, std::string(skeleton), place);
  auto& figure = node.Add<UiSkeleton>();
  figure.data = Skeleton::LoadData(fmt::format("Skeletons/{}", skeleton));
  figure.scale = Vec2(size);
  return node.Add<TovixUlts::SpineUtils>();
}

TovixUlts::SpineUtils& MakeCat(Node& parent, std::string animation, std::vector<std::string> skins, float size,
                               Vec2 position) {
  TovixUlts::SpineUtils& cat = MakeSkeleton(parent, "Cat", At(position, Vec2(230, 250) * size), size);
  // Needs at least one skin, as at() throws on an empty list. The first is copied here before the
  // list is moved into the Wardrobe, which is added only when there is more to wear.
  cat.SkeletonComponent()->initialSkin = skins.at(0);
  cat.SkeletonComponent()->initialAnimation = std::move(animation);
  if (skins.size() > 1) cat.GetNode().Add<Wardrobe>(std::move(skins));
  return cat;
}

Node& MakeSeatedCat(Node& parent, std::string animation, std::vector<std::string> skins, Vec2 position) {
  Node& scene = MakeRect(parent, "Portrait", At(position, {740, 420}));
  // The cushion is made first so that the cat is drawn over it. At 1.45 the cat is 362.5 high, so
  // its rectangle ends at 25 - 181.25 = -156.25, within the cushion's -230 to -40.
  MakePicture(scene, "Home/cushion", At({0, -135}, {440, 190}));
  MakeCat(scene, std::move(animation), std::move(skins), 1.45F, {0, 25});
  return scene;
}

}  // namespace kit
