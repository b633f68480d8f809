#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/sound/SoundBank.h"
#include "runtime/sound/SoundSystem.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kBankRate = 8000;

// "hit" (a thump of 20 frames), "song" (a looping bar, 240 frames: long enough for the worker
// thread), "broken" (a description with a typo), "plain" (no description) and "lost" (a long
// track without a tempo), each on a frame of the clip "Sfx".
const char* kBankMovie = R"({
  "main": "Main",
  "sounds": [
    {"id": "hit", "length": 20, "synth": {"kind": "thump", "pitch": 90}},
    {"id": "song", "length": 240, "loop": true,
     "synth": {"kind": "music", "bpm": 120, "voices": [{"notes": "A3 C4 E4 A4"}]}},
    {"id": "broken", "length": 20, "synth": {"kind": "thump", "pich": 90}},
    {"id": "plain", "length": 20},
    {"id": "lost", "length": 240, "synth": {"kind": "music", "voices": []}}],
  "symbols": [
    {"name": "Main", "frames": 1},
    {"name": "Sfx", "frames": 6, "sounds": [
      {"frame": 2, "id": "hit"}, {"frame": 3, "id": "song"}, {"frame": 4, "id": "broken"},
      {"frame": 5, "id": "plain"}, {"frame": 6, "id": "lost"}]}
  ]
})";

class Bank : public ::testing::Test {
 protected:
  Bank() : h(kBankMovie) {
    h.start();
    sfx = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("Sfx"));
    sfx->stop();
    h.root()->addChild(sfx);
  }
  // Sends the clip to a frame and hands back what the backend was told of the sound.
  const rt::SoundInstance& started(int frame) {
    sfx->gotoAndStop(1);
    sfx->gotoAndStop(frame);
    return h.sounds().records().back().sound;
  }
  zt::Harness h;
  std::shared_ptr<rt::MovieClip> sfx;
};

TEST_F(Bank, StartedSoundsCarryTheirDescriptionAndRenderOnce) {
  const rt::SoundInstance& hit = started(2);
  EXPECT_EQ(hit.length, 20);
  EXPECT_FALSE(hit.loop);
  EXPECT_NE(hit.synth.find("\"thump\""), std::string::npos);

  rt::SoundBank bank(kBankRate, false);
  auto sound = bank.sound(hit);
  ASSERT_TRUE(sound->ready());
  EXPECT_GT(sound->buffer()->samples.size(), 0u);
  EXPECT_LE(sound->buffer()->samples.size(), std::size_t(20 * kBankRate / 60));
  EXPECT_EQ(bank.sound(started(2)), sound);  // kept, not rendered again
  EXPECT_EQ(bank.size(), 1u);

  // Without a background worker even a track is ready at once.
  const rt::SoundInstance& song = started(3);
  EXPECT_TRUE(song.loop);
  auto track = bank.sound(song);
  ASSERT_TRUE(track->ready());
  EXPECT_EQ(track->buffer()->samples.size(), std::size_t(4 * kBankRate));
  EXPECT_TRUE(track->buffer()->loop);
  EXPECT_TRUE(h.log().captured().empty());
}

TEST_F(Bank, AnUnusableDescriptionIsLoggedOnceAndPlaysTheChirp) {
  rt::SoundBank bank(kBankRate, false);
  auto broken = bank.sound(started(4));
  bank.sound(started(4));
  auto warnings = h.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("sound \"broken\": unknown key \"pich\""), std::string::npos);
  auto plain = bank.sound(started(5));  // no description: the chirp, and nothing to say
  EXPECT_EQ(h.log().lines(rt::LogLevel::warning).size(), 1u);
  EXPECT_GT(broken->buffer()->samples.size(), 0u);
  EXPECT_GT(plain->buffer()->samples.size(), 0u);
}

// The window's bank renders tracks on its worker: the mixer holds a track silent until it is
// ready, then plays it from its start; a track stopped before it was ready is dropped. A track
// the worker could not make is logged by the game's thread, at its next request.
TEST_F(Bank, TracksRenderInTheBackgroundAndStartWhenReady) {
  rt::SoundBank bank(kBankRate, true);
  rt::ToneMixer mixer(kBankRate);
  auto track = bank.sound(started(3));
  auto effect = bank.sound(started(2));
  EXPECT_TRUE(effect->ready());  // short: rendered at once
  mixer.start(1, track, 1, 0);
  mixer.start(2, bank.sound(started(3)), 1, 0);
  mixer.stop(2);
  // Queued last: no request of the bank may come between it and the check that its problem
  // waits for the next request, or the worker may have finished it already.
  auto lost = bank.sound(started(6));
  std::vector<float> out(2 * 64);
  for (int i = 0; i < 500 && !(track->ready() && lost->ready()); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(track->ready() && lost->ready());
  mixer.mix(out.data(), 64);
  EXPECT_EQ(mixer.voices(), 1u);  // the stopped one is gone, the track plays
  EXPECT_EQ(track->buffer()->samples.size(), std::size_t(4 * kBankRate));

  EXPECT_TRUE(h.log().lines(rt::LogLevel::warning).empty());
  bank.sound(started(2));
  auto warnings = h.log().lines(rt::LogLevel::warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("sound \"lost\": \"bpm\" is missing"), std::string::npos);
}

TEST(BankMovie, ASynthDescriptionMustBeAnObject) {
  try {
    rt::loadMovieJson(R"({"main": "M", "sounds": [{"id": "a", "synth": "thump"}],
                          "symbols": [{"name": "M"}]})");
    FAIL();
  } catch (const rt::MovieError& e) {
    EXPECT_NE(std::string(e.what()).find("library sound \"a\": \"synth\" must be an object"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
