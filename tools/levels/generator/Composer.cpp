#include "levels/generator/Composer.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace levels {
namespace {

constexpr int kTriesPerStep = 120;
// Before this level, the clues are shown in the order in which they are needed.
constexpr int kFirstShuffledLevel = 8;
// From this one, no clue can be spared.
constexpr int kFirstLeanLevel = 10;
// From this one, at most a third of the cards follow from one clue alone.
constexpr int kFirstSubtleLevel = 20;
constexpr int kRowsInView = 4;
constexpr int kMaxNewKinds = 2;
// Kinds of this weight or more may be in every level; the others are better for a rest.
constexpr int kStapleWeight = 5;
constexpr int kLevelsToRest = 2;

// A few of the cats, at random.
Mask SomeOf(Mask cats, int count, Dice& dice) {
  while (Count(cats) > count) cats &= ~Bit(dice.Below(std::bit_width(cats)));
  return cats;
}

Mask NamedBy(const ClueSet& clues) {
  Mask named = 0;
  for (const Constraint* clue : clues) named |= clue->catMask;
  return named;
}

bool Contains(const ClueSet& clues, const Constraint* clue) { return std::ranges::count(clues, clue) > 0; }

}  // namespace

Composer::Composer(const Material& material, const Outline& outline, const Stage& stage, const KindHistory& lastUse)
    : _outline(outline), _lastUse(lastUse), _board(stage.Draft()) {
  for (const Reading& reading : stage.Readings()) _readings.emplace_back(Board(reading.level), &reading);
  for (const ClueKind& kind : material.kinds) {
    if (kind.from > outline.number || (outline.hard && !lastUse.contains(&kind))) continue;
    _factsByKind.push_back(FindFacts(kind, stage, _board));
    for (const Fact& fact : _factsByKind.back()) _factOf[&fact.constraint] = &fact;
  }
}

std::optional<Puzzle> Composer::Compose(Dice& dice) const {
  std::optional<ClueSet> clues = Grow(dice);
  if (!clues) return std::nullopt;
  // The last cat follows from all the others, but a beginner likes to be told.
  if (_outline.number < kFirstLeanLevel && Unnamed(*clues) != 0) {
    if (const Constraint* clue = DrawClue(*clues, Unnamed(*clues), ~Unnamed(*clues), dice)) clues->push_back(clue);
  }
  if (!Acceptable(*clues)) return std::nullopt;
  const auto steps = WalkThrough(_board, *clues, LevelReach());
  if (!steps) return std::nullopt;

  Puzzle puzzle{.merit = Merit(*clues, *steps)};
  for (const Constraint* clue : InShowingOrder(*clues, *steps, dice)) puzzle.facts.push_back(FactOf(clue));
  return puzzle;
}

std::optional<ClueSet> Composer::Grow(Dice& dice) const {
  constexpr int kFewestWorthSupposing = 4;
  const int supposeAt = kFewestWorthSupposing + dice.Below(kMaxOpenWhenSupposing - kFewestWorthSupposing + 1);
  bool owesSupposition = _outline.hard;
  ClueSet clues;
  for (Mask seated = _board.Given(); seated != _board.All();) {
    if (const auto step = NextStep(_board.Size(), seated, clues, LevelReach())) {
      seated = step->seated;
      continue;
    }
    const bool supposing = owesSupposition && _board.Size() - Count(seated) <= supposeAt;
    if (!AddStep(clues, seated, supposing, dice)) return std::nullopt;
    owesSupposition &= !supposing;
  }
  return clues;
}

