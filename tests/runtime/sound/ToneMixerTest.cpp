#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "runtime/sound/ToneMixer.h"

namespace {

constexpr int kRate = 8000;

// Peak of each channel over `frames` frames of the mix.
std::pair<float, float> peaks(rt::ToneMixer& m, int frames) {
  std::vector<float> buf(2 * frames);
  m.mix(buf.data(), frames);
  float l = 0, r = 0;
  for (int i = 0; i < frames; ++i) {
    l = std::max(l, std::abs(buf[2 * i]));
    r = std::max(r, std::abs(buf[2 * i + 1]));
  }
  return {l, r};
}

TEST(ToneMixer, SoundsGetStableDistinctTones) {
  const std::vector<std::string> ids = {"hit",  "punch", "coin", "click", "shot",
                                        "grab", "music", "win",  "lose",  "rocket"};
  std::set<std::tuple<double, double, double, bool>> distinct;
  for (const auto& id : ids) {
    rt::Tone t = rt::toneFor(id), again = rt::toneFor(id);
    EXPECT_EQ(t.from, again.from);
    EXPECT_EQ(t.to, again.to);
    EXPECT_GT(t.from, 200);
    EXPECT_LT(t.seconds, 0.5);  // short
    distinct.insert({t.from, t.to, t.seconds, t.bright});
  }
  EXPECT_GE(distinct.size(), 8u);
}

TEST(ToneMixer, VolumeAndPanScaleTheToneLive) {
  rt::Tone tone{440, 440, 1.0, false};
  rt::ToneMixer full(kRate), half(kRate), left(kRate);
  full.start(1, tone, 1, 0);
  half.start(1, tone, 0.5, 0);
  left.start(1, tone, 1, -1);
  auto [fl, fr] = peaks(full, 800);
  auto [hl, hr] = peaks(half, 800);
  auto [ll, lr] = peaks(left, 800);
  EXPECT_GT(fl, 0.05f);
  EXPECT_NEAR(hl / fl, 0.5, 0.02);
  EXPECT_NEAR(fl, fr, 1e-6);
  EXPECT_GT(ll, fl);  // all of it on the left
  EXPECT_EQ(lr, 0.0f);

  full.setVolume(1, 0, 0);
  EXPECT_EQ(peaks(full, 400).first, 0.0f);
  full.setVolume(1, std::nan(""), 0);
  EXPECT_EQ(peaks(full, 400).first, 0.0f);
  full.setVolume(1, 7, 0);  // clamped to full
  EXPECT_LE(peaks(full, 400).first, fl);
}

TEST(ToneMixer, TonesEndByThemselvesOrWhenStopped) {
  rt::ToneMixer m(kRate);
  m.start(1, {440, 660, 0.1, true}, 1, 0);
  m.start(2, {880, 880, 0.4, false}, 1, 0);
  peaks(m, kRate / 10 + 1);  // the first has played out
  EXPECT_EQ(m.voices(), 1u);
  m.stop(2);
  peaks(m, kRate / 50);  // a short fade
  EXPECT_EQ(m.voices(), 0u);
  EXPECT_EQ(peaks(m, 100).first, 0.0f);
}

}  // namespace
