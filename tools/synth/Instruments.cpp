/*
 * Turns a tone into samples, with one function for each instrument and a table that finds them by
 * name. Struck and plucked ones add up dying sines in Strike; the rest go through Trace, whose
 * function keeps phases or filters from one sample to the next and so must be called in order.
 * Shape then brings both ends to zero. The noise generator belongs to the caller, so a tone that
 * draws on it changes what later tones hear.
 */
#include "synth/Instruments.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace synth {
namespace {

/// Higher partials would fold back as unrelated tones.
constexpr double kHighestHertz = 0.45 * kSampleRate;

/// One way in which a bar, a tine or a string vibrates.
struct Mode {
  double ratio;
  double level;
  /// The seconds in which it falls to a third.
  double decay;
};

/// Fades both ends, so that no tone starts or stops with a click.
Samples Shape(Samples samples, double attack, double release) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Each factor is 0 at its own end of the tone, and both apply where the fades overlap. An
    // attack of 0.002 s is 64 samples, so sample 32 is scaled by Ease(0.5) = 0.5.
    samples[i] *= static_cast<float>(Ease(ToSeconds(i) / attack) * Ease(ToSeconds(samples.size() - 1 - i) / release));
  }
  return samples;
}

Samples Strike(double hertz, double seconds, std::initializer_list<Mode> modes) {
  Samples samples(ToSamples(seconds));
  for (const Mode& mode : modes) {
    // At 1760 Hz the marimba's mode of 9.9 would lie at 17424 Hz, above the limit of 14400, so it
    // is left out.
    if (hertz * mode.ratio > kHighestHertz) continue;
    // A dying sine as a two-term recurrence, which spares a sin and an exp for every sample.
    const double step = kTurn * hertz * mode.ratio / kSampleRate;
    const double keep = std::exp(-1 / (mode.decay * kSampleRate));
    // Each value follows from the two before it, so that sample i is level * keep^i * sin(i *
    // step). The seeds below are that formula at i = 0 and i = 1.
    const double feedback = 2 * keep * std::cos(step);
    double now = 0;
    double next = mode.level * keep * std::sin(step);
    const std::size_t audible = std::min(samples.size(), ToSamples(10 * mode.decay));
    for (std::size_t i = 0; i < audible; ++i) {
      samples[i] += static_cast<float>(now);
      now = std::exchange(next, feedback * next - keep * keep * now);
    }
  }
  return samples;
}

