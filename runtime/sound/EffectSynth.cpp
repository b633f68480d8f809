// Effects by kind (format in Synth.h). Each kind is a short recipe over noise, oscillators and
// filters; envelopes are relative to the effect's length, so a shorter or longer variant of a
// kind keeps its shape.

#include <array>
#include <cmath>
#include <map>

#include "runtime/sound/SynthParts.h"

namespace rt::synth {

namespace {

using Samples = std::vector<double>;

// Checked in layers against the depth that render passes down. The top effect is depth 0, its
// layers render at depth 1, and their layers at depth 2, where a further "layers" list fails.
constexpr int kMaxLayerDepth = 2;  // layers of layers, no deeper
// Upper bound on the entries of one "layers" list.
constexpr std::size_t kMaxLayers = 8;

// The effect being made: its fields, its length and its noise.
struct Shape {
  // Both references are borrowed: render builds a Shape as a temporary for a single make call, so
  // it never outlives its Fields or its Noise.
  const Fields& f;
  double seconds;
  int rate;
  dsp::Noise& noise;

  // At least one sample. For example, 0.25 s at 44100 Hz gives 11025 samples, and a length that
  // rounds to 0 still gives 1.
  long length() const { return std::max(1L, std::lround(seconds * rate)); }
  double time(long i) const { return double(i) / rate; }
  // Rises from 0 over `attack` seconds.
  static double rise(double t, double attack) { return std::min(1.0, t / attack); }
  // 1, then down to 0 over the last `share` of the effect (every effect ends in silence).
  double fall(double t, double share = 0.1) const {
    // With seconds 0.25 and share 0.1, the gain is 1 until t = 0.225 and then falls linearly to 0
    // at t = 0.25 (0.5 at t = 0.2375).
    return std::clamp((seconds - t) / (share * seconds), 0.0, 1.0);
  }
};

// A short burst of a random strength, started at random moments `perSecond` times a second on
// average, decaying over `decay` seconds: the crackle of fire, sparks and debris.
class Crackle {
 public:
  // chance_ is the chance of a burst on each sample (60 per second at 44100 Hz is about 0.00136),
  // and fade_ makes the level fall by e over `decay` seconds.
  Crackle(double perSecond, double decay, int rate)
      : chance_(perSecond / rate), fade_(std::exp(-1 / (decay * rate))) {}
  double next(dsp::Noise& noise) {
    // A new burst only raises the level and never cuts a louder one short. Each call draws from
    // the shared noise two or three times, so reordering these draws changes every later sample of
    // the effect.
    if (noise.unit() < chance_) level_ = std::max(level_, 0.4 + 0.6 * noise.unit());
    level_ *= fade_;
    return level_ * noise.next();
  }

 private:
  double chance_, fade_, level_ = 0;
};

// A sine body whose pitch starts at 2.5 times `pitch` and settles within about 20 ms, plus a
// low-passed noise hit that dies within about 30 ms.
Samples thump(const Shape& s) {
  double pitch = s.f.number("pitch", 90, 20, 2000), amount = s.f.number("noise", 0.5, 0, 1);
  dsp::Svf low;
  low.tune(s.f.number("cutoff", 1500, 50, 20000), 0.7, s.rate);
  Samples out(s.length());
  double phase = 0;
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    // The phase adds up the frequency of each sample rather than using sin(2π·f·t), so a sweeping
    // pitch stays continuous. At t = 0 a pitch of 90 sounds at 225 Hz.
    phase += dsp::kTwoPi * pitch * (1 + 1.5 * std::exp(-t / 0.02)) / s.rate;
    double body = std::sin(phase) * std::exp(-t / (s.seconds * 0.3));
    double hit = low.run(s.noise.next()).low * 2 * amount * std::exp(-t / 0.03);
    out[i] = (body + hit) * Shape::rise(t, 0.001) * s.fall(t);
  }
  return out;
}

// Filtered noise roar, a falling sine rumble and crackling debris, each decaying relative to the
// effect's length.
Samples explosion(const Shape& s) {
  double pitch = s.f.number("pitch", 50, 20, 500), top = s.f.number("cutoff", 4000, 100, 20000);
  double floor = s.f.number("floor", 120, 20, 20000), debris = s.f.number("debris", 0.3, 0, 1);
  dsp::Svf low;
  // Bursts per second scale with "debris"; the default 0.3 gives 18 a second.
  Crackle bits(60 * debris, 0.004, s.rate);
  Samples out(s.length());
  double phase = 0;
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    // Starts at "cutoff" and closes toward "floor", falling by e of the difference every 22% of
    // the length. next retunes on every sample because the cutoff keeps moving.
    double cutoff = floor + (top - floor) * std::exp(-t / (s.seconds * 0.22));
    double roar =
        low.next(s.noise.next(), cutoff, 0.9, s.rate).low * 1.5 * std::exp(-t / (s.seconds * 0.35));
    phase += dsp::kTwoPi * pitch * (1 + std::exp(-t / 0.08)) / s.rate;
    double rumble = std::sin(phase) * 0.8 * std::exp(-t / (s.seconds * 0.3));
    double scatter = bits.next(s.noise) * 0.6 * std::exp(-t / (s.seconds * 0.5));
    out[i] = (roar + rumble + scatter) * Shape::rise(t, 0.004) * s.fall(t);
  }
  return out;
}

