// Music: voices and drums on a pattern of sixteenth-note steps (format in Synth.h).

#include <algorithm>
#include <cmath>
#include <functional>

#include "runtime/es/Text.h"
#include "runtime/sound/SynthParts.h"

namespace rt::synth {

namespace {

// Checked while reading, so a line fails as soon as it passes this count.
constexpr long kMaxSteps = 4096;  // per line
constexpr std::size_t kMaxVoices = 8;
constexpr double kAttack = 0.004;  // seconds: no click at a note's start
constexpr double kDcCutoff = 10;   // Hz

// step is where the note starts, steps is how many steps it is held, and freqs holds one or more
// frequencies.
struct Event {
  long step = 0;
  long steps = 1;
  std::vector<double> freqs;
};

// steps counts every step of the line, rests included.
struct Line {
  long steps = 0;
  std::vector<Event> events;
};

// place is derived from pan once per voice.
struct Voice {
  dsp::Wave wave = dsp::Wave::square;
  double volume = 0.5, decay = 0, release = 0.05, vibrato = 0, cutoff = 0, pan = 0;
  dsp::PanGains place;
  Line line;
};

struct DrumLine {
  long steps = 0;
  // An 'x' has strength 1 and an 'o' has strength 0.5.
  std::vector<std::pair<long, double>> hits;  // step, strength
};

// Spaces, tabs, newlines and '|' separate tokens, so "C4 - . | E4" gives C4, -, . and E4.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::string token;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '|') {
      if (!token.empty()) out.push_back(std::move(token));
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) out.push_back(std::move(token));
  return out;
}

// Each token is one step. "-" lengthens the previous note only if that note reaches this very
// step, so "C4 . -" fails. "C4 - - ." gives one event of 3 steps on a line of 4 steps.
Line readNotes(const Fields& f) {
  Line line;
  for (const auto& token : tokens(f.lines("notes"))) {
    if (token == "-") {
      if (line.events.empty() || line.events.back().step + line.events.back().steps != line.steps)
        f.fail("\"-\" at step " + std::to_string(line.steps + 1) + " holds no note");
      ++line.events.back().steps;
    } else if (token != ".") {
      line.events.push_back({line.steps, 1, chord(token, f)});
    }
    if (++line.steps > kMaxSteps) f.fail("more than " + std::to_string(kMaxSteps) + " steps");
  }
  if (line.steps == 0) f.fail("\"notes\" has no step");
  return line;
}

// One character per step, with no tokens. A missing key gives an empty line of 0 steps.
DrumLine readDrum(const Fields& f, const char* key) {
  DrumLine line;
  for (char c : f.text(key, "")) {
    if (c == ' ' || c == '|' || c == '\n') continue;
    if (c == 'x' || c == 'o')
      line.hits.push_back({line.steps, c == 'x' ? 1.0 : 0.5});
    else if (c != '.')
      f.fail(std::string("\"") + key + "\" may hold only x, o and .");
    if (++line.steps > kMaxSteps) f.fail("more than " + std::to_string(kMaxSteps) + " steps");
  }
  return line;
}

// Adds samples into the piece at their place: wrapped round a loop, dropped past the end
// otherwise. Mono until made stereo.
class Canvas {
 public:
  Canvas(long length, bool loop, bool stereo) : loop_(loop) {
    out_.left.resize(length);
    if (stereo) out_.right.resize(length);
  }
  void add(long at, double v, const dsp::PanGains& place = {}) {
    long n = size();
    if (at >= n) {
      if (!loop_) return;
      // In a loop, a sample past the end wraps to the start (at 1200 in 1000 samples lands on
      // 200), so tails ringing over the loop point continue from its start.
      at %= n;
    }
    // A mono canvas ignores the pan gains.
    if (!out_.stereo()) {
      out_.left[at] += v;
      return;
    }
    out_.left[at] += v * place.left;
    out_.right[at] += v * place.right;
  }
  long size() const { return static_cast<long>(out_.left.size()); }
  Channels& channels() { return out_; }

 private:
  Channels out_;
  bool loop_;
};

// Decay by e over `seconds`, one sample at a time (a product, not an exp per sample).
double fadeStep(double seconds, int rate) {
  // For example, 0.1 s at 44100 Hz gives about 0.999773; after 4410 samples the product is 1/e.
  return std::exp(-1 / (seconds * rate));
}

