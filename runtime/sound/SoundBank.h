#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/sound/SoundBackend.h"
#include "runtime/sound/ToneMixer.h"

namespace rt {

// The rendered sounds of one output rate: a library sound is synthesised from its description the
// first time it starts and kept for the run. Short sounds (effects) render at once on the calling
// thread, in a few milliseconds; with `background`, long ones (music, over 2 s) render on the
// bank's worker thread, so starting a track never stalls a frame: the mixer starts it once it is
// ready, some tens of milliseconds later. A description that cannot be used (or a remark on one)
// is logged once, as a warning naming the sound, on the calling thread; such a sound plays its
// placeholder chirp.
class SoundBank {
 public:
  SoundBank(int rate, bool background);
  // Waits for a render in progress (at most a track's).
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  int rate() const { return rate_; }
  // The rendering of a started sound (never null); ready at once unless it is long and the bank
  // renders in the background.
  std::shared_ptr<const RenderedSound> sound(const SoundInstance& s);
  std::size_t size() const { return rendered_.size(); }

  static constexpr int kBackgroundFrames = 120;  // longer sounds render on the worker thread

 private:
  struct Job {
    SynthRequest request;
    std::shared_ptr<RenderedSound> sound;
  };
  void work();
  void logProblems();

  int rate_;
  bool background_;
  // By id, library length, loop flag and description: a changed entry is rendered anew.
  std::map<std::string, std::shared_ptr<RenderedSound>, std::less<>> rendered_;
  std::vector<std::shared_ptr<RenderedSound>> unlogged_;  // background renders not yet reported

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace rt