Samples crack(const Shape& s) {
  double pitch = s.f.number("pitch", 150, 20, 2000), room = s.f.number("room", 0.3, 0, 1);
  dsp::Svf bite, tail;
  bite.tune(s.f.number("cutoff", 5000, 200, 20000), 0.9, s.rate);
  tail.tune(1500, 0.7, s.rate);
  Samples out(s.length());
  double phase = 0;
  for (long i = 0; i < s.length(); ++i) {
    // A single noise sample feeds the raw click, the band-passed bite and the low-passed tail, so
    // all three share one noise. There is no rise, so the crack starts at full level.
    double t = s.time(i), x = s.noise.next();
    // The tone starts at three times `pitch` and drops to it within a few tens of milliseconds.
    phase += dsp::kTwoPi * pitch * (1 + 2 * std::exp(-t / 0.01)) / s.rate;
    double v = x * 0.4 * std::exp(-t / 0.003) + bite.run(x).band * 2.5 * std::exp(-t / 0.025) +
               std::sin(phase) * std::exp(-t / 0.05) +
               tail.run(x).low * room * 2 * std::exp(-t / (s.seconds * 0.3));
    out[i] = v * s.fall(t);
  }
  return out;
}

Samples voice(const Shape& s) {
  // Formants (Hz) of the vowels, with their strengths.
  static const std::map<std::string, std::array<double, 3>> kVowels = {{"a", {730, 1090, 2440}},
                                                                       {"e", {530, 1840, 2480}},
                                                                       {"i", {300, 2200, 3000}},
                                                                       {"o", {570, 840, 2410}},
                                                                       {"u", {320, 870, 2240}}};
  double from = s.f.number("from", 400, 40, 4000), to = s.f.number("to", 250, 40, 4000);
  double vibrato = s.f.number("vibrato", 0.4, 0, 4), breath = s.f.number("breath", 0.15, 0, 1);
  auto vowel = kVowels.find(s.f.text("vowel", "a"));
  if (vowel == kVowels.end()) s.f.fail("\"vowel\" must be a, e, i, o or u");
  const double strength[] = {1, 0.6, 0.25};
  std::array<dsp::Svf, 3> formants;
  std::array<double, 3> q{};
  for (int k = 0; k < 3; ++k) {
    // Each formant gets a bandwidth of about 90 Hz; for 730 Hz, q is about 8.1.
    q[k] = vowel->second[k] / 90;
    formants[k].tune(vowel->second[k], q[k], s.rate);
  }
  dsp::Oscillator cords(dsp::Wave::saw);
  Samples out(s.length());
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    // The pitch glides exponentially, so halfway through 400 → 250 it sounds at about 316 Hz. The
    // vibrato is 6 Hz with a depth in semitones (0.4 by default).
    double f = from * std::pow(to / from, t / s.seconds) *
               std::exp2(vibrato / 12 * std::sin(dsp::kTwoPi * 6 * t));
    double source = cords.next(f, s.rate) + breath * s.noise.next();
    double v = 0;
    // Dividing by q brings each band-pass peak to about unit gain before the vowel's own strength
    // is applied.
    for (int k = 0; k < 3; ++k) v += formants[k].run(source).band / q[k] * strength[k];
    out[i] = v * Shape::rise(t, 0.03) * s.fall(t, 0.3);
  }
  return out;
}

