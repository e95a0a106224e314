/*
 * Checks a clue's words by writing out the texts that the material gives for its rule and looking
 * for an exact match. Check finds the arrangements that fit the picture, and CheckClue then tests
 * each clue for markup, for a kind that matches its rule, and for its text, stopping at the first
 * fault. Unify lines up a kind's rule with the clue's, and TextsFor puts the resulting cats and
 * landmarks into phrases.
 */
#include "levels/check/Wording.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "levels/check/LevelFile.h"
#include "levels/check/Phrasing.h"
#include "levels/check/Sight.h"

namespace levels {
namespace {

/// What a kind's rule stands for in a clue's: its cats 0, 1 and 2, and its landmarks T and U, each a different one.
struct Binding {
  // TextsFor reads these maps in key order, so cat 0's ID comes before cat 1's, and T's landmark
  // before U's.
  std::map<int, int> cats;
  std::map<char, std::string> landmarks;
};

// Keeps the match one to one: a key met again must bring the same value, and a new key one that no
// other key has. With 0 bound to 5, binding 1 to 5 counts two 5s and fails. The new entry stays in
// the map even then, so a binding is spent after a failure.
template <class Key, class Value>
bool BindOnce(std::map<Key, Value>& bound, const Key& key, const Value& value) {
  const auto [entry, added] = bound.emplace(key, value);
  if (!added) return entry->second == value;
  return std::ranges::count(bound, value, [](const auto& each) { return each.second; }) == 1;
}

// A tag of a kind's rule ends in the letter of its landmark: "T", "U" or "beside-T".
bool Unify(const Rule& kind, const Rule& rule, Binding& binding) {
  if (kind.op != rule.op || kind.cats.size() != rule.cats.size() || kind.parts.size() != rule.parts.size()) {
    return false;
  }
  if (kind.op == Rule::Op::Rel && kind.name != rule.name) return false;
  if (kind.op == Rule::Op::At) {
    // For "beside-T" the prefix is "beside-", so "beside-sofa" binds T to "sofa"; for a bare "T"
    // it is empty and the whole tag is bound.
    const std::string prefix = kind.name.substr(0, kind.name.size() - 1);
    if (rule.name.size() <= prefix.size() || !rule.name.starts_with(prefix) ||
        !BindOnce(binding.landmarks, kind.name.back(), rule.name.substr(prefix.size()))) {
      return false;
    }
  }
  for (size_t i = 0; i < kind.cats.size(); ++i) {
    if (!BindOnce(binding.cats, kind.cats[i], rule.cats[i])) return false;
  }
  for (size_t i = 0; i < kind.parts.size(); ++i) {
    if (!Unify(kind.parts[i], rule.parts[i], binding)) return false;
  }
  return true;
}

const Landmark* FindLandmark(const std::string& tag, const Place& place, const Arrangement& arrangement) {
  for (const auto* landmarks : {&place.seats, &place.props, &place.overheads, &arrangement.rows, &arrangement.ends}) {
    const auto found = std::ranges::find(*landmarks, tag, &Landmark::tag);
    if (found != landmarks->end()) return &*found;
  }
  return nullptr;
}

std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// Whether the text in braces is the ID of one of the level's cats, which the game shows as its name.
bool NamesACat(std::string_view braced, const Level& level) {
  if (braced.size() < 3 || braced.back() != '}') return false;
  int id = -1;
  const char* end = braced.data() + braced.size() - 1;
  // The digits must run right up to the brace, so "{12x}" fails. A number too big for an int also
  // ends there but leaves `id` at -1, which is then looked up instead.
  return std::from_chars(braced.data() + 1, end, id).ptr == end && level.Find(id);
}

// The game reads tags in angle brackets, shows a control character as a break or a space, and puts a cat's name where
// its ID stands in braces. Any of these but the names could hide a word or show one that the check never read.
std::optional<std::string> Markup(const std::string& text, const Level& level) {
  for (size_t at = 0; at < text.size(); ++at) {
    // As a signed char, a byte of an accented UTF-8 letter would be negative and pass for a
    // control character.
    const auto code = static_cast<unsigned char>(text[at]);
    if (code < ' ' || code == 0x7F) {
      return fmt::format("{} is a control character, and a clue may hold no markup but its cats' names",
                         Quoted(text.substr(at, 1)));
    }
    const size_t tagEnd = text.find('>', at);
    if (code == '<' && tagEnd != std::string::npos) {
      return fmt::format("{} is markup, and a clue may hold none but its cats' names",
                         Quoted(text.substr(at, tagEnd - at + 1)));
    }
    if (code != '{' && code != '}') continue;
    // A stray "}" or an unclosed "{" comes out as that one character, too short for NamesACat to
    // accept.
    const size_t close = code == '{' ? text.find('}', at) : at;
    const std::string braced = text.substr(at, close == std::string::npos ? 1 : close - at + 1);
    if (!NamesACat(braced, level)) {
      return fmt::format("{} is not a cat's name, and a clue may hold no other markup", Quoted(braced));
    }
    // Moves on to the closing brace, or the loop would meet it next and report it as a stray.
    at = close;
  }
  return std::nullopt;
}

}  // namespace

Wording::Wording(const Material& material) : _material(material) {
  for (const auto& [name, layout] : _material.layouts) {
    for (const Sprite& piece : layout.furniture) _furniture.insert(piece.art);
  }
}

void Wording::Check(const Level& level, std::vector<std::string>& faults) const {
  // An unknown place is a fault of its own.
  if (!_material.places.contains(level.place)) return;
  const std::vector<const Arrangement*> arrangements = ArrangementsOf(level);
  if (arrangements.empty()) {
    faults.push_back(fmt::format(
        "no layout of the {} in the plan has the furniture of this picture, so no words are known for its clues",
        level.place));
    return;
  }
  for (const Clue& clue : level.clues) CheckClue(level, clue, arrangements, faults);
}

void Wording::CheckClue(const Level& level, const Clue& clue, const std::vector<const Arrangement*>& arrangements,
                        std::vector<std::string>& faults) const {
  const auto fault = [&](const std::string& what) {
    faults.push_back(fmt::format("clue {}: {}", Quoted(clue.text), what));
  };
  if (const std::optional<std::string> markup = Markup(clue.text, level)) return fault(*markup);

  const std::string rule = FormatRule(clue.rule);
  // Asked apart from the texts, so that a rule of unknown shape gets another message than one
  // whose landmark or phrase is lacking here.
  if (!HasKind(clue.rule)) return fault(fmt::format("no kind of clue has a rule like {}, so no words say it", rule));
  std::vector<std::string> texts;
  for (const Arrangement* arrangement : arrangements) {
    for (std::string& text : TextsFor(clue.rule, _material.places.at(level.place), *arrangement)) {
      texts.push_back(std::move(text));
    }
  }
  if (std::ranges::count(texts, clue.text) > 0) return;
  if (texts.empty()) return fault(fmt::format("these words do not say {}, and no phrase says it here", rule));
  fault(fmt::format("these words do not say {}, as {} would", rule, Quoted(texts.front())));
}

std::vector<const Arrangement*> Wording::ArrangementsOf(const Level& level) const {
  std::set<std::string> shown;
  for (const Sprite& sprite : level.picture) {
    // Other sprites are left out, or they would spoil the comparison of the two sets below.
    if (_furniture.contains(TagOf(sprite))) shown.insert(TagOf(sprite));
  }
  std::set<std::string> names;
  for (const Outline& outline : _material.plan) {
    const Layout& layout = _material.layouts.at(outline.layout);
    std::set<std::string> furniture;
    for (const Sprite& piece : layout.furniture) furniture.insert(piece.art);
    // The sets must be equal, so one piece missing or one too many rules a layout out, while two
    // of the same piece count as one. Layouts that share an arrangement add its name once.
    if (outline.place == level.place && furniture == shown) names.insert(layout.arrangement);
  }
  std::vector<const Arrangement*> arrangements;
  for (const std::string& name : names) arrangements.push_back(&_material.arrangements.at(name));
  return arrangements;
}

bool Wording::HasKind(const Rule& rule) const {
  return std::ranges::any_of(_material.kinds, [&](const ClueKind& kind) {
    // Each kind needs a fresh binding, as a failed Unify may leave entries behind.
    Binding binding;
    return Unify(kind.rule, rule, binding);
  });
}

std::vector<std::string> Wording::TextsFor(const Rule& rule, const Place& place, const Arrangement& arrangement) const {
  std::vector<std::string> texts;
  for (const ClueKind& kind : _material.kinds) {
    Binding binding;
    if (!Unify(kind.rule, rule, binding)) continue;
    std::vector<int> ids;
    for (const auto& [cat, id] : binding.cats) ids.push_back(id);
    std::vector<const Landmark*> landmarks;
    for (const auto& [letter, tag] : binding.landmarks) landmarks.push_back(FindLandmark(tag, place, arrangement));
    // A bare "T" binds to whatever tag the rule has, so a match may name something that is no
    // landmark here; such a kind gives no text.
    if (std::ranges::count(landmarks, nullptr) > 0) continue;

    const Words words = WordsFor(place, arrangement, landmarks);
    for (const auto* group : PhrasesFor(kind, landmarks.empty() ? nullptr : landmarks.front(), place, arrangement)) {
      for (const std::string& phrase : *group) {
        if (std::optional<std::string> text = Fill(phrase, words, ids)) texts.push_back(std::move(*text));
      }
    }
  }
  return texts;
}

}  // namespace levels
