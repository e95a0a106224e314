/*
 * Each step sets the label to the whole message, with a tag for full transparency moved one UTF-8
 * letter further on.
 */
#include "screens/album/Typewriter.h"

#include "engine/ui/Label.h"

namespace ProjectTemplate {
namespace {

constexpr std::string_view kUnseen = "<alpha=#00>";

// Bytes of the form 10xxxxxx continue a letter; cutting before one would split it.
bool ContinuesALetter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

Routine Typewrite(Ref<Label> label, std::string message, float letterDelay, float startDelay) {
  std::string text = std::string(kUnseen) + message;
  label->SetText(text);
  co_await Seconds(startDelay);
  for (std::size_t typed = 1; typed <= message.size(); ++typed) {
    // At the end this reads the string's closing null, which continues nothing, so the last step
    // runs and leaves the tag out.
    if (ContinuesALetter(message[typed])) continue;
    text = message;
    if (typed < message.size()) text.insert(typed, kUnseen);
    label->SetText(text);
    co_await Seconds(letterDelay);
  }
}

}  // namespace ProjectTemplate
