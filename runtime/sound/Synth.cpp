/*
 * Validates and renders the "synth" descriptions. Fields wraps one JSON object together with a
 * location prefix, and every failed check throws SynthError as "where: problem". renderSound
 * parses the text and passes the object to renderMusic or renderEffect by its "kind", then
 * normalises the result to its peak "volume". Any JSON or SynthError exception is caught and
 * turned into a reported problem, and the id's placeholder chirp is rendered in its place. Seeds
 * and tones come from hashes of the id, so the same id always sounds the same.
 */
#include "runtime/sound/Synth.h"

#include <algorithm>
#include <cmath>

#include "runtime/es/Text.h"
#include "runtime/sound/SynthParts.h"
#include "runtime/time/Clock.h"

namespace rt {

namespace synth {

Fields::Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {
  // The object check runs once at construction, so the other accessors can use find and items
  // without checking the type again.
  if (!j_.is_object()) fail("must be an object");
}

void Fields::fail(const std::string& problem) const {
  throw SynthError(where_ + ": " + problem);
}

void Fields::only(const std::vector<std::string_view>& allowed) const {
  // The first key not in `allowed` throws, naming that key.
  for (const auto& [key, value] : j_.items()) {
    bool known = std::find(allowed.begin(), allowed.end(), key) != allowed.end();
    if (!known) fail("unknown key \"" + key + "\"");
  }
}

const json& Fields::at(const char* key) const {
  auto it = j_.find(key);
  if (it == j_.end()) fail(std::string("\"") + key + "\" is missing");
  return *it;
}

double Fields::number(const char* key, double fallback, double lo, double hi) const {
  auto it = j_.find(key);
  // A missing key returns the fallback without checking its range.
  if (it == j_.end()) return fallback;
  // A value that is not a number becomes NaN and fails the finite check, so a text gets the same
  // range message as a number out of range.
  double v = it->is_number() ? it->get<double>() : NAN;
  if (!std::isfinite(v) || v < lo || v > hi)
    fail(std::string("\"") + key + "\" must be a number from " + es::numberToString(lo) + " to " +
         es::numberToString(hi));
  return v;
}

std::string Fields::text(const char* key, const std::string& fallback) const {
  auto it = j_.find(key);
  if (it == j_.end()) return fallback;
  if (!it->is_string()) fail(std::string("\"") + key + "\" must be a text");
  return it->get<std::string>();
}

dsp::Wave Fields::wave(const char* key, dsp::Wave fallback) const {
  if (!has(key)) return fallback;
  // A present key that is not a text fails in text() with "must be a text" before the wave name is
  // checked.
  auto w = dsp::waveNamed(text(key, ""));
  if (!w) fail(std::string("\"") + key + "\" must be sine, triangle, square, saw or pulse");
  return *w;
}

std::string Fields::lines(const char* key) const {
  const json& v = at(key);
  if (v.is_string()) return v.get<std::string>();
  if (!v.is_array()) fail(std::string("\"") + key + "\" must be a text or a list of texts");
  std::string all;
  for (const auto& line : v) {
    if (!line.is_string()) fail(std::string("\"") + key + "\" must be a text or a list of texts");
    // Each line gets a trailing blank, so ["A4 - .", "C5"] becomes "A4 - . C5 " and the bars run
    // on as steps.
    all += line.get<std::string>() + " ";
  }
  return all;
}

std::vector<double> chord(const std::string& token, const Fields& f) {
  std::vector<double> freqs;
  std::size_t from = 0;
  while (true) {
    std::size_t plus = token.find('+', from);
    // With no '+' left, substr takes the rest of the token; "A3+C4+E4" yields three names in turn.
    std::string name = token.substr(from, plus == std::string::npos ? plus : plus - from);
    auto freq = dsp::noteFrequency(name);
    if (!freq) f.fail("\"" + name + "\" is not a note (like A4, C#5 or Bb2)");
    freqs.push_back(*freq);
    // The check runs after the push, so the seventh note is the one that fails.
    if (freqs.size() > 6) f.fail("a chord has at most 6 notes");
    if (plus == std::string::npos) break;
    from = plus + 1;
  }
  return freqs;
}

}  // namespace synth

namespace {

std::uint64_t hashOf(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  // A 64-bit hash of the id seeds rendering, so the same id gives the same random choices on every
  // run.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::vector<float> renderChirp(const Tone& tone, int rate) {
  // The length is at least one sample. The attack is rate/200 samples, at least one: 240 samples
  // (5 ms) at 48000 Hz.
  long length = std::max(1L, static_cast<long>(tone.seconds * rate));
  long attack = std::max(1, rate / 200);
  std::vector<float> out(length);
  double phase = 0;
  for (long i = 0; i < length; ++i) {
    double t = double(i) / length;
    // The phase adds up the instantaneous frequency, which moves linearly from `from` to `to`, so
    // the glide has no jumps in the wave.
    phase += dsp::kTwoPi * (tone.from + (tone.to - tone.from) * t) / rate;
    double s = std::sin(phase);
    if (tone.bright) s = 0.7 * s + 0.3 * std::sin(3 * phase);
    // A linear rise over the attack, then a (1 − t)² fall that reaches zero at the end of the
    // buffer.
    double envelope = std::min(1.0, double(i) / attack) * (1 - t) * (1 - t);
    out[i] = static_cast<float>(s * envelope);
  }
  return out;
}

// Scales to `peak`; false when there is nothing to scale (silence).
bool normalise(std::vector<float>& samples, double peak) {
  float most = 0;
  for (float s : samples) most = std::max(most, std::abs(s));
  // A peak at or below 1e-6 counts as silence and the samples are left unchanged. Otherwise a peak
  // of 0.25 scaled to 0.8 gets a gain of 3.2.
  if (!(most > 1e-6f)) return false;
  float gain = static_cast<float>(peak / most);
  for (float& s : samples) s *= gain;
  return true;
}

// Into `buffer`: mono as it is, stereo interleaved.
void fill(SampleBuffer& buffer, const synth::Channels& sound) {
  buffer.channels = sound.stereo() ? 2 : 1;
  // The size follows `left`; in stereo, `right` is read at each index of `left`.
  buffer.samples.resize(sound.left.size() * buffer.channels);
  for (std::size_t i = 0; i < sound.left.size(); ++i) {
    if (sound.stereo()) {
      buffer.samples[2 * i] = static_cast<float>(sound.left[i]);
      buffer.samples[2 * i + 1] = static_cast<float>(sound.right[i]);
    } else {
      buffer.samples[i] = static_cast<float>(sound.left[i]);
    }
  }
}

}  // namespace

Tone toneFor(const std::string& id) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  // A 32-bit hash of the id; its successive digits pick independent features: h % 10 sets the
  // pitch, (h / 10) % 3 the glide, (h / 30) % 2 the length and (h / 60) % 2 the brightness.
  for (unsigned char c : id) h = (h ^ c) * 16777619u;
  // Two octaves of a pentatonic scale from A4.
  static const double steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  auto note = [](double step) { return 440.0 * std::pow(2.0, step / 12.0); };
  Tone t;
  // For example, h % 10 = 3 selects step 7: 440 × 2^(7/12) ≈ 659 Hz, and glide 0 raises it to
  // about 989 Hz.
  t.from = note(steps[h % 10]);
  int glide = static_cast<int>((h / 10) % 3);  // up a fifth, down a fifth, or steady
  t.to = t.from * (glide == 0 ? 1.5 : glide == 1 ? 2.0 / 3.0 : 1.0);
  t.seconds = (h / 30) % 2 ? 0.12 : 0.22;
  t.bright = (h / 60) % 2;
  return t;
}

