#pragma once

// Internal to the synthesiser (Synth.cpp, MusicSynth.cpp, EffectSynth.cpp): reading descriptions
// and the two renderers.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sound/Dsp.h"

namespace rt::synth {

using nlohmann::json;

// A description the synthesiser cannot use; the message says where and why.
class SynthError : public std::runtime_error {
 public:
  explicit SynthError(const std::string& what) : std::runtime_error(what) {}
};

// Checked reading of one object of a description; every failure throws SynthError naming `where`.
class Fields {
 public:
  Fields(const json& j, std::string where);

  // Fails on a key not in `allowed`.
  void only(const std::vector<std::string_view>& allowed) const;
  bool has(const char* key) const { return j_.contains(key); }
  // A finite number within lo..hi, or `fallback` when the key is missing.
  double number(const char* key, double fallback, double lo, double hi) const;
  std::string text(const char* key, const std::string& fallback) const;
  dsp::Wave wave(const char* key, dsp::Wave fallback) const;
  // A text, or a list of texts joined by blanks.
  std::string lines(const char* key) const;
  const json& at(const char* key) const;
  const std::string& where() const { return where_; }
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  const json& j_;
  std::string where_;
};

// One note name or chord ("A4", "A3+C4+E4"): its frequencies; fails on a bad name.
std::vector<double> chord(const std::string& token, const Fields& f);

// A rendering: `right` is empty while everything sits at the centre (then `left` is the mono
// sound).
struct Channels {
  std::vector<double> left, right;
  bool stereo() const { return !right.empty(); }
};

// Music: the pattern of `j` filling `seconds` (looping) or played once (not looping, at most
// `seconds`). `remark` receives a note on a loop that is not a whole number of patterns.
Channels renderMusic(const json& j, const std::string& where, double seconds, bool loop, int rate,
                     std::uint64_t seed, std::string& remark);

// An effect of `j`, at most `maxSeconds` long (unnormalised).
Channels renderEffect(const json& j, const std::string& where, double maxSeconds, int rate,
                      std::uint64_t seed);

}  // namespace rt::synth