bool Composer::AddStep(ClueSet& clues, Mask seated, bool supposing, Dice& dice) const {
  // Later clues must not open a plain way round the supposition.
  const bool hasSupposed = supposing || !Places(clues, seated, false);
  const int most = supposing ? kMaxCluesWhenSupposing : _outline.depth;
  int count = 1 + dice.Below(most);
  for (int tries = 1; tries <= kTriesPerStep; ++tries) {
    if (tries % (kTriesPerStep / 4) == 0) count = 1 + dice.Below(most);
    const Mask about = SomeOf(_board.All() & ~seated, 1 + dice.Below(3) + (supposing ? 2 : 0), dice);
    ClueSet grown = clues;
    for (int i = 0; i < count; ++i) {
      if (const Constraint* clue = DrawClue(grown, about, seated, dice)) grown.push_back(clue);
    }

    // Most draws lead nowhere, and all the clues at once show that soonest.
    Solver glance(_board.Size(), seated);
    if (!glance.Reason(grown, supposing) || glance.Placed() == seated) continue;

    const auto step = NextStep(_board.Size(), seated, grown, {_outline.depth, supposing});
    if (!step || step->supposes != supposing) continue;
    const auto used = [&](const Constraint* clue) { return Contains(step->clues, clue); };
    if (!std::all_of(grown.begin() + std::ssize(clues), grown.end(), used)) continue;
    if (_outline.number >= kFirstLeanLevel && step->seated == _board.All() && Unnamed(grown) != 0) continue;
    if (hasSupposed && Places(grown, step->seated, false)) continue;
    if (!NeedsEvery(grown, step->seated)) continue;
    clues = std::move(grown);
    return true;
  }
  return false;
}

const Constraint* Composer::DrawClue(const ClueSet& clues, Mask about, Mask seated, Dice& dice) const {
  const auto fits = [&](const Fact& fact) {
    const Mask open = fact.constraint.catMask & ~seated;
    return open != 0 && (open & ~about) == 0;
  };
  std::vector<const ClueKind*> used;
  for (const Constraint* clue : clues) used.push_back(FactOf(clue).kind);

  const std::vector<Fact>* chosen = nullptr;
  int totalWeight = 0;
  for (const std::vector<Fact>& facts : _factsByKind) {
    if (std::ranges::none_of(facts, fits)) continue;
    const int weight = Appeal(facts.front().kind, std::ranges::count(used, facts.front().kind));
    totalWeight += weight;
    if (dice.Below(totalWeight) < weight) chosen = &facts;
  }
  if (!chosen) return nullptr;

  ClueSet fitting;
  for (const Fact& fact : *chosen) {
    if (fits(fact) && !Contains(clues, &fact.constraint)) fitting.push_back(&fact.constraint);
  }
  return fitting.empty() ? nullptr : dice.Pick(fitting);
}

int Composer::Appeal(const ClueKind* kind, ptrdiff_t uses) const {
  // A kind grows rarer each time that the level uses it, and one that the player has yet to meet is pushed forward.
  if (uses > 0) return kind->weight * (uses == 1 ? 4 : 1);
  return kind->weight * (_lastUse.contains(kind) ? 16 : 48);
}

bool Composer::Stale(const ClueKind* kind) const {
  const auto last = _lastUse.find(kind);
  return kind->weight < kStapleWeight && last != _lastUse.end() && _outline.number - last->second <= kLevelsToRest;
}

bool Composer::Places(const ClueSet& clues, Mask cats, bool maySuppose) const {
  Solver solver(_board.Size(), _board.Given());
  return solver.Reason(clues, maySuppose) && (solver.Placed() & cats) == cats;
}

bool Composer::NeedsEvery(const ClueSet& clues, Mask cats) const {
  return std::ranges::none_of(clues, [&](const Constraint* clue) {
    ClueSet rest = clues;
    std::erase(rest, clue);
    return Places(rest, cats, _outline.hard);
  });
}

Mask Composer::Unnamed(const ClueSet& clues) const { return _board.All() & ~_board.Given() & ~NamedBy(clues); }

bool Composer::HardEnough(const ClueSet& clues) const {
  if (Solves(_board, clues, false)) return false;
  std::vector<Rule> rules;
  for (const Constraint* clue : clues) rules.push_back(FactOf(clue).rule);
  return _outline.number < kFirstSubtleLevel || !SolvesByPairs(_board, rules);
}