void playNote(Canvas& canvas, long start, double seconds, double freq, double amp, const Voice& v,
              int rate) {
  dsp::Oscillator osc(v.wave);
  dsp::Svf filter;
  if (v.cutoff > 0) filter.tune(v.cutoff, 0.8, rate);
  long n = static_cast<long>((seconds + v.release) * rate);
  long held = static_cast<long>(seconds * rate), attack = static_cast<long>(kAttack * rate);
  double decay = 1, decayStep = v.decay > 0 ? fadeStep(v.decay, rate) : 1;
  double releaseStep = 1 / (v.release * rate), vibrato = 1;
  long vibratoFrom = static_cast<long>(0.12 * rate);
  for (long i = 0; i < n; ++i) {
    double env = decay * (i < attack ? double(i) / attack : 1);
    decay *= decayStep;
    if (i > held) env *= 1 - (i - held) * releaseStep;
    // With a decay of 0.5 s the note stops after about 5.8 s even if it is still held.
    if (decay < 1e-5) break;
    // Vibrato starts after 120 ms and is recomputed only every 32 samples.
    if (v.vibrato > 0 && i >= vibratoFrom && i % 32 == 0)
      vibrato = std::exp2(v.vibrato / 12 * std::sin(dsp::kTwoPi * 5.5 * i / rate));
    double s = osc.next(freq * vibrato, rate);
    if (v.cutoff > 0) s = filter.run(s).low;
    canvas.add(start + i, s * env * amp, v.place);
  }
}

void kick(Canvas& canvas, long start, double amp, int rate, dsp::Noise&) {
  double phase = 0, sweep = 1, body = 1;
  double sweepStep = fadeStep(0.03, rate), bodyStep = fadeStep(0.16, rate);
  long n = static_cast<long>(0.35 * rate), attack = std::max(1, rate / 1000);
  for (long i = 0; i < n; ++i) {
    // The pitch sweeps from 155 Hz down to 45 Hz. Hits use the default centred gains.
    phase += dsp::kTwoPi * (45 + 110 * sweep) / rate;
    double env = body * (i < attack ? double(i) / attack : 1);
    sweep *= sweepStep;
    body *= bodyStep;
    canvas.add(start + i, std::sin(phase) * env * amp);
  }
}

void snare(Canvas& canvas, long start, double amp, int rate, dsp::Noise& noise) {
  dsp::Svf band;
  band.tune(1900, 0.7, rate);
  dsp::Oscillator tone(dsp::Wave::sine);
  double rattle = 1.6, body = 0.5;
  double rattleStep = fadeStep(0.07, rate), bodyStep = fadeStep(0.045, rate);
  long n = static_cast<long>(0.25 * rate), attack = std::max(1, rate / 1000);
  for (long i = 0; i < n; ++i) {
    // Band-passed noise rattle over a 185 Hz sine body, with the rattle outlasting the body.
    double v = band.run(noise.next()).band * rattle + tone.next(185, rate) * body;
    rattle *= rattleStep;
    body *= bodyStep;
    canvas.add(start + i, v * (i < attack ? double(i) / attack : 1) * amp * 0.8);
  }
}

void hat(Canvas& canvas, long start, double amp, int rate, dsp::Noise& noise) {
  dsp::Svf high;
  high.tune(7500, 0.7, rate);
  double env = 0.35 * amp, step = fadeStep(0.018, rate);
  long n = static_cast<long>(0.07 * rate);
  for (long i = 0; i < n; ++i) {
    canvas.add(start + i, high.run(noise.next()).high * env);
    env *= step;
  }
}

}  // namespace

