#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/movie/Symbol.h"

namespace rt {

// One started sound as the backends see it.
struct SoundInstance {
  std::uint64_t serial = 0;
  std::string id;
  std::string clip;  // the clip that started it, for tests and logs
  FrameSoundDesc::Sync sync = FrameSoundDesc::Sync::event;
  long startTick = 0;
  double volume = 1;  // effective: global volume x the clip's sound transform
  double pan = 0;
  // From the library entry: length in nominal frames, looping, and the "synth" description
  // (JSON text, empty when none) that the window's backend renders.
  int length = 0;
  bool loop = false;
  std::string synth;
};

// Where started sounds go: the window's audio, a recorder for tests, or nowhere.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  virtual void started(const SoundInstance&) {}
  virtual void volumeChanged(const SoundInstance&) {}
  // `tick` is when it stopped; `ended` when it played to its end rather than being stopped.
  virtual void stopped(const SoundInstance&, long tick, bool ended) {}
};

// The headless backend: plays nothing.
class SilentSoundBackend : public SoundBackend {};

// Keeps the sounds started, with their volume as mixed and when they stopped: the last `limit`
// of them (the oldest leave first), so a long run holds a bounded history.
class RecordingSoundBackend : public SoundBackend {
 public:
  struct Record {
    SoundInstance sound;
    double startVolume = 1;
    std::vector<double> volumes;  // every change after the start, in order
    long stopTick = -1;           // -1 while playing
    bool ended = false;
  };

  explicit RecordingSoundBackend(std::size_t limit = 1000) : limit_(limit > 0 ? limit : 1) {}

  void started(const SoundInstance& s) override {
    if (records_.size() >= limit_) records_.pop_front();
    records_.push_back({s, s.volume, {}, -1, false});
  }
  void volumeChanged(const SoundInstance& s) override {
    if (auto* r = find(s.serial)) {
      r->sound.volume = s.volume;
      r->sound.pan = s.pan;
      r->volumes.push_back(s.volume);
    }
  }
  void stopped(const SoundInstance& s, long tick, bool ended) override {
    if (auto* r = find(s.serial)) {
      r->stopTick = tick;
      r->ended = ended;
    }
  }

  // The kept records, in start order.
  const std::deque<Record>& records() const { return records_; }
  // Ids of the kept sounds playing now, in start order.
  std::vector<std::string> playing() const {
    std::vector<std::string> ids;
    for (const auto& r : records_)
      if (r.stopTick < 0) ids.push_back(r.sound.id);
    return ids;
  }
  void clear() { records_.clear(); }

 private:
  // The latest first: a change is most often about a recent sound.
  Record* find(std::uint64_t serial) {
    for (auto r = records_.rbegin(); r != records_.rend(); ++r)
      if (r->sound.serial == serial) return &*r;
    return nullptr;
  }
  std::size_t limit_;
  std::deque<Record> records_;
};

}  // namespace rt
