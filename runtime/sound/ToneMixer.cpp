/*
 * Mixes voices into an interleaved stereo float block. Each voice holds a shared rendered sound,
 * its own read position, current and target gains, and a stop fade. start, setVolume and stop only
 * change voice records. mix plays every voice into a zeroed block, drops the finished ones and
 * passes the sum through the master gain and a peak limiter whose gain carries over between calls.
 */
#include "runtime/sound/ToneMixer.h"

#include <algorithm>
#include <cmath>

namespace rt {

// The rate is floored at 1000 Hz. The ramp is rate/200 frames, that is 5 ms, so 240 frames at
// 48000 Hz. The release is a one-pole step for a 100 ms time constant, so at 48000 Hz each frame
// closes about 1/4800 of the gap between the limiter and 1.
ToneMixer::ToneMixer(int sampleRate)
    : rate_(std::max(1000, sampleRate)),
      ramp_(std::max(1, rate_ / 200)),
      release_(static_cast<float>(1 - std::exp(-1.0 / (0.1 * rate_)))) {}

void ToneMixer::aim(Voice& v, double volume, double pan) {
  double level = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
  double side = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
  // Equal-power pan: at pan 0 both gains are level*sqrt(0.5), about 0.707 each; at pan 1 left is 0
  // and right is the full level.
  v.targetLeft = static_cast<float>(level * std::sqrt((1 - side) / 2));
  v.targetRight = static_cast<float>(level * std::sqrt((1 + side) / 2));
}

void ToneMixer::start(std::uint64_t serial, std::shared_ptr<const RenderedSound> sound,
                      double volume, double pan) {
  if (!sound || (sound->ready() && (!sound->buffer() || sound->buffer()->frames() == 0))) return;
  Voice v;
  v.serial = serial;
  v.sound = std::move(sound);
  aim(v, volume, pan);
  v.left = v.targetLeft;  // the buffer starts softly by itself
  v.right = v.targetRight;
  voices_.push_back(std::move(v));
}

void ToneMixer::setVolume(std::uint64_t serial, double volume, double pan) {
  for (auto& v : voices_)
    if (v.serial == serial) aim(v, volume, pan);
}

void ToneMixer::stop(std::uint64_t serial) {
  for (auto& v : voices_)
    if (v.serial == serial && v.fade < 0) v.fade = ramp_;
}

void ToneMixer::play(Voice& v, float* out, int frames) const {
  if (!v.buffer) {
    if (!v.sound->ready()) {
      // A stop that comes before the render finishes marks the voice done, so it is dropped
      // without ever playing; otherwise the voice waits for a later mix.
      v.done = v.fade >= 0;  // stopped before it could start
      return;
    }
    v.buffer = v.sound->buffer().get();
    if (!v.buffer || v.buffer->frames() == 0) {
      v.done = true;
      return;
    }
  }
  const float* samples = v.buffer->samples.data();
  const std::size_t length = v.buffer->frames();
  const bool stereo = v.buffer->channels == 2;
  const float step = 1.0f / ramp_;
  for (int i = 0; i < frames; ++i) {
    if (v.position >= length) {
      if (!v.buffer->loop) {
        v.done = true;
        return;
      }
      v.position = 0;
    }
    // Each gain moves at most 1/ramp per frame, so a full 0 to 1 change takes the whole 5 ms ramp.
    if (v.left != v.targetLeft) v.left += std::clamp(v.targetLeft - v.left, -step, step);
    if (v.right != v.targetRight) v.right += std::clamp(v.targetRight - v.right, -step, step);
    float left = stereo ? samples[2 * v.position] : samples[v.position];
    float right = stereo ? samples[2 * v.position + 1] : left;
    ++v.position;
    if (v.fade >= 0) {
      if (v.fade == 0) {
        v.done = true;
        return;
      }
      float fade = float(v.fade--) / ramp_;
      left *= fade;
      right *= fade;
    }
    out[2 * i] += left * v.left;
    out[2 * i + 1] += right * v.right;
  }
}

void ToneMixer::mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  for (auto& v : voices_) play(v, out, frames);
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
  for (int i = 0; i < frames; ++i) {
    float left = out[2 * i] * kMasterGain, right = out[2 * i + 1] * kMasterGain;
    float peak = std::max(std::abs(left), std::abs(right));
    // The limiter drops at once to exactly the gain that puts this frame's peak on the ceiling,
    // then recovers towards 1 by the release step below.
    if (peak * limiter_ > kCeiling) limiter_ = kCeiling / peak;
    out[2 * i] = std::clamp(left * limiter_, -kCeiling, kCeiling);
    out[2 * i + 1] = std::clamp(right * limiter_, -kCeiling, kCeiling);
    limiter_ += (1 - limiter_) * release_;
  }
}

}  // namespace rt
