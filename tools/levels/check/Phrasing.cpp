/*
 * Puts clues into words in three steps that a caller chains: PhrasesFor picks the candidate
 * phrases, WordsFor gathers what their placeholders stand for, and Fill joins the two or refuses.
 * The groups that PhrasesFor returns point into its arguments, which must outlive them.
 */
#include "levels/check/Phrasing.h"

namespace levels {
namespace {

void AddLandmarkWords(Words& words, const std::string& letter, const Landmark& landmark) {
  // An empty `where` is what marks a prop. A prop sets "T thing" and leaves "T" without a word, so
  // Fill turns down a phrase with [T] for it; a seat "in a basket" gives "T does" as "sits in a
  // basket".
  const bool isProp = landmark.where.empty();
  words[isProp ? letter + " thing" : letter] = isProp ? landmark.what : landmark.where;
  words[letter + " does"] = isProp ? "has " + landmark.what : "sits " + landmark.where;
  words[letter + " do"] = isProp ? "have " + landmark.what : "sit " + landmark.where;
}

std::string FillOnce(std::string text, const Words& words) {
  for (const auto& [placeholder, word] : words) text = ReplaceAll(std::move(text), "[" + placeholder + "]", word);
  return text;
}

}  // namespace

std::vector<const std::vector<std::string>*> PhrasesFor(const ClueKind& kind, const Landmark* first, const Place& place,
                                                        const Arrangement& arrangement) {
  std::vector<const std::vector<std::string>*> groups;
  const auto add = [&](const Phrases& phrases) {
    const auto found = phrases.find(kind.name);
    if (found != phrases.end() && !found->second.empty()) groups.push_back(&found->second);
  };
  add(arrangement.phrases);
  if (!groups.empty()) return groups;
  if (first) add(first->phrases);
  add(place.phrases);
  if (!kind.phrases.empty()) groups.push_back(&kind.phrases);
  return groups;
}

Words WordsFor(const Place& place, const Arrangement& arrangement, const std::vector<const Landmark*>& landmarks) {
  Words words = place.words;
  // merge keeps the keys that are already there, so the place's words win. It takes entries out of
  // its source, hence the copy.
  words.merge(Words(arrangement.words));
  for (size_t i = 0; i < landmarks.size(); ++i) AddLandmarkWords(words, i == 0 ? "T" : "U", *landmarks[i]);
  return words;
}

std::optional<std::string> Fill(const std::string& phrase, const Words& words, const std::vector<int>& ids) {
  // Twice, because a word may hold a placeholder of its own.
  std::string text = FillOnce(FillOnce(phrase, words), words);
  for (size_t i = 0; i < ids.size(); ++i) {
    // With the IDs 4 and 7, "{a} is beside {b}" becomes "{4} is beside {7}".
    const std::string placeholder{'{', static_cast<char>('a' + i), '}'};
    text = ReplaceAll(text, placeholder, "{" + std::to_string(ids[i]) + "}");
  }
  if (text.find('[') != std::string::npos) return std::nullopt;
  return text;
}

}  // namespace levels
