/*
 * Parses a score line by line into notes with times in seconds. Lines before the first voice are
 * settings or phrases; after it, words are played in turn. A voice starts at beat 0 and carries
 * its position, length and strength from word to word and across lines, so voices that sound
 * together are read one after another. Notes get their times as they are read, with tempo and
 * swing settled by then. The first mistake throws, with the current line number.
 */
#include "synth/Score.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

namespace synth {
namespace {

using Words = std::span<const std::string>;

constexpr double kLongestSeconds = 120;
/// Thirds of a beat do not add up exactly.
constexpr double kBeatTolerance = 1e-6;
/// No hand plays a chord's notes at quite the same instant.
constexpr double kStrumSeconds = 0.012;

/// What comes before and after the first `mark`; the second is empty if there is none.
std::pair<std::string, std::string> Split(const std::string& word, char mark) {
  const std::size_t at = word.find(mark);
  if (at == std::string::npos) return {word, ""};
  return {word.substr(0, at), word.substr(at + 1)};
}

class Reader {
 public:
  explicit Reader(const std::string& fileName) : _fileName(fileName) {}

  Score Read(std::istream& text) {
    for (std::string line; std::getline(text, line);) {
      ++_line;
      std::istringstream stream(line);
      std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
      // Only a word that starts with '#' opens a comment, so C#4 stays a note.
      words.erase(std::ranges::find_if(words, [](const std::string& word) { return word[0] == '#'; }), words.end());
      if (!words.empty()) ReadLine(words);
    }
    EndVoice();
    if (_score.notes.empty()) Fail("the score has no notes");
    _score.loopSeconds = TimeOf(_loopBeats);
    return _score;
  }

 private:
  struct Voice {
    Instrument instrument = nullptr;
    double level = 1;
    int line = 0;
    double beat = 0;
    double length = 1;
    double strength = 1;
  };

  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(_fileName + ":" + std::to_string(std::max(_line, 1)) + ": " + what);
  }

  void ReadLine(Words words) {
    if (words[0] == "voice") return StartVoice(words);
    if (words[0] == "phrase") return DefinePhrase(words);
    if (!_voice.instrument) return ReadSetting(words);
    for (const std::string& word : words) Play(word);
  }

  void ReadSetting(Words words) {
    const struct {
      std::string_view name;
      double& value;
      double low, high;
    } settings[] = {{"tempo", _tempo, 20, 1200},   {"bar", _barBeats, 1, 16},      {"swing", _swing, 0.5, 0.75},
                    {"loop", _loopBeats, 1, 1000}, {"peak", _score.peak, -60, -1}, {"room", _score.room, 0, 1}};
    for (const auto& setting : settings) {
      if (setting.name != words[0]) continue;
      if (words.size() != 2) Fail("'" + words[0] + "' takes one number");
      setting.value = Number(words[1], setting.low, setting.high);
      return;
    }
    Fail("'" + words[0] + "' is not a setting, and no voice has begun");
  }

  void StartVoice(Words words) {
    // The previous voice's length must be checked before its state is replaced.
    EndVoice();
    if (words.size() != 3) Fail("'voice' takes an instrument and a level");
    _voice = {.instrument = FindInstrument(words[1]), .level = Number(words[2], 0.001, 1), .line = _line};
    if (!_voice.instrument) Fail("there is no instrument '" + words[1] + "'");
  }

  void EndVoice() {
    if (!_voice.instrument || _loopBeats == 0 || std::abs(_voice.beat - _loopBeats) < kBeatTolerance) return;
    // Points the message at the line where the voice began, not at the one that ended it.
    _line = _voice.line;
    Fail("this voice is not as long as the loop");
  }

  void DefinePhrase(Words words) {
    if (words.size() < 3) Fail("'phrase' takes a name and its notes");
    const Words notes = words.subspan(2);
    if (std::ranges::any_of(notes, [](const std::string& word) { return word[0] == '$'; })) {
      Fail("a phrase cannot hold a phrase");
    }
    // Stored with its '$', so that Play can look the word up as it stands. The notes are parsed
    // only when played, so a mistake in them is reported at the line that plays them.
    if (!_phrases.try_emplace("$" + words[1], notes.begin(), notes.end()).second) {
      Fail("'" + words[1] + "' is defined twice");
    }
  }

