/*
 * Implements SaveWriter around one shared State: a job queue, a mutex, two condition variables and
 * a worker thread. save replaces or queues a job under the mutex and wakes the worker. The worker
 * takes jobs from the front one at a time, writes each with the mutex released, runs its callbacks
 * and signals landed. settle waits on landed until neither the queue nor the current write holds
 * the file asked about. A forked child swaps in a fresh State.
 */
#include "runtime/storage/SaveWriter.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/storage/SharedObjectFile.h"

namespace rt::storage {

namespace fs = std::filesystem;

struct SaveWriter::State {
  struct Job {
    fs::path file;
    std::string text;
    // The callbacks of every save this job replaced, so each caller hears once when the newest
    // text lands.
    std::vector<Done> done;
    Sync sync = Sync::toDisk;
  };

  std::mutex mutex;
  std::condition_variable wake;    // a save was handed over
  std::condition_variable landed;  // a save was written (or failed)
  std::deque<Job> waiting;
  fs::path writing;  // the file being written, empty when none
  bool busy = false;
  bool workerStarted = false;
  WriteFile write;

  // An empty path asks about any save at all; otherwise only a waiting or in-flight save of that
  // exact path counts.
  bool holds(const fs::path& file) const {
    if (file.empty()) return busy || !waiting.empty();
    return (busy && writing == file) || std::any_of(waiting.begin(), waiting.end(),
                                                    [&](const Job& j) { return j.file == file; });
  }
};

namespace {
SaveWriter* g_writer = nullptr;
}

SaveWriter::SaveWriter() : state_(new State) {
  // The worker does not survive a fork: the parent keeps its saves, the child starts afresh.
  pthread_atfork([] { g_writer->state_->mutex.lock(); }, [] { g_writer->state_->mutex.unlock(); },
                 [] {
                   // The child's fresh State copies only the write hook; waiting jobs and the
                   // worker flag are not carried over, so the child's first save starts its own
                   // worker.
                   State* fresh = new State;
                   fresh->write = g_writer->state_->write;
                   g_writer->state_ = fresh;  // the old one (its mutex held) is left behind
                 });
}

SaveWriter& SaveWriter::instance() {
  static SaveWriter* writer = [] {
    g_writer = new SaveWriter;
    return g_writer;
  }();
  return *writer;
}

void SaveWriter::save(fs::path file, std::string text, Done done, bool first, Sync sync) {
  State* s = state_;
  {
    std::lock_guard lock(s->mutex);
    std::vector<Done> dones;
    // At most one job per file waits: a replaced job's callbacks move to the new job, whose text
    // and sync win.
    auto older = std::find_if(s->waiting.begin(), s->waiting.end(),
                              [&](const State::Job& j) { return j.file == file; });
    if (older != s->waiting.end()) {
      dones = std::move(older->done);
      s->waiting.erase(older);
    }
    dones.push_back(std::move(done));
    State::Job job{std::move(file), std::move(text), std::move(dones), sync};
    if (first) {
      s->waiting.push_front(std::move(job));
    } else {
      s->waiting.push_back(std::move(job));
    }
    if (!s->workerStarted) {
      s->workerStarted = true;
      // The thread captures this State pointer, so it keeps working on the State it started with.
      std::thread([s] { work(s); }).detach();
    }
  }
  s->wake.notify_one();
}

bool SaveWriter::settle(std::chrono::milliseconds limit, const fs::path& file) {
  State* s = state_;
  std::unique_lock lock(s->mutex);
  return s->landed.wait_for(lock, limit, [&] { return !s->holds(file); });
}

SaveWriter::WriteFile SaveWriter::setWriteFile(WriteFile write) {
  std::lock_guard lock(state_->mutex);
  std::swap(state_->write, write);
  return write;
}

void SaveWriter::work(State* s) {
  std::unique_lock lock(s->mutex);
  for (;;) {
    s->wake.wait(lock, [s] { return !s->waiting.empty(); });
    State::Job job = std::move(s->waiting.front());
    s->waiting.pop_front();
    s->busy = true;
    s->writing = job.file;
    WriteFile write = s->write;
    lock.unlock();
    // The write runs unlocked, so save and settle proceed meanwhile; busy and writing keep settle
    // from returning before this file lands.
    std::string error =
        write ? write(job.file, job.text, job.sync) : writeSaveFile(job.file, job.text, job.sync);
    for (Done& done : job.done) done(error);
    // The text and callbacks are released before relocking, so whatever the callbacks captured is
    // destroyed outside the mutex.
    job = {};
    lock.lock();
    s->busy = false;
    s->writing.clear();
    s->landed.notify_all();
  }
}

}  // namespace rt::storage
