#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/sound/ToneMixer.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kMixerRate = 8000;
constexpr float kMaster = rt::ToneMixer::kMasterGain;

// A buffer of `seconds` at one constant level: what the mixer does to it is easy to read.
std::shared_ptr<const rt::SampleBuffer> level(float value, double seconds, bool loop = false) {
  auto b = std::make_shared<rt::SampleBuffer>();
  b->rate = kMixerRate;
  b->loop = loop;
  b->samples.assign(static_cast<std::size_t>(seconds * kMixerRate), value);
  return b;
}

struct Mixed {
  std::vector<float> left, right;
  float peak() const {
    float p = 0;
    for (std::size_t i = 0; i < left.size(); ++i)
      p = std::max({p, std::abs(left[i]), std::abs(right[i])});
    return p;
  }
};

Mixed mix(rt::ToneMixer& m, int frames) {
  std::vector<float> out(2 * frames, 99.0f);  // whatever was there is replaced
  m.mix(out.data(), frames);
  Mixed r;
  for (int i = 0; i < frames; ++i) {
    r.left.push_back(out[2 * i]);
    r.right.push_back(out[2 * i + 1]);
  }
  return r;
}

TEST(ToneMixer, VolumeAndPanScaleEachSoundLiveWithoutClicks) {
  rt::ToneMixer m(kMixerRate);
  m.start(1, level(0.5f, 1), 1, 0);
  m.start(2, level(0.5f, 1), 0.5, -1);  // all on the left
  Mixed first = mix(m, 100);
  float centre = 0.5f * std::sqrt(0.5f) * kMaster, side = 0.5f * 0.5f * kMaster;
  EXPECT_NEAR(first.left[0], centre + side, 1e-6);
  EXPECT_NEAR(first.right[0], centre, 1e-6);

  struct Case {
    const char* name;
    double volume;
    float expected;  // of the first sound, on the right, once the change has glided in
  };
  for (const Case& c : std::vector<Case>{{"silenced", 0, 0},
                                         {"NaN is silent", std::nan(""), 0},
                                         {"above 1 is full", 7, centre},
                                         {"half", 0.5, centre / 2}}) {
    SCOPED_TRACE(c.name);
    m.setVolume(1, c.volume, 0);
    Mixed after = mix(m, 400);
    float glide = std::abs(after.right[1] - after.right[0]);
    EXPECT_LT(glide, 0.05f);  // no jump
    EXPECT_NEAR(after.right.back(), c.expected, 1e-6);
  }
}

// A stereo buffer keeps its own place: each side takes its side's gain.
TEST(ToneMixer, StereoBuffersKeepTheirSides) {
  auto b = std::make_shared<rt::SampleBuffer>();
  b->rate = kMixerRate;
  b->channels = 2;
  for (int i = 0; i < kMixerRate / 10; ++i) b->samples.insert(b->samples.end(), {0.5f, -0.25f});
  rt::ToneMixer m(kMixerRate);
  m.start(1, b, 1, 0);
  Mixed centre = mix(m, 100);
  float gain = std::sqrt(0.5f) * kMaster;
  EXPECT_NEAR(centre.left[50], 0.5f * gain, 1e-6);
  EXPECT_NEAR(centre.right[50], -0.25f * gain, 1e-6);
  m.setVolume(1, 1, 1);
  Mixed right = mix(m, 200);
  EXPECT_NEAR(right.left.back(), 0, 1e-6);
  EXPECT_NEAR(right.right.back(), -0.25f * kMaster, 1e-6);
  mix(m, kMixerRate / 10);
  EXPECT_EQ(m.voices(), 0u);  // played out by frames, not by samples
}

TEST(ToneMixer, SoundsEndByThemselvesLoopOrFadeWhenStopped) {
  rt::ToneMixer m(kMixerRate);
  m.start(1, level(0.5f, 0.1), 1, 0);
  m.start(2, level(0.5f, 0.1, true), 1, 0);
  m.start(3, std::shared_ptr<const rt::SampleBuffer>(), 1, 0);  // ignored
  m.start(4, std::make_shared<rt::SampleBuffer>(), 1, 0);       // empty: ignored
  EXPECT_EQ(m.voices(), 2u);
  mix(m, kMixerRate / 10 + 1);  // the first has played out, the loop goes on
  EXPECT_EQ(m.voices(), 1u);
  EXPECT_GT(mix(m, kMixerRate).peak(), 0.1f);
  m.stop(2);
  Mixed fade = mix(m, kMixerRate / 100);
  EXPECT_GT(fade.left[0], fade.left[kMixerRate / 400]);  // down over 5 ms, not cut
  EXPECT_EQ(fade.left.back(), 0.0f);
  EXPECT_EQ(m.voices(), 0u);
  EXPECT_EQ(mix(m, 100).peak(), 0.0f);
}

// A hundred of the game's loudest effects at once, at full volume: the limiter keeps the mix
// within its ceiling, 1 dB below full scale (no clipping, headroom left), still loud, and lets go
// once they are over; a quiet mix passes untouched.
TEST(ToneMixer, LimiterHoldsAHundredSimultaneousEffectsInRange) {
  auto movie = zt::realMovie();
  const char* loud[] = {"sfx_32", "sfx_34", "sfx_36", "sfx_48", "sfx_54", "sfx_60", "sfx_122"};
  rt::ToneMixer m(kMixerRate);
  for (int i = 0; i < 100; ++i) {
    const rt::SoundAssetDesc* a = movie->sound(loud[i % 7]);
    ASSERT_NE(a, nullptr);
    m.start(i, rt::renderSound({a->id, a->synth, a->length, a->loop}, kMixerRate).buffer, 1,
            (i % 5 - 2) / 2.0);
  }
  Mixed busy = mix(m, 2 * kMixerRate);
  EXPECT_LE(busy.peak(), rt::ToneMixer::kCeiling);
  EXPECT_LE(20 * std::log10(busy.peak()), -1.0);
  EXPECT_GT(busy.peak(), 0.8f * rt::ToneMixer::kCeiling);
  for (float s : busy.left) ASSERT_TRUE(std::isfinite(s));
  EXPECT_EQ(m.voices(), 0u);
  mix(m, kMixerRate);
  EXPECT_GT(m.limiterGain(), 0.99f);

  m.start(200, level(0.25f, 1), 1, 0);
  Mixed quiet = mix(m, 100);
  EXPECT_NEAR(quiet.left[50], 0.25f * std::sqrt(0.5f) * kMaster, 1e-4);
}

}  // namespace
