/*
 * Tests how sounds placed on timeline frames are started, stopped and mixed. A harness loads a
 * JSON movie whose library lists sounds with lengths in ticks, and whose symbols attach those
 * sounds to frames with a sync mode. A recording backend captures each started instance: its start
 * and stop tick, whether it ran out, and its volumes over time. "event" starts on every entry to
 * its frame. "start" skips a frame entry while the same clip's instance still plays. An id missing
 * from the library starts nothing and logs nothing. Volume is the global mixer transform times the
 * clip's transform, re-applied as either changes.
 */
#include <gtest/gtest.h>

#include "runtime/sound/SoundSystem.h"
#include "tests/support/Harness.h"

namespace {

using Ids = std::vector<std::string>;

// Sfx: "boom" (event) on frame 2, "tick" (start) on frame 3, and on frame 4 a sound the library
// does not have. Music: a looping "song" on frame 2.
const char* kSoundMovie = R"({
  "main": "Main",
  "sounds": [{"id": "boom", "length": 3}, {"id": "tick", "length": 10},
             {"id": "song", "loop": true}],
  "symbols": [
    {"name": "Main", "frames": 1},
    {"name": "Sfx", "frames": 4, "sounds": [
      {"frame": 2, "id": "boom", "sync": "event"},
      {"frame": 3, "id": "tick", "sync": "start"},
      {"frame": 4, "id": "unknown"}]},
    {"name": "Music", "frames": 2, "sounds": [{"frame": 2, "id": "song", "sync": "stream"}]}
  ]
})";

// h is declared before rec, so the harness exists when rec is taken from its sound system in the
// initializer list. Reordering the members would read from an unconstructed harness.
class Sound : public ::testing::Test {
 protected:
  Sound() : h(kSoundMovie), rec(&h.sounds()) { root = h.start(); }
  // Stops the new clip so it only moves on the tests' gotos, and adds it under root so it is on
  // the display list.
  std::shared_ptr<rt::MovieClip> clip(const char* symbol) {
    auto c = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol(symbol));
    c->stop();
    root->addChild(c);
    return c;
  }
  zt::Harness h;
  rt::RecordingSoundBackend* rec;
  std::shared_ptr<rt::MovieClip> root;
};

