#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/sound/Synth.h"

namespace rt {

// A sound as handed to the mixer: ready at once, or still being rendered on another thread (a long
// track): `ready()` turns true once `buffer()` is complete, and until then the mixer holds the
// sound silent at its start.
class RenderedSound {
 public:
  RenderedSound() = default;
  // Already rendered.
  explicit RenderedSound(std::shared_ptr<const SampleBuffer> buffer) { finish(std::move(buffer)); }

  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Only once ready(); may be null or empty (then nothing plays).
  const std::shared_ptr<const SampleBuffer>& buffer() const { return buffer_; }

  // By the thread that rendered it, once.
  void finish(std::shared_ptr<const SampleBuffer> buffer, std::string problem = {}) {
    buffer_ = std::move(buffer);
    problem_ = std::move(problem);
    ready_.store(true, std::memory_order_release);
  }
  // Only once ready(): why the description could not be used, or empty.
  const std::string& problem() const { return problem_; }

 private:
  std::atomic<bool> ready_{false};
  std::shared_ptr<const SampleBuffer> buffer_;
  std::string problem_;
};

// Mixes the playing sounds, each a rendered buffer (made at the mixer's rate, mono or stereo), into
// stereo float samples:
// - each at its volume (clamped to 0..1, NaN silent) and pan (-1 left .. 1 right, equal power; a
//   stereo buffer's sides each take their side's gain, so at pan 0 it keeps its own stereo
//   place); a change glides over 5 ms, so live volume changes do not click;
// - a looping buffer plays until stopped, another until its end; a stopped sound fades out over
//   5 ms;
// - the sum passes a master gain and a limiter: a sample that would exceed the ceiling (-1.1
//   dBFS, a little headroom below full scale) turns the whole mix down at once, which then comes
//   back over about 100 ms. So any number of sounds at once (a grenade's explosion with its debris,
//   a hundred effects) stays within the ceiling without clipping, and a quiet mix passes untouched.
// Not thread-safe: the window's backend calls it under the audio device's lock.
class ToneMixer {
 public:
  static constexpr float kCeiling = 0.881f;  // -1.1 dBFS
  static constexpr float kMasterGain = 0.9f;

  explicit ToneMixer(int sampleRate);

  int rate() const { return rate_; }
  // Starts a sound; a null or empty buffer is ignored. One not ready yet starts once it is (a
  // stop before that drops it).
  void start(std::uint64_t serial, std::shared_ptr<const RenderedSound> sound, double volume,
             double pan);
  void start(std::uint64_t serial, std::shared_ptr<const SampleBuffer> buffer, double volume,
             double pan) {
    start(serial, std::make_shared<const RenderedSound>(std::move(buffer)), volume, pan);
  }
  void setVolume(std::uint64_t serial, double volume, double pan);
  // Fades the sound out over 5 ms.
  void stop(std::uint64_t serial);
  // Writes `frames` stereo frames (left, right) to `out`, replacing what was there.
  void mix(float* out, int frames);

  std::size_t voices() const { return voices_.size(); }
  // The limiter's gain now: 1 when the mix is within range, below 1 while it turns a loud
  // moment down.
  float limiterGain() const { return limiter_; }

 private:
  struct Voice {
    std::uint64_t serial = 0;
    std::shared_ptr<const RenderedSound> sound;
    const SampleBuffer* buffer = nullptr;  // once the sound is ready
    std::size_t position = 0;
    float left = 0, right = 0;              // gains now
    float targetLeft = 0, targetRight = 0;  // gains asked for
    long fade = -1;                         // frames of the stop fade left; -1 while playing
    bool done = false;
  };
  static void aim(Voice& v, double volume, double pan);
  void play(Voice& v, float* out, int frames) const;

  int rate_;
  long ramp_;  // frames of a volume glide and of a stop fade
  float release_;
  float limiter_ = 1;
  std::vector<Voice> voices_;
};

}  // namespace rt
