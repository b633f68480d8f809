#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "runtime/sound/Synth.h"
#include "runtime/time/Clock.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kSynthRate = 22050;  // enough to hear the faults; half the work of the window's rate

rt::SynthResult render(const rt::SoundAssetDesc& a, int rate = kSynthRate) {
  return rt::renderSound({a.id, a.synth, a.length, a.loop}, rate);
}

// The ids of the game's library: the logo jingle, music_1..13, and sfx_n for every even n the
// effect clip has.
std::vector<const rt::SoundAssetDesc*> library(const rt::Movie& movie) {
  std::vector<const rt::SoundAssetDesc*> all;
  auto add = [&](const std::string& id) {
    if (const auto* a = movie.sound(id)) all.push_back(a);
  };
  add("logo_jingle");
  for (int track = 1; track <= 13; ++track) add("music_" + std::to_string(track));
  for (int effect = 2; effect <= 266; effect += 2) add("sfx_" + std::to_string(effect));
  return all;
}

std::string kindOf(const rt::SoundAssetDesc& a) {
  return nlohmann::json::parse(a.synth).value("kind", "");
}

// Every sound of the game is made from its description without a problem: not silent, within
// range, no longer than the library says (a looping track exactly as long, so its loop point is
// where the library puts it), the same bytes on every rendering, and each track its own music.
TEST(Synth, EveryLibrarySoundRendersCleanlyAndTheSameEveryTime) {
  auto movie = zt::realMovie();
  auto sounds = library(*movie);
  ASSERT_EQ(sounds.size(), 1u + 13 + 115);
  std::set<std::vector<float>> music;
  for (const auto* a : sounds) {
    SCOPED_TRACE(a->id);
    ASSERT_FALSE(a->synth.empty());
    rt::SynthResult r = render(*a);
    EXPECT_EQ(r.problem, "");
    const std::vector<float>& s = r.buffer->samples;
    double peak = 0, energy = 0;
    for (float x : s) {
      ASSERT_TRUE(std::isfinite(x));
      peak = std::max(peak, double(std::abs(x)));
      energy += double(x) * x;
    }
    EXPECT_LE(peak, 1.0);
    EXPECT_GT(peak, 0.1);
    EXPECT_GT(std::sqrt(energy / s.size()), 0.01);  // more than a click at its start
    auto libraryLength = std::lround(a->length / rt::Clock::kFramesPerSecond * kSynthRate);
    if (a->loop) {
      EXPECT_EQ(long(r.buffer->frames()), libraryLength);
    } else {
      EXPECT_LE(long(r.buffer->frames()), libraryLength);
    }
    EXPECT_EQ(r.buffer->loop, a->loop);
    if (kindOf(*a) == "music") {
      EXPECT_TRUE(music.insert(s).second) << "sounds like another track";
    }
    EXPECT_EQ(render(*a).buffer->samples, s);
  }
  EXPECT_EQ(music.size(), 14u);
}

// The sides of a rendering: left and right (the same for a mono one).
struct Sides {
  std::vector<double> left, right;
  explicit Sides(const rt::SampleBuffer& b) {
    for (std::size_t i = 0; i < b.frames(); ++i) {
      left.push_back(b.samples[i * b.channels]);
      right.push_back(b.samples[i * b.channels + b.channels - 1]);
    }
  }
  static double mean(const std::vector<double>& s) {
    double sum = 0;
    for (double x : s) sum += x;
    return sum / s.size();
  }
  static double rms(const std::vector<double>& s) {
    double sum = 0;
    for (double x : s) sum += x * x;
    return std::sqrt(sum / s.size());
  }
};

// Every track, looping or not, is free of any offset (the kick's and the notes' envelopes left one
// of up to -0.05), and its voices sit apart: the two sides differ.
TEST(Synth, TracksHaveNoOffsetAndAStereoField) {
  auto movie = zt::realMovie();
  int tracks = 0;
  for (const auto* a : library(*movie)) {
    if (kindOf(*a) != "music") continue;
    SCOPED_TRACE(a->id);
    ++tracks;
    auto buffer = render(*a).buffer;
    ASSERT_EQ(buffer->channels, 2);
    Sides s(*buffer);
    EXPECT_LT(std::abs(Sides::mean(s.left)), 5e-5);
    EXPECT_LT(std::abs(Sides::mean(s.right)), 5e-5);
    std::vector<double> side;
    for (std::size_t i = 0; i < s.left.size(); ++i) side.push_back(s.left[i] - s.right[i]);
    EXPECT_GT(Sides::rms(side), 0.05 * Sides::rms(s.left));
  }
  EXPECT_EQ(tracks, 14);
}

