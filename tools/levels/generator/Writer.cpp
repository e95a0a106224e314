/*
 * Chooses the wording of a clue: the phrases for a fact are shuffled, ordered by how long they
 * have rested, and tried until one can be filled in and fits its row.
 */
#include "levels/generator/Writer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "levels/check/Phrasing.h"

namespace levels {

std::string Writer::Write(const Fact& fact, const Outline& outline, const Level& level, Dice& dice) {
  std::vector<std::string> phrases = ShuffledPhrases(fact, outline, dice);
  // A phrase never used counts as 0 and goes first. The sort is stable, so among equals the more
  // particular group still leads.
  std::ranges::stable_sort(phrases, {}, [&](const std::string& phrase) { return _lastUse[phrase]; });

  const Words words = WordsFor(_material.places.at(outline.place), ArrangementOf(outline), fact.landmarks);
  std::vector<int> ids;
  for (const int cat : fact.cats) ids.push_back(level.seats[cat].id);
  for (const std::string& phrase : phrases) {
    const std::optional<std::string> text = Fill(phrase, words, ids);
    // The width is measured with the names spelled out, but the unspelled text is returned.
    if (!text || !_lettering.FitsClueRow(level.Spell(*text))) continue;
    // The counter rises with each clue written, so a higher number means more recent. Rejected
    // phrases keep their rank.
    _lastUse[phrase] = ++_written;
    return *text;
  }
  throw std::runtime_error("no phrase fits a clue of the kind " + fact.kind->name);
}

std::vector<std::string> Writer::ShuffledPhrases(const Fact& fact, const Outline& outline, Dice& dice) const {
  const Landmark* first = fact.landmarks.empty() ? nullptr : fact.landmarks.front();
  std::vector<std::string> all;
  // Shuffled group by group, so that the most particular still come first.
  for (const auto* group : PhrasesFor(*fact.kind, first, _material.places.at(outline.place), ArrangementOf(outline))) {
    for (const std::string& phrase : dice.Shuffled(*group)) all.push_back(phrase);
  }
  return all;
}

const Arrangement& Writer::ArrangementOf(const Outline& outline) const {
  return _material.arrangements.at(_material.layouts.at(outline.layout).arrangement);
}

}  // namespace levels
