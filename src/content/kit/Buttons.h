#pragma once

#include <string>
#include <string_view>

#include "content/kit/Place.h"
#include "content/kit/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/analytics/AnalyticID.h"

namespace kit {

/// Makes a button, with press feedback, of a node's rectangle.
Button& AddButton(Node& node);
/// Lets the back key press it while its popup is the top one.
void AddBackKey(Button& button);
/// Reports each of its clicks; returns the button.
Button& Track(Button& button, ZazeVazeSample::AnalyticID::ScreenID screen, ZazeVazeSample::AnalyticID::ButtonID id);

/// A raised button with nothing on it yet.
Button& MakeBlankButton(Node& parent, std::string name, Tone tone, const Place& place);
/// A raised button with a text; its node is named by that text.
Button& MakeButton(Node& parent, std::string_view text, Tone tone, const Place& place = Sized(370, 160));
/// A raised button with an icon from Art/Icons/ before its text, as for a price or an ad.
Button& MakeIconButton(Node& parent, std::string name, std::string_view icon, std::string_view text, Tone tone,
                       const Place& place = Sized(370, 160));
/// A square one with only an icon.
Button& MakeSquareButton(Node& parent, std::string name, std::string_view icon, Tone tone, const Place& place);
/// Only words, for the lesser choice on a dark ground.
Button& MakeTextButton(Node& parent, std::string_view text, const Place& place);
/// The pink cross, named "Close", which the back key presses too.
Button& MakeCloseButton(Node& parent, const Place& place);
/// A tick box with a caption.
Toggle& MakeToggle(Node& parent, std::string_view text, const Place& place);

/// The row on a button that holds its icon and text, for adding to.
Node& FaceOf(const Button& button);
Label& LabelOf(const Button& button);

}  // namespace kit
