/*
 * Lets a game be played through lines of text. Execute splits off the command, and Act has the
 * rest read by a small parser and calls the matching action. The parsers throw on anything
 * unexpected, which Execute turns into an answer starting with "error: ", so a bad line doesn't
 * stop the caller. The command "dump" instead returns what Look gathers from the nodes the
 * renderer lists.
 */
#include "support/Driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "content/Content.h"
#include "engine/draw/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"

namespace {

constexpr std::string_view kBlanks = " \t\r";
/// Far beyond any screen, and more than a week of seconds.
constexpr float kLargestNumber = 1e6F;

void Expect(bool holds, std::string_view wanted) {
  if (!holds) throw std::invalid_argument("expected " + std::string(wanted));
}

/// Takes the first word, and the blank after it, off a text.
std::string_view TakeWord(std::string_view& text) {
  // With only blanks left the search finds nothing and returns a huge position; the minimum turns
  // that into the whole length and the word is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  // Removes a single blank, so further ones belong to the argument: "type", two blanks and "a"
  // types a blank and "a".
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

template <std::size_t count>
std::array<float, count> Numbers(std::string_view text, std::string_view wanted) {
  std::array<float, count> numbers{};
  for (float& number : numbers) {
    const std::string_view word = TakeWord(text);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Comparing the end refuses "3x", where only the 3 was read. The limit refuses infinity, and
    // also NaN, for which the comparison is false.
    Expect(error == std::errc() && end == word.data() + word.size() && std::abs(number) <= kLargestNumber, wanted);
  }
  Expect(TakeWord(text).empty(), wanted);
  return numbers;
}

void Nothing(std::string_view text) { Expect(TakeWord(text).empty(), "nothing after the command"); }

float Duration(std::string_view text) {
  const auto [seconds] = Numbers<1>(text, "a number of seconds");
  // Numbers accepts negative values because points may have them; a wait may not.
  Expect(seconds >= 0, "a number of seconds");
  return seconds;
}

Vec2 Point(std::string_view text) {
  const auto [x, y] = Numbers<2>(text, "X and Y");
  return {x, y};
}

bool Switch(std::string_view text) {
  const std::string_view word = TakeWord(text);
  Expect((word == "on" || word == "off") && TakeWord(text).empty(), "on or off");
  return word == "on";
}

std::string Rest(std::string_view text, std::string_view wanted) {
  Expect(!text.empty(), wanted);
  return std::string(text);
}

}  // namespace

void Driver::Launch() {
  Boot(content::MakeCatalog());
  Start(options.scene);
}

Dump Driver::Look() const {
  // For the command "dump" this ends up as an error answer, as Execute catches it.
  if (!IsRunning()) throw std::logic_error("The game is not running");
  Dump dump{Scenes::Active().Name(), Log::Faults()};
  for (const Node* node : Renderer::NodesInOrder()) dump.nodes.push_back(Describe(*node));
  return dump;
}

std::string Driver::Execute(std::string_view line) {
  // Left over when a line that ends in CR LF is split at the LF.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string_view command = TakeWord(line);
  try {
    if (command == "dump") {
      Nothing(line);
      return Look().ToJson();
    }
    Act(command, line);
    return "ok";
  } catch (const std::exception& error) {
    std::string answer = std::string("error: ") + error.what();
    // Keeps an error on one line, even if its message has several.
    std::ranges::replace(answer, '\n', ' ');
    return answer;
  }
}

DumpNode Driver::Describe(const Node& node) const {
  // A node without a rectangle is shown as an empty one at its position.
  const Rect world = node.IsRect() ? node.WorldRect() : Rect::Between(node.Position(), node.Position());
  DumpNode seen{node.Path(),
                Rect::Between(ScreenPoint({world.x, world.Max().y}), ScreenPoint({world.Max().x, world.y}))};
  for (const auto& component : node.Components()) seen.components.push_back(component->ClassName());
  if (const Label* label = node.Find<Label>()) seen.text = label->PlainText();
  return seen;
}

void Driver::Act(std::string_view command, std::string_view arguments) {
  if (command == "wait") return Wait(Duration(arguments));
  if (command == "press") return Press(Point(arguments));
  if (command == "move") return Move(Point(arguments));
  if (command == "tap") return Tap(Point(arguments));
  if (command == "type") return Type(Rest(arguments, "a text"));
  if (command == "focus") return SetFocus(Switch(arguments));
  if (command == "online") return Device().SetOnline(Switch(arguments));
  if (command == "shot") return Shot(Rest(arguments, "a file name"));
  // Unknown commands are refused before the arguments are looked at, so the error names the
  // command and not what follows it.
  if (command != "release" && command != "back") {
    throw std::invalid_argument("there is no command \"" + std::string(command) + "\"");
  }
  Nothing(arguments);
  return command == "back" ? Back() : Release();
}