SynthResult renderSound(const SynthRequest& request, int rate) {
  // The rate is clamped, so an extreme value cannot give an empty or huge buffer.
  rate = std::clamp(rate, 8000, 192000);
  auto buffer = std::make_shared<SampleBuffer>();
  buffer->rate = rate;
  buffer->loop = request.loop;
  SynthResult result;
  const std::string name = "sound \"" + request.id + "\"";
  // The length is at least one frame; anything over kMaxSynthSeconds is cut, and the cut is noted.
  double seconds = std::max(1, request.lengthFrames) / Clock::kFramesPerSecond;
  std::string cut;
  if (seconds > kMaxSynthSeconds) {
    cut = name + ": longer than " + es::numberToString(kMaxSynthSeconds) + " s, cut there";
    seconds = kMaxSynthSeconds;
  }
  auto note = [&](std::string problem) {
    result.problem = cut.empty() ? std::move(problem) : cut + "; " + problem;
  };
  // Calling note("") at the start means a cut is reported even when nothing else goes wrong; a
  // later problem becomes "cut; problem".
  note("");
  if (!request.synth.empty()) {
    try {
      synth::json j = synth::json::parse(request.synth);
      synth::Fields top(j, name);
      std::string kind = top.text("kind", "");
      std::uint64_t seed = hashOf(request.id);
      if (kind == "music") {
        std::string remark;
        fill(*buffer,
             synth::renderMusic(j, top.where(), seconds, request.loop, rate, seed, remark));
        // The peak volume is read after rendering; a render with no sound fails here and falls
        // back to the chirp.
        if (!normalise(buffer->samples, top.number("volume", 0.6, 0.01, 1)))
          top.fail("plays no note");
        // A remark is kept only when the music rendered and normalised without error.
        if (!remark.empty()) note(name + ": " + remark);
      } else {
        fill(*buffer, synth::renderEffect(j, top.where(), seconds, rate, seed));
        if (!normalise(buffer->samples, top.number("volume", 0.8, 0.01, 1))) top.fail("is silent");
      }
      // Success returns here; both catch branches fall through to the chirp below.
      result.buffer = std::move(buffer);
      return result;
    } catch (const synth::json::exception& e) {
      note(name + ": unreadable description (" + e.what() + "): playing a placeholder");
    } catch (const synth::SynthError& e) {
      note(e.what() + std::string(": playing a placeholder"));
    }
  }
  // The chirp also plays for an empty description, in which case the problem holds only the cut
  // note, if any.
  buffer->loop = false;  // a chirp over and over would only annoy
  buffer->channels = 1;
  buffer->samples = renderChirp(toneFor(request.id), rate);
  normalise(buffer->samples, 0.5);
  result.buffer = std::move(buffer);
  return result;
}

}  // namespace rt
