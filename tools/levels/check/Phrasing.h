#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/check/Material.h"

// How a clue of a kind is put into words, shared by the generator that writes clues and the check that reads them, so
// that the check accepts exactly what the generator could write.
namespace levels {

/// The phrases that may say a clue of this kind, in groups from the most particular: an arrangement's own replace all
/// others; otherwise those of the clue's first landmark, if it has one, then the place's, then those that fit anywhere.
std::vector<const std::vector<std::string>*> PhrasesFor(const ClueKind& kind, const Landmark* first, const Place& place,
                                                        const Arrangement& arrangement);

/// What fills the placeholders of a phrase: the words of the place, else of the arrangement, and those of the clue's
/// landmarks T and U.
Words WordsFor(const Place& place, const Arrangement& arrangement, const std::vector<const Landmark*>& landmarks);

/// A phrase filled in, with the IDs of the cats {a}, {b} and {c} in braces; nothing if one of its placeholders has no
/// word, which means that the phrase is meant for another sort of landmark or arrangement.
std::optional<std::string> Fill(const std::string& phrase, const Words& words, const std::vector<int>& ids);

}  // namespace levels
