#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/check/Lettering.h"
#include "levels/generator/Facts.h"

namespace levels {

/// Puts facts into words. It remembers what it has written, and turns to the phrases that have rested longest.
class Writer {
 public:
  Writer(const Material& material, const Lettering& lettering) : _material(material), _lettering(lettering) {}

  /// The text of a clue for `level`, whose seats are cast and still in the stage's order. Throws if no phrase fits.
  std::string Write(const Fact& fact, const Outline& outline, const Level& level, Dice& dice);

 private:
  std::vector<std::string> ShuffledPhrases(const Fact& fact, const Outline& outline, Dice& dice) const;
  const Arrangement& ArrangementOf(const Outline& outline) const;

  const Material& _material;
  const Lettering& _lettering;
  std::map<std::string, int> _lastUse;
  int _written = 0;
};

}  // namespace levels
