/*
 * Renders each library sound once and caches it for the run, keyed by its description. Short
 * sounds, and all sounds when there is no worker, render on the caller's thread and report their
 * problem at once. With `background`, sounds longer than kBackgroundFrames go onto a queue for the
 * worker thread, which renders them and calls finish on the shared RenderedSound. Those pending
 * sounds wait in unlogged_, so their problems are logged on the calling thread by a later sound()
 * call. The destructor stops the worker under the mutex and joins it.
 */
#include "runtime/sound/SoundBank.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"

namespace rt {

namespace {

void report(const std::string& problem) {
  if (!problem.empty() && Runtime::exists()) warnLog(problem);
}

}  // namespace

SoundBank::SoundBank(int rate, bool background) : rate_(rate), background_(background) {
  if (background_) worker_ = std::thread([this] { work(); });
}

SoundBank::~SoundBank() {
  // A bank built without `background` has no worker, so there is nothing to stop.
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so the worker cannot check its wait condition, miss the flag and then
    // sleep for ever.
    quit_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void SoundBank::work() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || !queue_.empty(); });
      // quit_ is checked before the queue, so on destruction any jobs still queued are left
      // unrendered and only the render in progress is waited for.
      if (quit_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    // Rendering runs outside the lock, so sound() can queue more jobs while a long track renders.
    SynthResult made = renderSound(job.request, rate_);
    job.sound->finish(std::move(made.buffer), std::move(made.problem));
  }
}

void SoundBank::logProblems() {
  // A finished render is reported and removed; an unfinished one stays for the next call.
  std::erase_if(unlogged_, [](const std::shared_ptr<RenderedSound>& s) {
    if (!s->ready()) return false;
    report(s->problem());
    return true;
  });
}

std::shared_ptr<const RenderedSound> SoundBank::sound(const SoundInstance& s) {
  logProblems();
  // For example, id "theme", length 240, looping gives "theme\n240 loop\n" followed by the
  // description, so a change to any part renders anew.
  std::string key = s.id + '\n' + std::to_string(s.length) + (s.loop ? " loop\n" : "\n") + s.synth;
  auto it = rendered_.find(key);
  if (it != rendered_.end()) return it->second;
  auto sound = std::make_shared<RenderedSound>();
  SynthRequest request{s.id, s.synth, s.length, s.loop};
  // With kBackgroundFrames at 120, a length of 121 goes to the worker and a length of 120 renders
  // here.
  if (background_ && s.length > kBackgroundFrames) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back({std::move(request), sound});
    }
    wake_.notify_one();
    unlogged_.push_back(sound);
  } else {
    SynthResult made = renderSound(request, rate_);
    report(made.problem);
    sound->finish(std::move(made.buffer), std::move(made.problem));
  }
  // A queued sound is stored before it is ready, so a second start of it shares the pending
  // rendering instead of queueing it again.
  rendered_.emplace(std::move(key), sound);
  return sound;
}

}  // namespace rt