  void Play(const std::string& word) {
    if (word == "|") {
      // The remainder is the signed distance to the nearest bar line: beat 7.9999999 in bars of 4
      // gives -0.0000001 and passes, where fmod would give nearly 4.
      if (std::abs(std::remainder(_voice.beat, _barBeats)) > kBeatTolerance) Fail("a bar line falls inside a bar");
    } else if (word[0] == '@') {
      _voice.strength = Number(word.substr(1), 0.001, 1);
    } else if (word[0] == '$') {
      if (!_phrases.contains(word)) Fail("there is no phrase '" + word + "'");
      for (const std::string& inner : _phrases[word]) Play(inner);
    } else {
      const auto [chord, length] = Split(word, ':');
      // Without a ':' the last length holds: in "C4:1/2 D4" both notes last half a beat.
      if (chord != word) _voice.length = Beats(length);
      if (TimeOf(_voice.beat + _voice.length) > kLongestSeconds) Fail("the score is over two minutes long");
      if (chord != "-") PlayChord(chord, 0);
      _voice.beat += _voice.length;
    }
  }

  // Takes the first note and recurses on the others with a longer delay: the notes of C4+E4+G4
  // start 0, 12 and 24 ms after the beat.
  void PlayChord(const std::string& chord, double delay) {
    const auto [note, others] = Split(chord, '+');
    const auto [from, to] = Split(note, '>');
    const double start = TimeOf(_voice.beat);
    const Tone tone{Hertz(from), Hertz(from == note ? from : to), TimeOf(_voice.beat + _voice.length) - start};
    _score.notes.push_back({_voice.instrument, tone, start + delay, _voice.level * _voice.strength});
    if (note != chord) PlayChord(others, delay + kStrumSeconds);
  }

  // Swing moves the middle of each beat and stretches the two halves to fit. With 0.6 and a tempo
  // of 120, beat 1.5 becomes 1.6 and falls at 0.8 s; 0.5 changes nothing.
  double TimeOf(double beat) const {
    const double whole = std::floor(beat);
    const double part = beat - whole;
    const double swung = part < 0.5 ? 2 * part * _swing : 1 - 2 * (1 - part) * (1 - _swing);
    return (whole + swung) * 60 / _tempo;
  }

  double Hertz(const std::string& name) const {
    constexpr std::string_view kOctave = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if (name.size() != (altered ? 3u : 2u) || name[0] < 'A' || name[0] > 'G' || name.back() < '1' ||
        name.back() > '8') {
      Fail("'" + name + "' is not a pitch");
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // The index in `kOctave` counts semitones from C, with spaces for the altered notes. Bb3 gives
    // 11 - 1 - 12 - 9 = -11, or 233 Hz.
    const int fromA4 = static_cast<int>(kOctave.find(name[0])) + accidental + 12 * (name.back() - '4') - 9;
    return 440 * std::exp2(fromA4 / 12.0);
  }

  double Beats(const std::string& word) const {
    const auto [over, under] = Split(word, '/');
    // Comparing with `word`, rather than testing for an empty `under`, makes "1/" fail in Number.
    return Number(over, 0.01, 1000) / (over == word ? 1 : Number(under, 1, 64));
  }

  double Number(const std::string& word, double low, double high) const {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "1.5x" is refused; so is nan, which fails both
    // comparisons.
    if (error == std::errc() && end == word.data() + word.size() && value >= low && value <= high) return value;
    std::ostringstream what;
    what << "'" << word << "' is not a number from " << low << " to " << high;
    Fail(what.str());
  }

  std::string _fileName;
  int _line = 0;
  double _tempo = 120;
  double _barBeats = 4;
  double _swing = 0.5;
  double _loopBeats = 0;
  std::map<std::string, std::vector<std::string>> _phrases;
  Voice _voice;
  Score _score;
};

}  // namespace

Score ReadScore(std::istream& text, const std::string& fileName) { return Reader(fileName).Read(text); }

}  // namespace synth
