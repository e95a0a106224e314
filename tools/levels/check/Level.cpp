/*
 * Answers questions about a level and its rules, and puts names into clue texts. Rules are trees,
 * so Cats and Shape call themselves on each part.
 */
#include "levels/check/Level.h"

#include <algorithm>

namespace levels {

std::set<int> Rule::Cats() const {
  std::set<int> all(cats.begin(), cats.end());
  for (const Rule& part : parts) all.merge(part.Cats());
  return all;
}

std::string Rule::Shape() const {
  if (op == Op::At) return "at";
  if (op == Op::Rel) return name;
  std::string shape = op == Op::Not ? "not" : op == Op::All ? "all" : "any";
  // All of an At and a Rel named "beside" gives "all(at,beside)".
  for (const Rule& part : parts) shape += (&part == &parts.front() ? "(" : ",") + part.Shape();
  return shape + ")";
}

int Level::CardCount() const { return static_cast<int>(std::ranges::count_if(seats, &Seat::HasCard)); }

// The pointer leads into `seats`, and holds only until that vector is changed.
const Seat* Level::Find(int id) const {
  const auto seat = std::ranges::find(seats, id, &Seat::id);
  return seat == seats.end() ? nullptr : &*seat;
}

std::string Level::Spell(std::string text) const {
  // The braces belong to the pattern, so seat 1 does not match within "{12}".
  for (const Seat& seat : seats) text = ReplaceAll(std::move(text), "{" + std::to_string(seat.id) + "}", seat.name);
  return text;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // Goes on after the inserted text, so replacing "a" with "aa" ends. `from` must not be empty, as
  // an empty text is found everywhere.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace levels