// A decaying square tone plus a noise tick that is gone within a few milliseconds.
Samples click(const Shape& s) {
  double pitch = s.f.number("pitch", 2000, 50, 15000);
  dsp::Oscillator tone(dsp::Wave::square);
  Samples out(s.length());
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    out[i] = (tone.next(pitch, s.rate) * 0.6 * std::exp(-t / 0.01) +
              s.noise.next() * 0.6 * std::exp(-t / 0.0015)) *
             s.fall(t);
  }
  return out;
}

// Each entry goes through chord, so one entry may give several frequencies. render also calls this
// function to size a chime before it is made.
std::vector<std::vector<double>> chimeNotes(const Fields& f) {
  const json& list = f.at("notes");
  if (!list.is_array() || list.empty() || list.size() > 32)
    f.fail("\"notes\" must be a list of 1 to 32 note names");
  std::vector<std::vector<double>> notes;
  for (const auto& n : list) {
    if (!n.is_string()) f.fail("\"notes\" must be a list of note names");
    notes.push_back(chord(n.get<std::string>(), f));
  }
  return notes;
}

Samples chime(const Shape& s) {
  auto notes = chimeNotes(s.f);
  double step = s.f.number("step", 0.08, 0, 2), ring = s.f.number("ring", 0.3, 0.01, 5);
  dsp::Wave wave = s.f.wave("wave", dsp::Wave::square);
  Samples out(s.length());
  for (std::size_t k = 0; k < notes.size(); ++k) {
    // Notes start `step` seconds apart; with step 0.08 at 44100 Hz, the third note starts at
    // sample 7056.
    long start = std::lround(k * step * s.rate);
    for (double freq : notes[k]) {
      dsp::Oscillator tone(wave), sparkle(dsp::Wave::sine);
      // Dividing by the square root of the chord size keeps a chord at about the power of a single
      // note.
      double amp = 1 / std::sqrt(double(notes[k].size()));
      for (long i = start; i < s.length(); ++i) {
        double t = s.time(i - start);
        double env = Shape::rise(t, 0.002) * std::exp(-t / ring);
        // Stops a tone once it is inaudible. With ring 0.3 that happens after about 3.45 s, which
        // is later than the default length, so usually the effect's end stops it first.
        if (env < 1e-5 && t > 0.002) break;
        double v = tone.next(freq, s.rate) + 0.25 * sparkle.next(2 * freq, s.rate);
        // The closing fade follows the effect's clock, not the note's.
        out[i] += v * env * amp * s.fall(s.time(i));
      }
    }
  }
  return out;
}

Samples buzz(const Shape& s) {
  double pitch = s.f.number("pitch", 120, 20, 2000), crackle = s.f.number("crackle", 0.5, 0, 1);
  dsp::Oscillator saw(dsp::Wave::saw), square(dsp::Wave::square);
  Crackle sparks(200 * crackle, 0.002, s.rate);
  Samples out(s.length());
  double level = 1, next = 0;
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    // The arc's level is held for 15 to 45 ms and then jumps to a new random value.
    if (t >= next) {  // the arc flickers
      level = 0.35 + 0.65 * s.noise.unit();
      next = t + 0.015 + 0.03 * s.noise.unit();
    }
    double hum =
        0.6 * saw.next(pitch, s.rate) +
        0.4 * square.next(pitch * 1.007 * (1 + 0.02 * std::sin(dsp::kTwoPi * 30 * t)), s.rate);
    out[i] = (hum * level + sparks.next(s.noise) * 0.8) * Shape::rise(t, 0.005) * s.fall(t, 0.15);
  }
  return out;
}

Samples whoosh(const Shape& s) {
  double from = s.f.number("from", 300, 20, 20000), to = s.f.number("to", 2500, 20, 20000);
  double q = s.f.number("q", 1.5, 0.2, 20);
  dsp::Svf band;
  Samples out(s.length());
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    // The centre sweeps exponentially from "from" to "to" over the whole length.
    double center = from * std::pow(to / from, t / s.seconds);
    // Zero at both ends with its peak in the middle, so this shape needs no rise or fall of its
    // own.
    double swell = std::pow(std::sin(dsp::kPi * t / s.seconds), 1.5);
    out[i] = band.next(s.noise.next(), center, q, s.rate).band / q * swell;
  }
  return out;
}