Channels renderMusic(const json& j, const std::string& where, double seconds, bool loop, int rate,
                     std::uint64_t seed, std::string& remark) {
  Fields top(j, where);
  top.only({"kind", "bpm", "volume", "voices", "drums"});
  double bpm = top.number("bpm", 0, 20, 400);
  // bpm is read before the presence check only because number needs a default.
  if (!top.has("bpm")) top.fail("\"bpm\" is missing");

  std::vector<Voice> voices;
  if (top.has("voices")) {
    const json& list = top.at("voices");
    if (!list.is_array()) top.fail("\"voices\" must be a list");
    if (list.size() > kMaxVoices) top.fail("at most " + std::to_string(kMaxVoices) + " voices");
    for (std::size_t i = 0; i < list.size(); ++i) {
      Fields f(list[i], top.where() + ", voice " + std::to_string(i + 1));
      f.only({"wave", "volume", "decay", "release", "vibrato", "cutoff", "pan", "notes"});
      Voice v;
      v.wave = f.wave("wave", dsp::Wave::square);
      v.volume = f.number("volume", 0.5, 0, 1);
      v.decay = f.number("decay", 0, 0, 10);
      v.release = f.number("release", 0.05, 0.005, 2);
      v.vibrato = f.number("vibrato", 0, 0, 2);
      v.cutoff = f.number("cutoff", 0, 0, 20000);
      v.pan = f.number("pan", 0, -1, 1);
      v.place = dsp::panGains(v.pan);
      v.line = readNotes(f);
      voices.push_back(std::move(v));
    }
  }
  struct Drum {
    const char* name;
    void (*hit)(Canvas&, long, double, int, dsp::Noise&);
    DrumLine line;
  };
  // The order kick, snare, hat fixes the order in which hits draw from the shared noise.
  std::vector<Drum> drums = {{"kick", kick, {}}, {"snare", snare, {}}, {"hat", hat, {}}};
  double drumVolume = 0;
  if (top.has("drums")) {
    Fields f(top.at("drums"), top.where() + ", drums");
    f.only({"volume", "kick", "snare", "hat"});
    drumVolume = f.number("volume", 0.6, 0, 1);
    for (auto& d : drums) d.line = readDrum(f, d.name);
  }

  long steps = 0;
  for (const auto& v : voices) steps = std::max(steps, v.line.steps);
  for (const auto& d : drums) steps = std::max(steps, d.line.steps);
  if (steps == 0) top.fail("has no step");
  // Every line must repeat a whole number of times in the piece: in a 32-step piece, lines of 16
  // or 8 steps fit and a line of 12 fails.
  auto fits = [&](long lineSteps, const std::string& what) {
    if (lineSteps > 0 && steps % lineSteps != 0)
      top.fail(what + " has " + std::to_string(lineSteps) + " steps, which do not divide the " +
               std::to_string(steps) + " steps of the piece");
  };
  for (std::size_t i = 0; i < voices.size(); ++i)
    fits(voices[i].line.steps, "voice " + std::to_string(i + 1));
  for (const auto& d : drums) fits(d.line.steps, d.name);

  // The length of a sixteenth note at `bpm` quarter notes a minute; 120 bpm gives 0.125 s.
  double stepSeconds = 15 / bpm;
  double cycleSeconds = steps * stepSeconds;
  // Without a loop, the piece plays once with 3 s left for tails, but never exceeds `seconds`.
  double length = loop ? seconds : std::min(seconds, cycleSeconds + 3);
  if (loop) {
    double times = seconds / cycleSeconds;
    // A loop that the pattern does not fill evenly (a 4 s cycle in 10 s gives 2.5) sets a remark
    // but still renders.
    if (std::abs(times - std::round(times)) > 1e-6 || times < 0.5)
      remark = "its pattern of " + es::numberToString(cycleSeconds) +
               " s does not fill its loop of " + es::numberToString(seconds) +
               " s a whole number of times";
  }
  bool stereo =
      std::any_of(voices.begin(), voices.end(), [](const Voice& v) { return v.pan != 0; });
  Canvas canvas(std::max(1L, std::lround(length * rate)), loop, stereo);
  // Rounds up, so a partial last cycle is still filled.
  long rounds = loop ? static_cast<long>(std::ceil(seconds / cycleSeconds)) : 1;
  auto sampleAt = [&](long step) { return std::lround(step * stepSeconds * rate); };

  for (const auto& v : voices) {
    for (long r = 0; r < rounds; ++r)
      for (long base = r * steps; base < (r + 1) * steps; base += v.line.steps)
        for (const auto& e : v.line.events) {
          long start = sampleAt(base + e.step);
          // Events are stored in step order, so every later event also starts past the end.
          if (start >= canvas.size()) break;
          double amp = v.volume / std::sqrt(double(e.freqs.size()));
          for (double freq : e.freqs)
            playNote(canvas, start, e.steps * stepSeconds, freq, amp, v, rate);
        }
  }
  // One noise source for all drum hits, drawn in the order the hits are played.
  dsp::Noise noise(seed);
  for (const auto& d : drums) {
    if (d.line.steps == 0) continue;
    for (long r = 0; r < rounds; ++r)
      for (long base = r * steps; base < (r + 1) * steps; base += d.line.steps)
        for (const auto& [step, strength] : d.line.hits) {
          long start = sampleAt(base + step);
          if (start >= canvas.size()) break;
          d.hit(canvas, start, strength * drumVolume, rate, noise);
        }
  }

  Channels& out = canvas.channels();
  // No offset: the kick's and the notes' envelopes leave one. A loop runs through the blocker
  // twice, so its second round starts where the first ended and the loop point stays seamless.
  for (auto* side : {&out.left, &out.right}) {
    dsp::DcBlocker blocker(kDcCutoff, rate);
    if (loop)
      for (double s : *side) blocker.next(s);
    for (double& s : *side) s = blocker.next(s);
  }
  // Drops trailing samples below 1e-6 but keeps at least one.
  if (!loop) {  // no trailing silence
    auto quiet = [&](std::size_t i) {
      return std::abs(out.left[i]) < 1e-6 && (!stereo || std::abs(out.right[i]) < 1e-6);
    };
    std::size_t used = out.left.size();
    while (used > 1 && quiet(used - 1)) --used;
    out.left.resize(used);
    if (stereo) out.right.resize(used);
  }
  // out refers into the canvas, so std::move is what avoids a copy.
  return std::move(out);
}

}  // namespace rt::synth