// "pan" places a music voice, an effect or a layer of one: equal power, a centred sound as loud on
// each side as it is in mono, which is how a sound all at the centre still renders.
TEST(Synth, PanPlacesVoicesEffectsAndLayers) {
  auto music = [](const std::string& pan) {
    return R"({"kind": "music", "bpm": 120, "voices": [{)" + pan + R"("notes": "A3 C4 E4 A4"}]})";
  };
  struct Case {
    const char* name;
    std::string synth;
    int channels;
    double rightOverLeft;  // rms of the right side over the left's; infinite: left silent
  };
  const std::vector<Case> cases = {
      {"a voice at the centre", music(""), 1, 1},
      {"a voice on the left", music(R"("pan": -1, )"), 2, 0},
      {"a voice half right", music(R"("pan": 0.5, )"), 2, std::sqrt(3.0)},
      {"an effect at the centre", R"({"kind": "thump", "pan": 0})", 1, 1},
      {"an effect on the right", R"({"kind": "thump", "pan": 1})", 2, INFINITY},
      {"an effect a little left", R"({"kind": "click", "pan": -0.2})", 2, std::sqrt(0.8 / 1.2)},
      {"layers on either side",
       R"({"kind": "layers", "layers": [{"kind": "beep", "pan": -1},
                                        {"kind": "beep", "pan": 1, "gain": 0.5}]})",
       2, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rt::SynthResult r = rt::renderSound({"sfx_9", c.synth, 120, false}, kSynthRate);
    ASSERT_EQ(r.problem, "");
    EXPECT_EQ(r.buffer->channels, c.channels);
    Sides s(*r.buffer);
    double left = Sides::rms(s.left), right = Sides::rms(s.right);
    if (std::isinf(c.rightOverLeft)) {
      EXPECT_EQ(left, 0);
    } else {
      EXPECT_NEAR(right / left, c.rightOverLeft, 1e-3);
    }
  }
  // Placed, a voice keeps its sound: the left side of a voice at the far left is the centred one.
  auto mono = rt::renderSound({"m", music(""), 120, false}, kSynthRate).buffer;
  auto left = rt::renderSound({"m", music(R"("pan": -1, )"), 120, false}, kSynthRate).buffer;
  Sides placed(*left);
  ASSERT_EQ(placed.left.size(), mono->frames());
  for (std::size_t i = 0; i < placed.left.size(); i += 97)
    EXPECT_NEAR(placed.left[i], mono->samples[i], 1e-5);
}

// The fight's events sound like what they are, and a random pick of a group sounds related but
// not identical: the same kind, different samples.
TEST(Synth, EffectsSoundByKindAndGroupsVaryWithinTheirKind) {
  auto movie = zt::realMovie();
  struct Group {
    const char* event;
    std::vector<int> effects;
    const char* kind;
  };
  const std::vector<Group> groups = {
      {"hard landing", {10, 12}, "thump"},
      {"shaking free, wall jump, grenade throw", {22, 24, 26, 28}, "whoosh"},
      {"explosion", {32, 34, 36}, "explosion"},
      {"cry when hit", {42, 44, 46}, "voice"},
      {"bash blow", {48, 50, 52}, "thump"},
      {"gunshot by level", {54, 56, 60, 64}, "crack"},
      {"debris kicked", {122, 124, 126, 128}, "thump"},
      {"laugh after a block", {214, 216, 218}, "layers"},
      {"button click", {114}, "click"},
      {"achievement", {118}, "chime"},
      {"electric shock", {142}, "buzz"},
      {"flames", {102}, "fire"},
      {"rocket warning", {132}, "beep"},
  };
  for (const auto& g : groups) {
    SCOPED_TRACE(g.event);
    std::set<std::vector<float>> variants;
    for (int effect : g.effects) {
      const rt::SoundAssetDesc* a = movie->sound("sfx_" + std::to_string(effect));
      ASSERT_NE(a, nullptr) << effect;
      EXPECT_EQ(kindOf(*a), g.kind) << effect;
      variants.insert(render(*a).buffer->samples);
    }
    EXPECT_EQ(variants.size(), g.effects.size());
  }
}