/// Samples `at(time)`, in order.
template <class Function>
Samples Trace(double seconds, Function at) {
  Samples samples(ToSamples(seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(at(ToSeconds(i)));
  return samples;
}

// Slides by equal ratios: halfway from 440 to 880 Hz gives 622. Past `tone.seconds` it stays at
// `endHertz`, which Flute and Bubble need because they sound for longer than that.
double PitchAt(const Tone& tone, double time) {
  return tone.hertz * std::pow(tone.endHertz / tone.hertz, Ease(time / tone.seconds));
}

Samples Marimba(const Tone& tone, Noise&) {
  // Higher bars die sooner: 0.3 s at 440 Hz, 0.15 s at 1760. The length follows from this and not
  // from `tone.seconds`.
  const double decay = 0.3 * std::sqrt(440 / tone.hertz);
  return Shape(Strike(tone.hertz, 6 * decay, {{1, 1, decay}, {4, 0.28, decay / 5}, {9.9, 0.06, decay / 16}}), 0.002,
               decay);
}

Samples MusicBox(const Tone& tone, Noise&) {
  // The second tine, a hair sharp, gives the shimmer.
  const double decay = 0.55 * std::sqrt(880 / tone.hertz);
  return Shape(
      Strike(tone.hertz, 5 * decay,
             {{1, 0.75, decay}, {1.002, 0.2, decay}, {2, 0.12, decay / 2}, {3, 0.05, decay / 4}, {6.27, 0.09, 0.04}}),
      0.0015, decay);
}

Samples Chime(const Tone& tone, Noise&) {
  return Shape(Strike(tone.hertz, 0.7, {{1, 0.85, 0.13}, {2, 0.15, 0.07}, {2.76, 0.16, 0.04}, {5.4, 0.05, 0.015}}),
               0.001, 0.2);
}

Samples Wood(const Tone& tone, Noise&) {
  return Shape(Strike(tone.hertz, 0.16, {{1, 1, 0.022}, {2.57, 0.3, 0.009}, {4.2, 0.1, 0.005}}), 0.001, 0.04);
}

Samples Pluck(const Tone& tone, Noise&) {
  // The added 0.25 s equals the release, so the fade starts as the held time ends.
  return Shape(Strike(tone.hertz, tone.seconds + 0.25,
                      {{1, 0.7, 0.6},
                       {2, 0.36, 0.36},
                       {3, 0.2, 0.22},
                       {4, 0.09, 0.14},
                       {6, 0.05, 0.07},
                       {7, 0.035, 0.05},
                       {8, 0.02, 0.03}}),
               0.003, 0.25);
}

Samples Keys(const Tone& tone, Noise&) {
  return Shape(
      Strike(tone.hertz, tone.seconds + 0.3,
             {{1, 0.62, 1.5}, {1.003, 0.18, 1.5}, {2, 0.22, 0.8}, {3, 0.07, 0.4}, {4, 0.04, 0.2}, {7, 0.015, 0.06}}),
      0.008, 0.35);
}

Samples Bass(const Tone& tone, Noise&) {
  // The overtones carry the line on speakers too small for its root.
  return Shape(
      Strike(tone.hertz, tone.seconds + 0.08, {{1, 0.8, 0.9}, {2, 0.4, 0.5}, {3, 0.16, 0.25}, {4, 0.06, 0.12}}), 0.01,
      0.14);
}

Samples Flute(const Tone& tone, Noise& noise) {
  BandPass breath(tone.hertz, 6);
  double phase = 0;
  const auto at = [&](double time) {
    const double vibrato = 0.005 * Ease((time - 0.15) / 0.4) * std::sin(kTurn * 5 * time);
    // Adding up small steps keeps the wave unbroken while the pitch moves; sin(kTurn * hertz *
    // time) would jump.
    phase += kTurn * PitchAt(tone, time) * (1 + vibrato) / kSampleRate;
    const double pipe = std::sin(phase) + 0.14 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
    return (0.6 * pipe + 0.25 * breath.Process(noise.Next())) * std::exp(-time / 3);
  };
  return Shape(Trace(tone.seconds + 0.06, at), 0.05, 0.14);
}

Samples Bubble(const Tone& tone, Noise&) {
  double phase = 0;
  const auto at = [&](double time) {
    phase += kTurn * PitchAt(tone, time) / kSampleRate;
    return (std::sin(phase) + 0.12 * std::sin(2 * phase)) * std::exp(-1.5 * time / tone.seconds);
  };
  // The release takes the last 0.6 of the 1.6 lengths, so the fade starts when the slide has
  // arrived.
  return Shape(Trace(1.6 * tone.seconds, at), 0.003, 0.6 * tone.seconds);
}

Samples Brush(const Tone& tone, Noise& noise) {
  BandPass first(tone.hertz, 0.9);
  BandPass second(tone.hertz, 0.9);
  const auto at = [&](double time) {
    return 2 * second.Process(first.Process(noise.Next())) * std::exp(-5 * time / tone.seconds);
  };
  return Shape(Trace(tone.seconds, at), 0.008, tone.seconds / 3);
}

Samples Whoosh(const Tone& tone, Noise& noise) {
  BandPass band(tone.hertz, 3);
  const auto at = [&](double time) {
    band.Tune(PitchAt(tone, time));
    return 3 * band.Process(noise.Next());
  };
  return Shape(Trace(tone.seconds, at), 0.6 * tone.seconds, 0.4 * tone.seconds);
}

Samples Crackle(const Tone& tone, Noise& noise) {
  BandPass band(tone.hertz, 2);
  double burst = 0;
  const auto at = [&](double time) {
    const double left = 1 - time / tone.seconds;
    // A draw is this high with a chance of 0.0025 * left: about 80 times a second at first, and
    // ever more rarely towards the end. Each burst then halves in some 46 samples.
    burst = noise.Next() > 1 - 0.005 * left ? left : burst * 0.985;
    return 3 * band.Process(burst * noise.Next());
  };
  return Shape(Trace(tone.seconds, at), 0.005, tone.seconds / 4);
}

/// Some 25 flaps of the throat a second, ringing in the chest: a breath out, then a softer, slower one in.
Samples Purr(const Tone& tone, Noise& noise) {
  BandPass chest(tone.hertz, 2.5);
  BandPass throat(2.6 * tone.hertz, 3);
  BandPass fur(1.5 * tone.hertz, 0.6);
  double flaps = 0;
  const auto at = [&](double time) {
    const double along = time / tone.seconds;
    const bool out = along < 0.6;
    const double breath = out ? std::sin(kTurn / 2 * along / 0.6) : 0.6 * std::sin(kTurn / 2 * (along - 0.6) / 0.4);
    flaps += (out ? 27.0 : 23.0) / kSampleRate;
    // The fraction of `flaps` is the place within one flap: the exponential starts at 1 and has
    // fallen to about 0.001 when the next flap begins.
    const double flap = std::exp(-7 * (flaps - std::floor(flaps))) * (1 + 2.5 * noise.Next());
    return 5 * std::sqrt(std::abs(breath)) * fur.Process(chest.Process(flap) + 0.8 * throat.Process(flap));
  };
  return Shape(Trace(tone.seconds, at), 0.04, 0.08);
}

// Gives 1 at the centre and 0.5 at `width` to either side.
double Resonance(double hertz, double centre, double width) {
  const double off = (hertz - centre) / width;
  return 1 / (1 + off * off);
}

/// An arch of pitch through a mouth that opens and rounds again: "m-ee-a-oo".
Samples Mew(const Tone& tone, Noise& noise) {
  BandPass waver(30, 0.7);
  double phase = 0;
  const auto at = [&](double time) {
    const double along = time / tone.seconds;
    // The power moves the widest opening forward, to about 40 % of the tone.
    const double open = std::sin(kTurn / 2 * std::pow(along, 0.75));
    const double hertz = PitchAt(tone, time) * (0.84 + 0.16 * open + 0.2 * waver.Process(noise.Next()));
    phase += kTurn * hertz / kSampleRate;
    double sum = 0;
    for (int harmonic = 1; harmonic <= 8 && harmonic * hertz < kHighestHertz; ++harmonic) {
      // The first resonance rises from 700 Hz to 1500 and returns; the second sinks from 3600 to
      // 1600 and is weighted by how far the mouth is open.
      const double mouth = Resonance(harmonic * hertz, 700 + 800 * open, 500) +
                           0.9 * open * Resonance(harmonic * hertz, 3600 - 2000 * along, 500);
      sum += mouth * std::sin(harmonic * phase) / std::sqrt(harmonic);
    }
    return 0.7 * sum;
  };
  return Shape(Trace(tone.seconds, at), 0.18 * tone.seconds, 0.4 * tone.seconds);
}

constexpr std::pair<std::string_view, Instrument> kInstruments[] = {
    {"marimba", Marimba}, {"musicbox", MusicBox}, {"chime", Chime}, {"wood", Wood},     {"pluck", Pluck},
    {"keys", Keys},       {"bass", Bass},         {"flute", Flute}, {"bubble", Bubble}, {"brush", Brush},
    {"whoosh", Whoosh},   {"crackle", Crackle},   {"purr", Purr},   {"mew", Mew},
};

}  // namespace

Instrument FindInstrument(std::string_view name) {
  for (const auto& [known, instrument] : kInstruments) {
    if (known == name) return instrument;
  }
  return nullptr;
}

}  // namespace synth
