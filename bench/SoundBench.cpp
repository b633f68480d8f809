#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "runtime/movie/Movie.h"
#include "runtime/sound/Synth.h"
#include "runtime/sound/ToneMixer.h"

namespace {

constexpr int kRate = 48000;  // the window asks its audio device for this
constexpr int kBlock = 1024;  // frames the device asks for at a time

std::shared_ptr<const rt::Movie> movie() {
  static auto loaded = rt::loadMovieDirectory(ZINDREL_MOVIE_DIR);
  return loaded;
}

std::shared_ptr<const rt::SampleBuffer> rendered(const std::string& id) {
  static std::map<std::string, std::shared_ptr<const rt::SampleBuffer>> kept;
  auto& b = kept[id];
  if (!b) {
    const rt::SoundAssetDesc* a = movie()->sound(id);
    b = rt::renderSound({a->id, a->synth, a->length, a->loop}, kRate).buffer;
  }
  return b;
}

// One second of a busy fight, effect by effect: what starts in each of the 60 frames. A level-7
// fight at its loudest: its music, the flames' roar, the enemy firing three bullets a shot, bash
// blows with the enemy's cries, debris knocked about, a grenade's explosion with its debris, hard
// landings, a grab and a shock.
std::vector<std::vector<std::string>> busyFightSecond() {
  std::vector<std::vector<std::string>> frames(60);
  for (int f = 0; f < 60; f += 30) frames[f].push_back("sfx_102");
  for (int f = 2; f < 60; f += 12)
    for (const char* shot : {"sfx_56", "sfx_56", "sfx_56"}) frames[f].push_back(shot);
  for (int f = 5; f < 60; f += 10) {
    frames[f].push_back(f % 20 == 5 ? "sfx_48" : f % 20 == 15 ? "sfx_50" : "sfx_52");
    frames[f + 1].push_back(f % 3 ? "sfx_42" : "sfx_44");
  }
  for (int f = 3; f < 60; f += 7) frames[f].push_back(f % 2 ? "sfx_122" : "sfx_126");
  for (const char* e : {"sfx_22", "sfx_34", "sfx_10", "sfx_124", "sfx_128"})
    frames[20].push_back(e);
  frames[40].push_back("sfx_12");
  frames[45].push_back("sfx_90");
  frames[50].push_back("sfx_142");
  return frames;
}

// The mixer's cost for one second of audio of a busy fight (the time per iteration is that cost;
// against the second of audio it makes, it is the share of one core the window's audio takes).
void BM_MixBusyFightSecond(benchmark::State& state) {
  auto second = busyFightSecond();
  for (const auto& frame : second)
    for (const auto& id : frame) rendered(id);
  rt::ToneMixer mixer(kRate);
  mixer.start(0, rendered("music_6"), 0.5, 0);
  std::vector<float> out(2 * kBlock);
  std::uint64_t serial = 1;
  long frame = 0, mixed = 0;
  double voices = 0;
  long blocks = 0;
  for (auto _ : state) {
    for (long done = 0; done < kRate; done += kBlock) {
      // Start what the game started in the frames this block covers.
      for (; frame * kRate / 60 < mixed + kBlock; ++frame)
        for (const auto& id : second[frame % 60]) mixer.start(serial++, rendered(id), 1, 0);
      mixer.mix(out.data(), kBlock);
      mixed += kBlock;
      voices += mixer.voices();
      ++blocks;
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["voices"] = voices / blocks;  // playing at once, on average
}
BENCHMARK(BM_MixBusyFightSecond)->Unit(benchmark::kMillisecond);

// A hundred effects at once, each restarted as it ends: the limiter at work all the time.
void BM_MixHundredEffectsSecond(benchmark::State& state) {
  const char* loud[] = {"sfx_32", "sfx_34", "sfx_36", "sfx_48", "sfx_54", "sfx_60", "sfx_122"};
  rt::ToneMixer mixer(kRate);
  std::vector<float> out(2 * kBlock);
  std::uint64_t serial = 1;
  for (auto _ : state) {
    for (long done = 0; done < kRate; done += kBlock) {
      while (mixer.voices() < 100) mixer.start(serial, rendered(loud[serial % 7]), 1, 0), ++serial;
      mixer.mix(out.data(), kBlock);
      benchmark::DoNotOptimize(out.data());
    }
  }
}
BENCHMARK(BM_MixHundredEffectsSecond)->Unit(benchmark::kMillisecond);

// Rendering, once per run per sound: the longest track (on the window's worker thread) and a
// loud effect (on the game's thread, the first time it plays).
void renderOne(benchmark::State& state, const char* id) {
  const rt::SoundAssetDesc* a = movie()->sound(id);
  for (auto _ : state) {
    auto r = rt::renderSound({a->id, a->synth, a->length, a->loop}, kRate);
    benchmark::DoNotOptimize(r.buffer->samples.data());
  }
}
void BM_RenderLongestTrack(benchmark::State& s) {
  renderOne(s, "music_8");
}
void BM_RenderExplosion(benchmark::State& s) {
  renderOne(s, "sfx_34");
}
BENCHMARK(BM_RenderLongestTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderExplosion)->Unit(benchmark::kMillisecond);

}  // namespace