// A description the synthesiser cannot use plays the id's placeholder chirp and says why, naming
// the sound; a hostile length is cut, so memory stays bounded.
TEST(Synth, BadDescriptionsPlayThePlaceholderAndSayWhy) {
  struct Case {
    const char* synth;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {R"({"kind": "chainsaw"})", "unknown kind \"chainsaw\""},
      {R"({"kind": "thump", "pich": 90})", "unknown key \"pich\""},
      {R"({"kind": "thump", "pitch": -5})", "\"pitch\" must be a number"},
      {R"({"kind": "thump", "pitch": "high"})", "\"pitch\" must be a number"},
      {R"({"kind": "thump", "seconds": 1e300})", "\"seconds\" must be a number"},
      {R"({"kind": "chime", "notes": ["H4"]})", "\"H4\" is not a note"},
      {R"({"kind": "chime", "notes": []})", "\"notes\" must be a list of 1 to 32"},
      {R"({"kind": "voice", "vowel": "y"})", "\"vowel\" must be a, e, i, o or u"},
      {R"({"kind": "layers", "layers": [{"kind": "layers", "layers": [{"kind": "layers",
           "layers": [{"kind": "layers", "layers": [{"kind": "click"}]}]}]}]})",
       "nest too deep"},
      {R"({"kind": "music", "voices": []})", "\"bpm\" is missing"},
      {R"({"kind": "music", "bpm": 0})", "\"bpm\" must be a number from 20 to 400"},
      {R"({"kind": "music", "bpm": 120, "voices": [{"notes": "A4 - . - C5"}]})",
       "\"-\" at step 4 holds no note"},
      {R"({"kind": "music", "bpm": 120, "voices": [{"notes": "A4+C5+E5+G5+B5+D6+F6"}]})",
       "at most 6 notes"},
      {R"({"kind": "music", "bpm": 120, "voices": [{"notes": "A4 . ."}],
           "drums": {"kick": "x..."}})",
       "voice 1 has 3 steps, which do not divide the 4 steps"},
      {R"({"kind": "music", "bpm": 120, "drums": {"kick": "x.X."}})", "only x, o and ."},
      {R"({"kind": "music", "bpm": 120, "voices": [{"notes": ". . . ."}]})", "plays no note"},
      {R"({"kind": "thump")", "unreadable description"},
      {R"({"kind": "thump", "pan": 2})", "\"pan\" must be a number from -1 to 1"},
      {R"({"kind": "layers", "layers": [{"kind": "click", "pan": "left"}]})",
       "\"pan\" must be a number from -1 to 1"},
      {R"({"kind": "music", "bpm": 120, "voices": [{"notes": "A4", "pan": -1.5}]})",
       "\"pan\" must be a number from -1 to 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.synth);
    rt::SynthResult r = rt::renderSound({"sfx_9", c.synth, 30, true}, kSynthRate);
    EXPECT_NE(r.problem.find("sound \"sfx_9\""), std::string::npos) << r.problem;
    EXPECT_NE(r.problem.find(c.problem), std::string::npos) << r.problem;
    EXPECT_NE(r.problem.find("playing a placeholder"), std::string::npos) << r.problem;
    EXPECT_FALSE(r.buffer->loop);  // a chirp is not looped
    EXPECT_EQ(r.buffer->samples,
              rt::renderSound({"sfx_9", "", 30, false}, kSynthRate).buffer->samples);
  }

  rt::SynthResult huge = rt::renderSound(
      {"music_x", R"({"kind": "music", "bpm": 120, "drums": {"kick": "x..."}})", 2000000000, true},
      kSynthRate);
  EXPECT_NE(huge.problem.find("cut"), std::string::npos);
  EXPECT_EQ(huge.buffer->samples.size(), std::size_t(rt::kMaxSynthSeconds * kSynthRate));
}

// A track whose pattern does not fill its loop a whole number of times still plays, with a remark
// (its loop point would fall mid-bar); a track that does not loop plays its pattern once.
TEST(Synth, LoopsAreWholePatternsAndOneShotsPlayOnce) {
  const char* bar = R"({"kind": "music", "bpm": 120, "voices": [{"notes": "A4 - C5 E5"}]})";
  // A bar of four steps at 120 beats a minute lasts half a second: 30 frames.
  rt::SynthResult whole = rt::renderSound({"music_x", bar, 90, true}, kSynthRate);
  EXPECT_EQ(whole.problem, "");
  EXPECT_EQ(whole.buffer->samples.size(), std::size_t(1.5 * kSynthRate));
  rt::SynthResult part = rt::renderSound({"music_x", bar, 100, true}, kSynthRate);
  EXPECT_NE(part.problem.find("does not fill its loop"), std::string::npos) << part.problem;
  EXPECT_GT(part.buffer->samples.size(), 0u);
  rt::SynthResult once = rt::renderSound({"music_x", bar, 600, false}, kSynthRate);
  EXPECT_EQ(once.problem, "");
  // One bar, its release and the settling of the offset blocker (a few of its 16 ms).
  EXPECT_LT(once.buffer->samples.size(), std::size_t(0.65 * kSynthRate));
  EXPECT_GT(once.buffer->samples.size(), std::size_t(0.5 * kSynthRate));
}

// Sounds without a description keep the placeholder: a short chirp, stable per id, mostly
// different between ids.
TEST(Synth, PlaceholderChirpsAreStableAndDistinct) {
  const std::vector<std::string> ids = {"hit",  "punch", "coin", "click", "shot",
                                        "grab", "music", "win",  "lose",  "rocket"};
  std::set<std::vector<float>> distinct;
  for (const auto& id : ids) {
    rt::Tone t = rt::toneFor(id);
    EXPECT_GT(t.from, 200);
    EXPECT_LT(t.seconds, 0.5);
    auto chirp = rt::renderSound({id, "", 60, false}, kSynthRate).buffer->samples;
    EXPECT_EQ(chirp, rt::renderSound({id, "", 60, false}, kSynthRate).buffer->samples);
    distinct.insert(chirp);
  }
  EXPECT_GE(distinct.size(), 8u);
}

}  // namespace