Samples fire(const Shape& s) {
  double crackle = s.f.number("crackle", 0.6, 0, 1);
  dsp::Svf low, high;
  low.tune(s.f.number("cutoff", 900, 50, 20000), 0.7, s.rate);
  high.tune(2000, 0.7, s.rate);
  dsp::Smooth flicker;
  Crackle pops(80 * crackle, 0.003, s.rate);
  Samples out(s.length());
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    // Noise smoothed at 4 Hz is small, so it is scaled by 8 and clamped; the roar's level then
    // wanders between 0.2 and 1.
    double wobble = 0.6 + 0.4 * std::clamp(flicker.next(s.noise.next(), 4, s.rate) * 8, -1.0, 1.0);
    double roar = low.run(s.noise.next()).low * 1.5 * wobble;
    double pop = high.run(pops.next(s.noise)).high;
    // Ends with a 60 ms linear fade instead of fall, so the tail does not depend on the length.
    out[i] = (roar + pop) * Shape::rise(t, 0.06) * std::min(1.0, (s.seconds - t) / 0.06);
  }
  return out;
}

Samples beep(const Shape& s) {
  double pitch = s.f.number("pitch", 880, 20, 15000);
  // count is rounded to a whole number. With 0.5 s, count 4 and duty 0.5, each 0.125 s period
  // sounds for 0.0625 s, with 3 ms ramps at both edges.
  double count = std::round(s.f.number("count", 1, 1, 32)), duty = s.f.number("duty", 0.5, 0.05, 1);
  dsp::Oscillator tone(s.f.wave("wave", dsp::Wave::square));
  double period = s.seconds / count, on = duty * period;
  Samples out(s.length());
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i), local = std::fmod(t, period);
    double env = local < on ? std::min({1.0, local / 0.003, (on - local) / 0.003}) : 0;
    out[i] = tone.next(pitch, s.rate) * env;
  }
  return out;
}

Samples glide(const Shape& s) {
  double from = s.f.number("from", 300, 20, 15000), to = s.f.number("to", 900, 20, 15000);
  dsp::Oscillator tone(s.f.wave("wave", dsp::Wave::square));
  Samples out(s.length());
  for (long i = 0; i < s.length(); ++i) {
    double t = s.time(i);
    double f = from * std::pow(to / from, t / s.seconds);
    // A linear fade over the whole length replaces fall.
    out[i] = tone.next(f, s.rate) * Shape::rise(t, 0.005) * (1 - t / s.seconds);
  }
  return out;
}

// keys lists the fields a kind accepts beyond the common ones; make returns mono samples.
struct Kind {
  double seconds;  // default length
  std::vector<std::string_view> keys;
  Samples (*make)(const Shape&);
};

// Built once on first use; std::less<> lets lookups take any string type.
const std::map<std::string, Kind, std::less<>>& kinds() {
  static const std::map<std::string, Kind, std::less<>> table = {
      {"thump", {0.25, {"pitch", "noise", "cutoff"}, thump}},
      {"explosion", {1.4, {"pitch", "cutoff", "floor", "debris"}, explosion}},
      {"crack", {0.35, {"pitch", "cutoff", "room"}, crack}},
      {"voice", {0.45, {"from", "to", "vowel", "vibrato", "breath"}, voice}},
      {"click", {0.05, {"pitch"}, click}},
      {"chime", {0, {"notes", "step", "ring", "wave"}, chime}},
      {"buzz", {0.5, {"pitch", "crackle"}, buzz}},
      {"whoosh", {0.35, {"from", "to", "q"}, whoosh}},
      {"fire", {0.5, {"cutoff", "crackle"}, fire}},
      {"beep", {0.5, {"pitch", "count", "wave", "duty"}, beep}},
      {"glide", {0.3, {"from", "to", "wave"}, glide}},
  };
  return table;
}

// render and layers call each other for nested layers.
Channels render(const json& j, const std::string& where, double maxSeconds, int rate,
                std::uint64_t seed, int depth);

// Places a sound at `pan` (a stereo one as a whole).
void place(Channels& sound, double pan) {
  // A centred sound stays as it is, mono or stereo. Otherwise a mono sound is first copied to the
  // right channel. Pan 0.5 gives a left gain of 0.707 and a right gain of 1.22.
  if (pan == 0) return;
  if (!sound.stereo()) sound.right = sound.left;
  dsp::PanGains g = dsp::panGains(pan);
  for (double& s : sound.left) s *= g.left;
  for (double& s : sound.right) s *= g.right;
}

