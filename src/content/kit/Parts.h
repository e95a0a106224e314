#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/Place.h"
#include "content/kit/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "presentation/skeletal/SpineUtils.h"
#include "presentation/widgets/ProgressBar.h"

namespace kit {

enum class Shape {
  Dialog,  ///< Large and round, with a lip.
  Panel,   ///< Outlined, with round corners.
  Pill,    ///< Outlined; round ends at a height of 92.
  Tag,     ///< Finely outlined; round ends at a height of 52.
  Disc,    ///< Outlined.
  Well,    ///< No outline; round ends at a height of 78.
  Thread,  ///< No outline, upright and 12 wide.
};

/// The picture at a path under Art/, as in "Icons/coin".
Sprite Art(std::string_view path);
Sprite ShapeSprite(Shape shape, Color fill);
/// The face of a button; a small one has tighter corners.
Sprite RaisedSprite(Tone tone, bool small = false);

/// Flat colour.
Image& MakeFlat(Node& parent, std::string name, Color color, const Place& place = Fill());
/// A picture under Art/, as large as fits. Its node bears the file's name.
Image& MakePicture(Node& parent, std::string_view path, const Place& place);
Image& MakeShape(Node& parent, std::string name, Shape shape, Color fill, const Place& place = Fill());
Image& MakeRaised(Node& parent, std::string name, Tone tone, const Place& place);
/// Unseen, but it takes the presses that would reach what lies beneath.
Image& MakeBlocker(Node& parent, std::string name = "Blocker", const Place& place = Fill());
/// The dark veil under a popup. It takes presses too.
Image& MakeDim(Node& parent, float alpha = 0.82F);
/// The paw-print sky, over the whole parent.
Image& MakeSky(Node& parent);
/// The same pattern in other colours.
Image& MakePawPattern(Node& parent, std::string name, Color ground, Color paws);

Label& MakeText(Node& parent, std::string name, std::string_view text, const TextStyle& style,
                const Place& place = Fill());
/// As wide as its text, for a row.
Label& MakeWord(Node& parent, std::string name, std::string_view text, const TextStyle& style);
/// As high as its wrapped text, for a column.
Label& MakeParagraph(Node& parent, std::string name, std::string_view text, float width = 740, float size = 48);
/// A title on a raised band; returns its label.
Label& MakeRibbon(Node& parent, std::string_view title, Tone tone, const Place& place);
/// A small disc with a number on it; returns the label, whose parent is the disc.
Label& MakeBadge(Node& parent, std::string name, std::string_view text, const Place& place);

/// An empty bar, best 84 high.
TovixUlts::UI_Utility::ProgressBar& MakeProgressBar(Node& parent, const Place& place);
InputField& MakeInputField(Node& parent, std::string name, std::string_view placeholder, const Place& place);

/// A skeleton under Skeletons/, around the middle of its place, with `size` pixels to each of its art's.
TovixUlts::SpineUtils& MakeSkeleton(Node& parent, std::string_view skeleton, const Place& place, float size = 1);
/// A cat that loops an animation, in a coat such as "cat1_1" and perhaps something to wear. At size 1 it fills
/// 230 x 250.
TovixUlts::SpineUtils& MakeCat(Node& parent, std::string animation, std::vector<std::string> skins = {"cat1_1"},
                               float size = 1.6F, Vec2 position = {0, 0});
/// Such a cat on a cushion, in a rectangle of 740 x 420 with room beside it for an icon.
Node& MakeSeatedCat(Node& parent, std::string animation, std::vector<std::string> skins, Vec2 position = {0, 0});

}  // namespace kit
