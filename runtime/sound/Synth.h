#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A rendered sound at a rate: mono samples, or stereo ones interleaved (left, right). A looping
// sound plays them over and over.
struct SampleBuffer {
  int rate = 48000;
  bool loop = false;
  int channels = 1;  // 1 or 2
  std::vector<float> samples;

  std::size_t frames() const { return samples.size() / channels; }
};

// ---------------------------------------------------------------------------------------------
// The synthesiser: every sound of the movie's library is made here from its "synth" description
// (movie description, library entry), with no recordings. Rendering is deterministic: the same
// description, id, length and rate give the same samples, byte for byte.
//
// Music: {"kind": "music", "bpm": 20..400, "volume": peak (default 0.6), "voices": [..],
// "drums": {..}}. The piece is a pattern of sixteenth-note steps (four to a beat):
//   voice  {"wave": "sine" | "triangle" | "square" | "saw" | "pulse", "volume": 0..1 (0.5),
//           "decay": seconds for a note to fade (0: held to its end), "release": seconds (0.05),
//           "vibrato": semitones (0), "cutoff": low-pass Hz (0: none), "notes": text or a list
//           of texts (one a bar, say), "pan": -1 left .. 1 right (0)}; notes are steps apart by
//           blanks: a note name ("A4", "C#5", "Bb2"), a chord ("A3+C4+E4", at most 6 notes),
//           "-" holds the note before, "." rests; "|" is ignored.
//   drums  {"volume": 0..1 (0.6), "kick", "snare", "hat": steps as 'x' (hit), 'o' (soft
//           hit), '.' (rest); blanks and '|' ignored}.
// The longest line is the pattern; every other line repeats within it, so its length must
// divide the pattern's. A looping track fills its library length with the pattern, notes that
// ring past the end sounding again at the start (a seamless loop when the length is a whole
// number of patterns, which is checked); a track that does not loop plays the pattern once.
//
// Effects: {"kind": K, "volume": peak (0.8), "seconds": length, ...}, K and its parameters:
//   "thump"     blow, kick, landing: "pitch" Hz (90), "noise" 0..1 (0.5), "cutoff" Hz (1500)
//   "explosion" noise burst under a falling filter: "pitch" rumble Hz (50), "cutoff" Hz (4000)
//               falling to "floor" Hz (120), "debris" 0..1 (0.3)
//   "crack"     gunshot: "pitch" body Hz (150), "cutoff" Hz (5000), "room" 0..1 (0.3)
//   "voice"     cry: glide "from" Hz (400) "to" Hz (250), "vowel" a|e|i|o|u, "vibrato"
//               semitones (0.4), "breath" 0..1 (0.15)
//   "click"     tap: "pitch" Hz (2000)
//   "chime"     notes one after another: "notes" [names or chords], "step" seconds (0.08),
//               "ring" seconds (0.3), "wave" (square)
//   "buzz"      electric: "pitch" Hz (120), "crackle" 0..1 (0.5)
//   "whoosh"    swept noise band: "from" Hz (300), "to" Hz (2500), "q" (1.5)
//   "fire"      roar with crackles: "cutoff" Hz (900), "crackle" 0..1 (0.6)
//   "beep"      "count" beeps of "pitch" Hz (880), "wave" (square), "duty" 0..1 (0.5)
//   "glide"     a tone sliding "from" Hz (300) "to" Hz (900), "wave" (square)
//   "layers"    "layers": [effects, each with "at" seconds and "gain" (1)], mixed
// An effect lasts its "seconds" (each kind has a default) and never longer than the library
// length; "at" and "gain" place a layer. "pan" (-1 left .. 1 right, 0) places an effect or a
// layer in the stereo field. A sound is normalised to its "volume" as peak.
//
// A sound with something off centre renders in stereo (equal power: a centred voice has the level
// on each side that it has alone in mono); one all at the centre renders in mono.
//
// Unknown keys, kinds, note names and out-of-range numbers are problems: the sound then plays the
// placeholder chirp of its id and the problem is reported (never thrown).
// ---------------------------------------------------------------------------------------------

// What the synthesiser needs of a library sound.
struct SynthRequest {
  std::string id;
  std::string synth;  // the "synth" object as JSON text; empty: the placeholder chirp
  int lengthFrames = 60;
  bool loop = false;
};

struct SynthResult {
  std::shared_ptr<const SampleBuffer> buffer;  // never null, never empty
  // Why the description could not be used (then `buffer` is the chirp), or a remark on one that
  // was used (a loop that is not a whole number of patterns); empty when all is well.
  std::string problem;
};

// Longest buffer rendered, in seconds: longer library sounds are cut (and said so).
constexpr double kMaxSynthSeconds = 60;

// Renders one library sound at `rate` samples a second.
SynthResult renderSound(const SynthRequest& request, int rate);

// The placeholder voice of a sound without a description: a short chirp from one pitch to another,
// the same for the same id, mostly different for different ids.
struct Tone {
  double from = 440;  // Hz
  double to = 440;
  double seconds = 0.15;
  bool bright = false;  // with overtones, so neighbours in pitch still sound apart
};
Tone toneFor(const std::string& id);

}  // namespace rt