Channels layers(const Fields& f, double maxSeconds, int rate, std::uint64_t seed, int depth) {
  const json& list = f.at("layers");
  if (!list.is_array() || list.empty() || list.size() > kMaxLayers)
    f.fail("\"layers\" must be a list of 1 to " + std::to_string(kMaxLayers) + " effects");
  if (depth >= kMaxLayerDepth) f.fail("layers nest too deep");
  std::vector<std::pair<long, Channels>> parts;
  bool stereo = false;
  std::size_t length = 0;
  for (std::size_t k = 0; k < list.size(); ++k) {
    std::string where = f.where() + ", layer " + std::to_string(k + 1);
    Fields layer(list[k], where);
    double at = layer.number("at", 0, 0, 10), gain = layer.number("gain", 1, 0, 4);
    // A layer starting at or after the limit is skipped; any other layer gets only the time left
    // after its start.
    if (at >= maxSeconds) continue;
    // Each layer gets its own seed (seed + 7919 for the first, seed + 15838 for the second), so
    // identical layers do not play identical noise.
    Channels part = render(list[k], where, maxSeconds - at, rate, seed + 7919 * (k + 1), depth + 1);
    for (double& s : part.left) s *= gain;
    for (double& s : part.right) s *= gain;
    long start = std::lround(at * rate);
    length = std::max(length, static_cast<std::size_t>(start) + part.left.size());
    stereo = stereo || part.stereo();
    parts.emplace_back(start, std::move(part));
  }
  // The mix ends where the last layer ends, but never past maxSeconds.
  length = std::min(length, static_cast<std::size_t>(std::max(1L, std::lround(maxSeconds * rate))));
  Channels out;
  out.left.resize(length);
  // The mix is stereo if any layer is; a mono layer is added to both sides.
  if (stereo) out.right.resize(length);
  for (const auto& [start, part] : parts)
    for (std::size_t i = 0; i < part.left.size() && start + i < length; ++i) {
      out.left[start + i] += part.left[i];
      if (stereo) out.right[start + i] += part.stereo() ? part.right[i] : part.left[i];
    }
  return out;
}

Channels render(const json& j, const std::string& where, double maxSeconds, int rate,
                std::uint64_t seed, int depth) {
  Fields f(j, where);
  // Only the top level accepts "volume"; only a layer accepts "at" and "gain".
  std::vector<std::string_view> common = {"kind", "seconds", "pan"};
  if (depth == 0)
    common.push_back("volume");
  else
    common.insert(common.end(), {"at", "gain"});
  double pan = f.number("pan", 0, -1, 1);
  std::string name = f.text("kind", "");
  Channels out;
  if (name == "layers") {
    common.push_back("layers");
    f.only(common);
    out = layers(f, maxSeconds, rate, seed, depth);
  } else {
    auto kind = kinds().find(name);
    if (kind == kinds().end()) f.fail("unknown kind \"" + name + "\"");
    common.insert(common.end(), kind->second.keys.begin(), kind->second.keys.end());
    f.only(common);
    double seconds = kind->second.seconds;
    // For example, 5 notes with step 0.08 and ring 0.3 give 0.32 + 1.2 = 1.52 s.
    if (name == "chime") {  // the notes one after another, the last one ringing out
      seconds = f.number("step", 0.08, 0, 2) * (chimeNotes(f).size() - 1) +
                4 * f.number("ring", 0.3, 0.01, 5);
    }
    // An explicit "seconds" overrides the kind's default, and both are capped by maxSeconds.
    seconds = std::min(f.number("seconds", seconds, 0.01, 10), maxSeconds);
    // Seeded here, so an effect's samples depend only on its fields and its seed.
    dsp::Noise noise(seed);
    out.left = kind->second.make(Shape{f, seconds, rate, noise});
  }
  place(out, pan);
  return out;
}

}  // namespace

Channels renderEffect(const json& j, const std::string& where, double maxSeconds, int rate,
                      std::uint64_t seed) {
  // The top-level effect is depth 0.
  return render(j, where, maxSeconds, rate, seed, 0);
}

}  // namespace rt::synth
