/*
 * Turns an outline into a finished level: it searches many random stages for the puzzle with the
 * highest merit, casts cats into the seats, words the clues and swaps seat numbers for card IDs.
 * Until the last sort in Make, a seat's index in the vector is its number on the stage, and facts,
 * rules and relations all refer to it by that index. The last use of each clue kind, the shapes
 * made and the cats' appearances carry over between calls, so a level depends on those made before
 * it.
 */
#include "levels/generator/Generator.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "levels/check/LevelCheck.h"
#include "levels/check/Sight.h"

namespace levels {
namespace {

constexpr int kTriesPerStage = 20;
constexpr int kMaxStages = 100;
constexpr int kPuzzlesToChooseFrom = 80;
constexpr int kMaxAuditions = 200;

// Works on a copy, so the puzzle's own rule keeps its seat indices. Parts are converted too, since
// a compound rule may hold its cats there. Converting a rule twice would read IDs as indices.
Rule WithIds(Rule rule, const Level& level) {
  for (int& cat : rule.cats) cat = level.seats[cat].id;
  for (Rule& part : rule.parts) part = WithIds(std::move(part), level);
  return rule;
}

void CollectNames(const Rule& rule, std::set<std::string>& names) {
  names.insert(rule.name);
  for (const Rule& part : rule.parts) CollectNames(part, names);
}

// Gives the relations the seats' IDs, and keeps only those that a clue speaks of.
void SettleRelations(Level& level) {
  std::set<std::string> spoken;
  for (const Clue& clue : level.clues) CollectNames(clue.rule, spoken);
  // Who is beside a prop follows from "beside", so the file keeps the relation that those tags come from.
  if (std::ranges::any_of(spoken, [](const std::string& name) { return name.starts_with(kBesidePrefix); })) {
    spoken.insert("beside");
  }
  // Pairs hold seat indices at first, so this needs the seats in the stage's order but with their
  // final IDs.
  std::erase_if(level.relations, [&](const auto& relation) { return !spoken.contains(relation.first); });
  for (auto& [name, pairs] : level.relations) {
    for (auto& pair : pairs) pair = {level.seats[pair.first].id, level.seats[pair.second].id};
    // The new IDs upset the order of the pairs.
    std::ranges::sort(pairs);
  }
}

// An empty mixStringName clashes with nothing, so several cats without one can share a level.
bool FitsIn(const Seat& cat, const std::vector<Seat>& company) {
  return std::ranges::none_of(company, [&](const Seat& other) {
    return EasilyConfused(cat, other) || (!cat.mixStringName.empty() && cat.mixStringName == other.mixStringName);
  });
}

}  // namespace

Generator::Generator(const Material& material, const Sceneries& sceneries, const Lettering& lettering)
    : _material(material), _sceneries(sceneries), _writer(material, lettering) {
  // The levels before the plan are written by hand, and teach the first kinds.
  for (const ClueKind& kind : material.kinds) {
    // With a plan that starts at 6, a kind from 3 counts as last used in level 3, while a kind
    // from 6 gets no entry.
    if (kind.from < material.plan.at(0).number) _lastUse[&kind] = kind.from;
  }
}

Level Generator::Make(const Outline& outline) {
  // Seeding by level number keeps one level's rolls from shifting those of the next.
  Dice dice(_material.seed + outline.number);
  auto [level, puzzle] = BestDesign(outline, dice.Split());
  for (const Fact& fact : puzzle.facts) _lastUse[fact.kind] = outline.number;
  _shapes.insert(ShapeOf(puzzle, static_cast<int>(level.seats.size())));

  // The cards stand in the order of their IDs, which must give nothing away.
  const std::vector<int> ids = dice.Order(level.seats.size());
  // IDs start out equal to the seat numbers. With ids {2, 0, 1}, seat 0 gets card 2, but stays
  // first in the vector.
  for (Seat& seat : level.seats) seat.id = ids[seat.id];
  Cast(level, dice.Split());
  WriteClues(level, outline, puzzle, dice.Split());
  SettleRelations(level);
  // This has to come last, because the steps above look seats up by their index on the stage.
  std::ranges::sort(level.seats, {}, &Seat::id);
  return level;
}

Generator::Design Generator::BestDesign(const Outline& outline, Dice dice) const {
  std::optional<Design> best;
  int found = 0;
  // The count is checked between stages only, so a stage begun at 79 finds can bring the total to
  // 99.
  for (int stages = 0; stages < kMaxStages && found < kPuzzlesToChooseFrom; ++stages) {
    const Stage stage(_material, _sceneries.at(outline.place), outline, dice);
    const Composer composer(_material, outline, stage, _lastUse);
    for (int tries = 0; tries < kTriesPerStage; ++tries) {
      std::optional<Puzzle> puzzle = composer.Compose(dice);
      if (!puzzle || _shapes.contains(ShapeOf(*puzzle, static_cast<int>(stage.Draft().seats.size())))) continue;
      ++found;
      // The draft is copied, since the stage is gone after its round. On equal merit the earlier
      // find stays.
      if (!best || puzzle->merit > best->puzzle.merit) best = Design{stage.Draft(), std::move(*puzzle)};
    }
  }
  if (!best) throw std::runtime_error("found no puzzle that fits the plan");
  return std::move(*best);
}

PuzzleShape Generator::ShapeOf(const Puzzle& puzzle, int cats) {
  ClueSet clues;
  for (const Fact& fact : puzzle.facts) clues.push_back(&fact.constraint);
  return levels::ShapeOf(cats, clues);
}

void Generator::Cast(Level& level, Dice dice) {
  for (int audition = 0; audition < kMaxAuditions; ++audition) {
    std::vector<Seat> queue = dice.Shuffled(_material.cast);
    // Those who have been seen least go first, unless that has already failed.
    if (audition == 0) std::ranges::stable_sort(queue, {}, [&](const Seat& cat) { return _appearances[cat.name]; });
    std::vector<Seat> company;
    for (const Seat& cat : queue) {
      // Picks greedily, so an early cat can shut out several later ones. That is why a short
      // company leads to another shuffle instead of an error.
      if (company.size() < level.seats.size() && FitsIn(cat, company)) company.push_back(cat);
    }
    if (company.size() < level.seats.size()) continue;

    for (Seat& seat : level.seats) {
      // Here seat.id is already the card ID, which runs from 0 to one less than the number of
      // seats and so is a valid index.
      const Seat& cat = company[seat.id];
      seat.name = cat.name;
      seat.catID = cat.catID;
      seat.colorID = cat.colorID;
      seat.mixStringName = cat.mixStringName;
      ++_appearances[cat.name];
    }
    return;
  }
  throw std::runtime_error("the cast has too few cats that can be told apart");
}

void Generator::WriteClues(Level& level, const Outline& outline, const Puzzle& puzzle, Dice dice) {
  for (const Fact& fact : puzzle.facts) {
    Clue clue{.text = _writer.Write(fact, outline, level, dice), .rule = WithIds(fact.rule, level)};
    for (const int cat : fact.cats) {
      // Only cats with a card become arguments, though the rule keeps them all.
      if (level.seats[cat].HasCard()) clue.args.push_back(level.seats[cat].id);
    }
    level.clues.push_back(std::move(clue));
  }
}

}  // namespace levels