bool Composer::Acceptable(const ClueSet& clues) const {
  const int cards = _board.Size() - Count(_board.Given());
  const int plain = Count(PlacedByOneClue(_board, clues));
  if (_outline.number >= kFirstSubtleLevel && plain * 3 > cards) return false;
  if (_outline.number >= kFirstLeanLevel && !NeedsEvery(clues, _board.All())) return false;
  return Unnamed(clues) == 0 && (!_outline.hard || HardEnough(clues)) && SeenOneWay(clues);
}

bool Composer::SeenOneWay(const ClueSet& clues) const {
  return std::ranges::all_of(_readings, [&](const auto& reading) {
    const auto& [seen, how] = reading;
    std::vector<Constraint> constraints;
    for (const Constraint* clue : clues) constraints.push_back(seen.Compile(how->Read(FactOf(clue).rule)));
    const auto seatings = Solver(seen.Size(), seen.Given()).Seatings(AllOf(constraints), 2);
    return seatings.size() == 1 && std::ranges::is_sorted(seatings.front());
  });
}

int Composer::Merit(const ClueSet& clues, const std::vector<Step>& steps) const {
  std::set<const ClueKind*> kinds;
  std::set<const Landmark*> sights;
  int weight = 0;
  int crowded = 0;
  for (const Constraint* clue : clues) {
    const Fact& fact = FactOf(clue);
    if (kinds.insert(fact.kind).second) weight += fact.kind->weight;
    for (const Landmark* landmark : fact.landmarks) {
      if (!landmark->phrases.empty()) sights.insert(landmark);
    }
    crowded += fact.cats.size() + fact.landmarks.size() > 2 ? 1 : 0;
  }
  const auto newKinds = std::ranges::count_if(kinds, [&](const ClueKind* kind) { return !_lastUse.contains(kind); });

  int effort = 0;
  for (const Step& step : steps) effort += std::max<int>(0, std::ssize(step.clues) - 1) + (step.supposes ? 1 : 0);
  const int cards = _board.Size() - Count(_board.Given());
  const int wantedEffort = cards * (_outline.depth - 1) / 4 + (_outline.hard ? 3 : 0);
  const int count = std::ssize(clues);

  // Good: new things to learn, variety, clues about the place. Bad: repeats, more than the odd long clue, given cats
  // that play no part, an opening that is hard to find, more or less work than the plan asks for.
  int merit = newKinds <= kMaxNewKinds ? 30 * newKinds : -100;
  merit += 2 * weight + 4 * std::ssize(sights);
  merit -= 8 * count + 10 * (count - std::ssize(kinds)) + 10 * std::max(0, crowded - (count + 1) / 3);
  merit -= 16 * std::ranges::count_if(kinds, [&](const ClueKind* kind) { return Stale(kind); });
  merit -= 12 * Count(_board.Given() & ~NamedBy(clues)) + 8 * std::ssize(steps.front().clues);
  return merit - 10 * std::abs(effort - wantedEffort);
}

ClueSet Composer::InShowingOrder(const ClueSet& clues, const std::vector<Step>& steps, Dice& dice) const {
  ClueSet order;
  const auto append = [&](const ClueSet& more) {
    for (const Constraint* clue : more) {
      if (!Contains(order, clue)) order.push_back(clue);
    }
  };
  for (const Step& step : steps) append(step.clues);
  append(clues);
  if (_outline.number < kFirstShuffledLevel) return order;

  // The opening is among the rows in view, and later clues stay near those that they work with: less scrolling.
  ClueSet shown;
  for (auto from = order.begin(); from != order.end();) {
    const auto to = from + std::min<ptrdiff_t>(kRowsInView, order.end() - from);
    for (const Constraint* clue : dice.Shuffled(ClueSet(from, to))) shown.push_back(clue);
    from = to;
  }
  return shown;
}

}  // namespace levels
