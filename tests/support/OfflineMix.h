#pragma once

#include <vector>

#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/SoundBank.h"
#include "runtime/sound/ToneMixer.h"

namespace zt {

// The window's sound without an audio device: every started sound rendered by a sound bank and
// played by the tone mixer at its live volume and pan, as the window's backend does; the stereo
// output is kept, one tick of the game at a time.
class OfflineMix : public rt::SoundBackend {
 public:
  explicit OfflineMix(int rate) : bank_(rate, false), mixer_(rate) {}

  void started(const rt::SoundInstance& s) override {
    mixer_.start(s.serial, bank_.sound(s), s.volume, s.pan);
  }
  void volumeChanged(const rt::SoundInstance& s) override {
    mixer_.setVolume(s.serial, s.volume, s.pan);
  }
  void stopped(const rt::SoundInstance& s, long, bool) override { mixer_.stop(s.serial); }

  // Mixes the audio of one tick (a nominal frame) after the others.
  void tick();
  // Mixes `frames` more stereo frames.
  void mix(long frames);

  int rate() const { return mixer_.rate(); }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

  // Figures of the output from frame `from` to before `to`.
  struct Figures {
    double peak = 0;                 // of either side
    double dcLeft = 0, dcRight = 0;  // means
    double rms = 0;                  // of both sides
    double side = 0;                 // rms of left - right over that of left + right
  };
  Figures figures(std::size_t from, std::size_t to) const;

 private:
  rt::SoundBank bank_;
  rt::ToneMixer mixer_;
  std::vector<float> left_, right_;
  long ticks_ = 0;
};

// Decibels relative to full scale of a level (1 is full scale).
double dbfs(double level);

}  // namespace zt
