#include "levels/generator/Writer.h"

#include <algorithm>
#include <stdexcept>

namespace levels {
namespace {

void AddLandmarkWords(Words& words, const std::string& letter, const Landmark& landmark) {
  const bool isProp = landmark.where.empty();
  words[isProp ? letter + " thing" : letter] = isProp ? landmark.what : landmark.where;
  words[letter + " does"] = isProp ? "has " + landmark.what : "sits " + landmark.where;
  words[letter + " do"] = isProp ? "have " + landmark.what : "sit " + landmark.where;
}

std::string Fill(std::string text, const Words& words) {
  for (const auto& [placeholder, word] : words) text = ReplaceAll(std::move(text), "[" + placeholder + "]", word);
  return text;
}

}  // namespace

std::string Writer::Write(const Fact& fact, const Outline& outline, const Level& level, Dice& dice) {
  std::vector<std::string> phrases = PhrasesFor(fact, outline, dice);
  std::ranges::stable_sort(phrases, {}, [&](const std::string& phrase) { return _lastUse[phrase]; });

  const Words words = WordsFor(fact, outline);
  for (const std::string& phrase : phrases) {
    // Twice, because a word may hold a placeholder of its own.
    std::string text = Fill(Fill(phrase, words), words);
    for (size_t i = 0; i < fact.cats.size(); ++i) {
      const std::string placeholder{'{', static_cast<char>('a' + i), '}'};
      text = ReplaceAll(text, placeholder, "{" + std::to_string(level.seats[fact.cats[i]].id) + "}");
    }
    // A placeholder left over means that the phrase is meant for another sort of landmark or arrangement.
    if (text.find('[') != std::string::npos || !_lettering.FitsClueRow(level.Spell(text))) continue;
    _lastUse[phrase] = ++_written;
    return text;
  }
  throw std::runtime_error("no phrase fits a clue of the kind " + fact.kind->name);
}

std::vector<std::string> Writer::PhrasesFor(const Fact& fact, const Outline& outline, Dice& dice) const {
  // The most particular come first: those of the landmark, then of the place, then those that fit anywhere.
  std::vector<std::string> all;
  const auto add = [&](const Phrases& phrases) {
    const auto found = phrases.find(fact.kind->name);
    if (found == phrases.end()) return;
    for (const std::string& phrase : dice.Shuffled(found->second)) all.push_back(phrase);
  };
  add(ArrangementOf(outline).phrases);
  if (!all.empty()) return all;
  if (!fact.landmarks.empty()) add(fact.landmarks.front()->phrases);
  add(_material.places.at(outline.place).phrases);
  add({{fact.kind->name, fact.kind->phrases}});
  return all;
}

const Arrangement& Writer::ArrangementOf(const Outline& outline) const {
  return _material.arrangements.at(_material.layouts.at(outline.layout).arrangement);
}

Words Writer::WordsFor(const Fact& fact, const Outline& outline) const {
  Words words = _material.places.at(outline.place).words;
  words.merge(Words(ArrangementOf(outline).words));
  for (size_t i = 0; i < fact.landmarks.size(); ++i) AddLandmarkWords(words, i == 0 ? "T" : "U", *fact.landmarks[i]);
  return words;
}

}  // namespace levels