TEST_F(Sound, SyncModesDecideWhetherAFrameStartsAnotherInstance) {
  struct Case {
    const char* name;
    std::function<void(rt::MovieClip& a, rt::MovieClip& b)> act;
    Ids started;
  };
  std::vector<Case> cases = {
      {"event starts on every entry",
       [](auto& a, auto&) {
         a.gotoAndStop(2);
         a.gotoAndStop(1);
         a.gotoAndStop(2);
       },
       {"boom", "boom"}},
      {"a goto to the shown frame starts nothing",
       [](auto& a, auto&) {
         // gotoAndPlay to the frame already shown does not count as entering it, so boom starts
         // only once.
         a.gotoAndStop(2);
         a.gotoAndPlay(2);
       },
       {"boom"}},
      {"start does not start while the clip's one plays",
       [](auto& a, auto&) {
         // tick lasts 10 ticks and no step runs in between, so the second entry finds it still
         // playing.
         a.gotoAndStop(3);
         a.gotoAndStop(1);
         a.gotoAndStop(3);
       },
       {"tick"}},
      {"start is per clip",
       [](auto& a, auto& b) {
         a.gotoAndStop(3);
         b.gotoAndStop(3);
       },
       {"tick", "tick"}},
      {"no library entry: nothing", [](auto& a, auto&) { a.gotoAndStop(4); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty record and two fresh clips.
    rec->clear();
    auto a = clip("Sfx");
    auto b = clip("Sfx");
    c.act(*a, *b);
    Ids started;
    for (const auto& r : rec->records()) started.push_back(r.sound.id);
    EXPECT_EQ(started, c.started);
    // Stopping every sound keeps a still-playing tick from one case from suppressing the start
    // check in the next.
    h.runtime().service<rt::SoundSystem>().stopAll(0);
  }
  // Every case, including the one with an unknown id, must run without any log output.
  EXPECT_TRUE(h.log().captured().empty());
}

TEST_F(Sound, PlayingTimelinesStartTheirSoundsAndSoundsEndAfterTheirLength) {
  auto a = clip("Sfx");
  a->play();
  h.step();  // tick 1: frame 2, boom
  h.step();  // tick 2: frame 3, tick
  ASSERT_EQ(rec->records().size(), 2u);
  EXPECT_EQ(rec->records()[0].sound.startTick, 1);
  EXPECT_EQ(rec->records()[0].sound.clip, "clip Sfx");
  EXPECT_EQ(rec->records()[1].sound.startTick, 2);
  // boom started at tick 1 with length 3, so it ends at tick 1 + 3 = 4.
  h.step(2);  // tick 4: boom (3 frames) has ended
  EXPECT_EQ(rec->records()[0].stopTick, 4);
  EXPECT_TRUE(rec->records()[0].ended);
  // tick started at tick 2 with length 10, so it plays until tick 12.
  EXPECT_EQ(rec->playing(), Ids{"tick"});

  // The wrap enters frame 2 again: another boom; tick is still playing, so no second one.
  a->gotoAndPlay(3);
  h.step(3);  // frames 4, 1, 2
  EXPECT_EQ(rec->playing(), (Ids{"tick", "boom"}));
}

TEST_F(Sound, VolumeIsGlobalTimesTheClipsTransformAppliedLive) {
  auto music = clip("Music");
  rt::SoundMixer::setSoundTransform({0.5, 0});
  music->setSoundTransform({0.5, -1});
  music->gotoAndStop(2);
  ASSERT_EQ(rec->records().size(), 1u);
  // Global 0.5 times the clip's 0.5 gives 0.25. The pan comes from the clip alone.
  EXPECT_EQ(rec->records()[0].startVolume, 0.25);
  EXPECT_EQ(rec->records()[0].sound.pan, -1);

  music->setSoundTransform({0, 0});
  h.step();
  rt::SoundMixer::setSoundTransform({1, 0});
  music->setSoundTransform({1, 0});
  h.step();
  // The sound outlives its clip and keeps the clip's last transform.
  music->setSoundTransform({0.8, 0});
  root->removeChild(music);
  music.reset();
  rt::SoundMixer::setSoundTransform({0.5, 0});
  h.step(3);
  // The list holds only changes: mixer 0.5 × clip 0 = 0, then 1 × 1 = 1, then the removed clip's
  // last 0.8 × mixer 0.5 = 0.4. The three steps at 0.4 add a single entry.
  EXPECT_EQ(rec->records()[0].volumes, (std::vector<double>{0, 1, 0.4}));
  EXPECT_EQ(rec->playing(), Ids{"song"});  // a looping sound plays on

  rt::SoundMixer::stopAll();
  // song started at tick 0, before any step, and five steps followed. It was stopped rather than
  // running out, so ended is false.
  EXPECT_EQ(rec->records()[0].stopTick, 5);
  EXPECT_FALSE(rec->records()[0].ended);
  EXPECT_TRUE(rec->playing().empty());
  // Stopping all sounds leaves the global transform as it was.
  EXPECT_EQ(rt::SoundMixer::soundTransform().volume, 0.5);
}

// A long run keeps the last sounds only; a change to a sound no longer kept is dropped.
TEST(RecordingSoundBackend, KeepsTheLastSoundsStarted) {
  // Keeps at most 2 records.
  rt::RecordingSoundBackend rec(2);
  rt::SoundInstance sounds[3];
  for (int i = 0; i < 3; ++i) {
    sounds[i].serial = i + 1;
    sounds[i].id = std::string(1, static_cast<char>('a' + i));
    rec.started(sounds[i]);
  }
  // a has been evicted, so its stop is ignored. c's stop applies, leaving only b playing.
  rec.stopped(sounds[0], 5, true);
  rec.stopped(sounds[2], 6, false);
  EXPECT_EQ(rec.records().size(), 2u);
  EXPECT_EQ(rec.records().front().sound.id, "b");
  EXPECT_EQ(rec.playing(), Ids{"b"});
}

}  // namespace
