#include "runtime/sound/ToneMixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

double level(double v) {
  return std::isnan(v) ? 0 : std::clamp(v, 0.0, 1.0);
}
double panOf(double p) {
  return std::isnan(p) ? 0 : std::clamp(p, -1.0, 1.0);
}

constexpr double kPeak = 0.25;  // one tone at full volume, leaving room for several at once

}  // namespace

Tone toneFor(const std::string& id) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : id) h = (h ^ c) * 16777619u;
  // Two octaves of a pentatonic scale from A4.
  static const double steps[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
  auto note = [](double step) { return 440.0 * std::pow(2.0, step / 12.0); };
  Tone t;
  t.from = note(steps[h % 10]);
  int glide = static_cast<int>((h / 10) % 3);  // up a fifth, down a fifth, or steady
  t.to = t.from * (glide == 0 ? 1.5 : glide == 1 ? 2.0 / 3.0 : 1.0);
  t.seconds = (h / 30) % 2 ? 0.12 : 0.22;
  t.bright = (h / 60) % 2;
  return t;
}

void ToneMixer::start(std::uint64_t serial, const Tone& tone, double volume, double pan) {
  Voice v{serial, tone, level(volume), panOf(pan)};
  v.length = std::max(1L, static_cast<long>(tone.seconds * rate_));
  voices_.push_back(v);
}

void ToneMixer::setVolume(std::uint64_t serial, double volume, double pan) {
  for (auto& v : voices_)
    if (v.serial == serial) {
      v.volume = level(volume);
      v.pan = panOf(pan);
    }
}

void ToneMixer::stop(std::uint64_t serial) {
  long fade = rate_ / 200;
  for (auto& v : voices_)
    if (v.serial == serial) v.length = std::min(v.length, v.done + fade);
}

void ToneMixer::mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  long attack = rate_ / 200;
  for (auto& v : voices_) {
    double left = std::sqrt((1 - v.pan) / 2), right = std::sqrt((1 + v.pan) / 2);
    for (int i = 0; i < frames && v.done < v.length; ++i, ++v.done) {
      double t = double(v.done) / v.length;
      double freq = v.tone.from + (v.tone.to - v.tone.from) * t;
      v.phase += 2 * M_PI * freq / rate_;
      double s = std::sin(v.phase);
      if (v.tone.bright) s = 0.7 * s + 0.3 * std::sin(3 * v.phase);
      double envelope = std::min(1.0, double(v.done) / attack) * (1 - t) * (1 - t);
      double sample = s * envelope * v.volume * kPeak;
      out[2 * i] += static_cast<float>(sample * left);
      out[2 * i + 1] += static_cast<float>(sample * right);
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.done >= v.length; });
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace rt
