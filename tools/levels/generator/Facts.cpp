/*
 * Finds the facts that one kind of clue can state about a stage. FindFacts tries each choice of
 * landmarks with each ordered choice of cats, and Bind writes them into the kind's rule. A fact
 * stays if the draft has its tags and relations, it passes the stricter truth test of
 * TrueHoweverRead, and Idle finds news in it. Idle compares compiled constraints, so Compile must
 * come first.
 */
#include "levels/generator/Facts.h"

#include <algorithm>

namespace levels {
namespace {

// A tag of a kind's rule ends in the letter of its landmark: "T", "U" or "beside-T".
size_t LandmarkIndex(const Rule& rule) { return rule.name.back() - 'T'; }

// The highest letter decides: "beside-U" alone has index 1 and so asks for two landmarks, which
// keeps `landmarks[1]` in range in Bind.
size_t LandmarkCount(const Rule& rule) {
  size_t count = rule.op == Rule::Op::At ? LandmarkIndex(rule) + 1 : 0;
  for (const Rule& part : rule.parts) count = std::max(count, LandmarkCount(part));
  return count;
}

// A kind's cats are places in `fact.cats`: with cats 4 and 2, cat 1 becomes 2. `rule` is a copy,
// so the kind's own stays as it was.
Rule Bind(Rule rule, const Fact& fact) {
  if (rule.op == Rule::Op::At) rule.name.replace(rule.name.size() - 1, 1, fact.landmarks[LandmarkIndex(rule)]->tag);
  for (int& cat : rule.cats) cat = fact.cats[cat];
  for (Rule& part : rule.parts) part = Bind(std::move(part), fact);
  return rule;
}

bool Speakable(const Rule& rule, const Level& draft) {
  const auto hasTag = [&](const Seat& seat) { return std::ranges::count(seat.tags, rule.name) > 0; };
  if (rule.op == Rule::Op::At) return std::ranges::any_of(draft.seats, hasTag);
  if (rule.op == Rule::Op::Rel) return draft.relations.contains(rule.name);
  return std::ranges::all_of(rule.parts, [&](const Rule& part) { return Speakable(part, draft); });
}

bool TrueHoweverRead(const Rule& rule, const Stage& stage, const Board& board) {
  if (!board.HoldsWhenSolved(rule)) return false;
  const auto holds = [&](const Rule& part) { return board.HoldsWhenSolved(part); };
  // An "or" may be taken as "one but not both", so a rule with two true parts counts 2 and is
  // dropped.
  if (rule.op == Rule::Op::Any) return std::ranges::count_if(rule.parts, holds) == 1;
  if (rule.op == Rule::Op::Not) return !stage.NearlyTrue(rule.parts[0]);
  // A rule without parts passes here, as it has already held above.
  return std::ranges::all_of(rule.parts, [&](const Rule& part) { return TrueHoweverRead(part, stage, board); });
}

// Every ordered choice of `count` different items.
template <class T>
std::vector<std::vector<T>> Choices(const std::vector<T>& items, size_t count) {
  // One empty choice, not none, so a kind without landmarks still gets its one pass in FindFacts.
  // Five cats taken two at a time grow from 1 to 5 to 20 choices.
  if (count == 0) return {{}};
  std::vector<std::vector<T>> choices;
  for (const std::vector<T>& start : Choices(items, count - 1)) {
    for (const T& item : items) {
      if (std::ranges::count(start, item) == 0) choices.emplace_back(start).push_back(item);
    }
  }
  return choices;
}

std::vector<std::vector<const Landmark*>> LandmarkChoices(const ClueKind& kind, const Stage& stage) {
  std::vector<const Landmark*> landmarks;
  for (const Stage::Mark& mark : stage.Marks()) {
    if (kind.sorts.contains(mark.landmark->sort)) landmarks.push_back(mark.landmark);
  }
  auto choices = Choices(landmarks, LandmarkCount(kind.rule));
  // "This or that" must offer two different things.
  std::erase_if(choices, [&](const auto& choice) {
    return kind.rule.op == Rule::Op::Any && choice.size() == 2 &&
           (stage.Find(choice[0]->tag)->seats & stage.Find(choice[1]->tag)->seats) != 0;
  });
  return choices;
}

// Whether the fact says nothing that the picture does not, or has a part that adds nothing to the rest.
bool Idle(const Fact& fact, const Board& board) {
  if ((fact.constraint.catMask & ~board.Given()) == 0) return true;
  // If one part compiles to the same cats and ways as the whole, the other parts narrow nothing
  // further.
  return std::ranges::any_of(fact.rule.parts, [&](const Rule& part) {
    const Constraint alone = board.Compile(part);
    return (alone.catMask & ~board.Given()) == 0 ||
           (alone.cats == fact.constraint.cats && alone.ways == fact.constraint.ways);
  });
}

}  // namespace

std::vector<Fact> FindFacts(const ClueKind& kind, const Stage& stage, const Board& board) {
  std::vector<int> everyone;
  for (int cat = 0; cat < board.Size(); ++cat) everyone.push_back(cat);
  const auto catChoices = Choices(everyone, kind.rule.Cats().size());

  std::vector<Fact> facts;
  for (const auto& landmarks : LandmarkChoices(kind, stage)) {
    for (const auto& cats : catChoices) {
      Fact fact{&kind, cats, landmarks};
      fact.rule = Bind(kind.rule, fact);
      if (!Speakable(fact.rule, stage.Draft()) || !TrueHoweverRead(fact.rule, stage, board)) continue;
      fact.constraint = board.Compile(fact.rule);
      if (!Idle(fact, board)) facts.push_back(std::move(fact));
    }
  }
  return facts;
}

}  // namespace levels
