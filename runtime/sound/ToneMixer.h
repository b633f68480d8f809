#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// The placeholder voice of a sound: a short chirp from one pitch to another.
struct Tone {
  double from = 440;  // Hz
  double to = 440;
  double seconds = 0.15;
  bool bright = false;  // with overtones, so neighbours in pitch still sound apart
};

// The tone of a sound id: the same id always sounds the same, different ids mostly differently.
Tone toneFor(const std::string& id);

// Mixes the tones of playing sounds into stereo float samples: each with a soft attack and decay,
// at its volume (clamped to 0..1, NaN silent) and pan, until it ends or is stopped.
class ToneMixer {
 public:
  explicit ToneMixer(int sampleRate) : rate_(sampleRate) {}

  void start(std::uint64_t serial, const Tone& tone, double volume, double pan);
  void setVolume(std::uint64_t serial, double volume, double pan);
  // Fades the tone out over a few milliseconds.
  void stop(std::uint64_t serial);
  // Writes `frames` stereo frames (left, right) to `out`.
  void mix(float* out, int frames);
  std::size_t voices() const { return voices_.size(); }

 private:
  struct Voice {
    std::uint64_t serial;
    Tone tone;
    double volume, pan;
    double phase = 0;
    long done = 0;    // frames played
    long length = 0;  // frames in all
  };
  int rate_;
  std::vector<Voice> voices_;
};

}  // namespace rt
