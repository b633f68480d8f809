#pragma once

// Small signal pieces for the synthesiser: seeded noise, oscillators, filters and note names.
// Everything here is deterministic: the same calls give the same samples on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace rt::dsp {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;

// White noise from a seed (xorshift64; no library distribution, whose output may differ between
// standard libraries).
class Noise {
 public:
  explicit Noise(std::uint64_t seed)
      : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (state_ == 0) state_ = 1;
  }
  // Uniform in [-1, 1).
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return double(state_ >> 11) * (2.0 / 9007199254740992.0) - 1.0;
  }
  // Uniform in [0, 1).
  double unit() { return (next() + 1) / 2; }

 private:
  std::uint64_t state_;
};

enum class Wave { sine, triangle, square, saw, pulse };

// "sine", "triangle", "square", "saw" or "pulse" (a quarter-width square); nothing for others.
inline std::optional<Wave> waveNamed(std::string_view name) {
  if (name == "sine") return Wave::sine;
  if (name == "triangle") return Wave::triangle;
  if (name == "square") return Wave::square;
  if (name == "saw") return Wave::saw;
  if (name == "pulse") return Wave::pulse;
  return std::nullopt;
}

// One oscillator; square, pulse and saw are band-limited at their edges (polyBLEP), so high notes
// do not fold back into noise.
class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave_(wave) {}

  // The next sample (-1..1) at `freq` Hz; then the phase moves on.
  double next(double freq, double rate) {
    double dt = std::clamp(freq / rate, 0.0, 0.5);
    double t = phase_, out = 0;
    switch (wave_) {
      case Wave::sine:
        out = std::sin(kTwoPi * t);
        break;
      case Wave::triangle:
        out = 1 - 4 * std::abs(t - 0.5);
        break;
      case Wave::saw:
        out = 2 * t - 1 - blep(t, dt);
        break;
      case Wave::square:
      case Wave::pulse: {
        double width = wave_ == Wave::square ? 0.5 : 0.25;
        double fall = t + 1 - width;
        out = (t < width ? 1 : -1) + blep(t, dt) - blep(fall - std::floor(fall), dt);
        break;
      }
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return out;
  }

 private:
  static double blep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0;
  }

  Wave wave_;
  double phase_ = 0;
};

// Two-pole state-variable filter (trapezoidal form): stable for every cutoff, which may change on
// each sample. Gives the low-, band- and high-pass outputs of one input.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  // Sets the cutoff (Hz) and resonance; kept until set again.
  void tune(double cutoff, double q, double rate) {
    double fc = std::clamp(cutoff, 10.0, rate * 0.45);
    double g = std::tan(kPi * fc / rate);
    k_ = 1 / std::max(q, 0.1);
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Out run(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }
  // A cutoff that moves on every sample.
  Out next(double x, double cutoff, double q, double rate) {
    tune(cutoff, q, rate);
    return run(x);
  }

 private:
  double ic1_ = 0, ic2_ = 0;
  double k_ = 1, a1_ = 1, a2_ = 0, a3_ = 0;
};

// One-pole low-pass.
class Smooth {
 public:
  double next(double x, double cutoff, double rate) {
    double a = 1 - std::exp(-kTwoPi * std::max(cutoff, 1.0) / rate);
    y_ += a * (x - y_);
    return y_;
  }

 private:
  double y_ = 0;
};

// One-pole high-pass at a few hertz: takes a sound's offset (DC) away and leaves what is heard.
class DcBlocker {
 public:
  DcBlocker(double cutoff, double rate) : pole_(std::exp(-kTwoPi * cutoff / rate)) {}
  double next(double x) {
    out_ = x - in_ + pole_ * out_;
    in_ = x;
    return out_;
  }

 private:
  double pole_, in_ = 0, out_ = 0;
};

// Equal-power gains of a place in the stereo field, `pan` -1 (left) .. 1 (right): 1 on each side
// at the centre, so a centred sound keeps its level.
struct PanGains {
  double left = 1, right = 1;
};
inline PanGains panGains(double pan) {
  return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

// The frequency of a note name: a letter A..G, an optional '#' or 'b', an octave 0..9 ("A4" is
// 440 Hz, "C#5", "Bb2"). Nothing for anything else.
inline std::optional<double> noteFrequency(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitone[letter - 'A'];
  std::size_t at = 1;
  if (name.size() == 3) {
    if (name[1] == '#')
      semitone += 1;
    else if (name[1] == 'b')
      semitone -= 1;
    else
      return std::nullopt;
    at = 2;
  }
  char octave = name[at];
  if (octave < '0' || octave > '9') return std::nullopt;
  int midi = 12 * (octave - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace rt::dsp
