/*
 * Implements shared objects on top of a per-runtime StorageService, which holds the settings, one
 * SharedObject per file and a queue of save reports. getLocal maps a name and path to a file, then
 * reuses the instance for that file or loads it, moving an unusable file aside. save encodes the
 * data on the game's thread and hands it to the process-wide SaveWriter. The writer's callback
 * only queues a report in Landings; a poller added on the first save runs the reports on the
 * game's thread. There landed logs changes in outcome and, for pending flushes, dispatches the
 * status event.
 */
#include "runtime/storage/SharedObject.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "runtime/core/BoundedFile.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/TaskQueue.h"
#include "runtime/core/Trace.h"
#include "runtime/storage/SaveWriter.h"
#include "runtime/storage/SharedObjectFile.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// How long opening an object waits for a save of its file still being written in this process
// (another runtime's; in the game nothing is being written when an object opens).
constexpr std::chrono::milliseconds kOpenWait{2000};

// What became of the saves, from the writer's thread to the game's.
class Landings {
 public:
  // Called on the writer thread; the mutex guards reports_ against deliver running on the game's
  // thread.
  void add(const SharedObject* owner, std::function<void()> report) {
    std::lock_guard lock(mutex_);
    reports_.push_back({owner, std::move(report)});
  }
  // Runs the reports that arrived (those of `owner` only, when given), in order, on the game's
  // thread.
  void deliver(const SharedObject* owner = nullptr) {
    std::vector<Report> reports;
    {
      std::lock_guard lock(mutex_);
      // The partition moves this owner's reports, or all of them when owner is null, to the tail
      // in their order, so they can be cut off while the others stay queued in order.
      auto theirs = std::stable_partition(reports_.begin(), reports_.end(), [&](const Report& r) {
        return owner && r.owner != owner;
      });
      reports.assign(std::make_move_iterator(theirs), std::make_move_iterator(reports_.end()));
      reports_.erase(theirs, reports_.end());
    }
    // Reports run after the lock is released, so one that leads to another save does not wait on
    // this mutex when its own report arrives through add.
    for (auto& report : reports) runScript("save report", report.run);
  }

 private:
  struct Report {
    const SharedObject* owner;
    std::function<void()> run;
  };
  std::mutex mutex_;
  std::vector<Report> reports_;
};

struct StorageService {
  StorageSettings settings;
  std::map<fs::path, std::shared_ptr<SharedObject>> objects;
  // Shared so the poller and each save callback keep the queue alive on their own.
  std::shared_ptr<Landings> landings = std::make_shared<Landings>();
  bool pollerAdded = false;
};

StorageService& storageService() {
  return Runtime::current().service<StorageService>();
}

// A free name beside `file` for moving it aside: <file>.corrupt-<time>[-n].
fs::path asideName(const fs::path& file) {
  // Seconds since the epoch; a second aside of the same file within the same second gets -1, then
  // -2 and so on.
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  for (int n = 0;; ++n) {
    fs::path candidate = file;
    candidate += ".corrupt-" + std::to_string(stamp);
    if (n) candidate += '-' + std::to_string(n);
    std::error_code ec;
    // symlink_status checks the name itself, so a dangling link there also counts as taken.
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

}  // namespace

StorageSettings& storageSettings() {
  return storageService().settings;
}

fs::path dataDirectory() {
  const StorageSettings& s = storageService().settings;
  return s.dataDirectory.empty() ? defaultDataDirectory() : s.dataDirectory;
}

fs::path defaultDataDirectory() {
  // XDG_DATA_HOME counts only when it is an absolute path; otherwise HOME is used, and as a last
  // resort the current directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
    return fs::path(xdg) / "zindrel";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "zindrel";
  return fs::current_path() / ".zindrel-data";
}

std::shared_ptr<SharedObject> SharedObject::getLocal(std::string_view name, std::string_view path,
                                                     bool) {
  // Instances are keyed by the resulting file, so spellings of name and path that map to the same
  // file share one object.
  fs::path file = storage::fileFor(dataDirectory(), name, path);
  auto& objects = storageService().objects;
  auto found = objects.find(file);
  if (found != objects.end()) return found->second;
  auto so = std::make_shared<SharedObject>(std::string(name), file);
  so->load();
  objects.emplace(file, so);
  return so;
}

SharedObject::SharedObject(std::string name, fs::path file)
    : name_(std::move(name)), file_(std::move(file)) {}

void SharedObject::load() {
  // A save of this file still queued or being written in this process gets up to two seconds to
  // land, so the read sees it; on timeout the file is read as it stands.
  storage::SaveWriter::instance().settle(kOpenWait, file_);
  storage::DecodeResult result;
  rt::BoundedRead read = readBoundedFile(file_, storageService().settings.maxFileBytes);
  switch (read.status) {
    case BoundedRead::Status::missing:
      return;
    case BoundedRead::Status::failed:
      warnLog("shared object \"" + name_ + "\": cannot read " + file_.string() + " (" +
              read.problem + "); starting empty");
      // A read error leaves the file in place, unlike an unusable file below.
      return;
    case BoundedRead::Status::refused:
      // A file the bounded read refuses is treated like an undecodable one and moved aside.
      result.error = read.problem;
      break;
    case BoundedRead::Status::ok:
      result = storage::decodeFile(read.text);
      break;
  }
  if (result.data) {
    data_ = result.data;
    return;
  }
  std::string problem = "is unreadable (" + result.error + ")";
  moveAside(file_, "file " + file_.string() + " " + problem, "starting empty");
}

// Keeps a file (or whatever stands at the path) beside it, never deleting it, with one line.
void SharedObject::moveAside(const fs::path& path, const std::string& problem,
                             const std::string& then) {
  std::error_code ec;
  fs::path aside = asideName(path);
  // A rename failure goes into the same warning line rather than being thrown.
  fs::rename(path, aside, ec);
  std::string line = "shared object \"" + name_ + "\": " + problem;
  line +=
      ec ? " and could not be moved aside (" + ec.message() + ")" : "; moved to " + aside.string();
  if (!then.empty()) line += "; " + then;
  warnLog(line);
}

bool SharedObject::save(bool settlesPending, bool first, Sync sync) {
  std::string warning;
  // The text is encoded now, so later changes to the data do not affect this save.
  std::string text = storage::encodeFile(*data_, &warning);
  if (!warning.empty()) warnLog("shared object \"" + name_ + "\": " + warning);
  StorageService& service = storageService();
  const std::uintmax_t limit = service.settings.maxFileBytes;
  // An oversized save is refused before it is queued, so no callback or report follows from it.
  if (text.size() > limit) {
    warnLog("shared object \"" + name_ + "\" not saved: its file would be larger than " +
            std::to_string(limit) + " bytes (kept in memory)");
    return false;
  }
  if (!service.pollerAdded) {
    service.pollerAdded = true;
    Runtime::current().addPoller([landings = service.landings] { landings->deliver(); });
  }
  std::weak_ptr<SharedObject> weak = std::static_pointer_cast<SharedObject>(shared_from_this());
  storage::SaveWriter::instance().save(
      file_, std::move(text),
      [landings = service.landings, owner = this, weak, settlesPending](const std::string& error) {
        landings->add(owner, [weak, settlesPending, error] {
          if (auto so = weak.lock()) so->landed(error, settlesPending);
        });
      },
      first, sync);
  return true;
}

void SharedObject::landed(const std::string& error, bool settlesPending) {
  bool failed = !error.empty();
  // Told once when the saves start failing and once when they are written again.
  if (failed && !lastSaveFailed_) {
    warnLog("shared object \"" + name_ + "\" not saved: " + error +
            " (kept in memory; later saves are tried with no more lines until one is written)");
  } else if (!failed && lastSaveFailed_) {
    warnLog("shared object \"" + name_ + "\" saved again to " + file_.string());
  }
  lastSaveFailed_ = failed;
  if (settlesPending) dispatchStatus(!failed);
}

SharedObjectFlushStatus SharedObject::flush() {
  switch (storageService().settings.flushMode) {
    case FlushMode::immediate: {
      // The state is read before this save, whose outcome is not yet known; so a flush after a
      // failed write answers FAILED even if its own write later succeeds.
      bool failing = lastSaveFailed_;
      return save(false) && !failing ? SharedObjectFlushStatus::FLUSHED
                                     : SharedObjectFlushStatus::FAILED;
    }
    case FlushMode::pendingThenSuccess:
    case FlushMode::pendingThenFailure: {
      bool grant = storageService().settings.flushMode == FlushMode::pendingThenSuccess;
      auto self = std::static_pointer_cast<SharedObject>(shared_from_this());
      postBetweenTicks([self, grant] {
        // Under the failure mode, or when the save is refused as too large, the failed status is
        // dispatched right here; a queued save dispatches its status later from landed.
        if (!grant || !self->save(true)) self->dispatchStatus(false);
      });
      return SharedObjectFlushStatus::PENDING;
    }
  }
  return SharedObjectFlushStatus::FAILED;
}

SharedObjectFlushStatus SharedObject::flushAndWait(std::chrono::milliseconds limit) {
  if (storageService().settings.flushMode != FlushMode::immediate) return flush();
  bool failing = lastSaveFailed_;
  // first puts this save ahead of every waiting one, so only a write already in progress precedes
  // it.
  if (!save(false, true)) return SharedObjectFlushStatus::FAILED;
  if (storage::SaveWriter::instance().settle(limit, file_)) {
    // Only this object's reports are delivered, so landed updates lastSaveFailed_ with this save's
    // outcome; other objects' reports stay queued for the poller.
    storageService().landings->deliver(this);
    failing = lastSaveFailed_;
  }
  // On a timeout, failing still holds the state from before this save.
  return failing ? SharedObjectFlushStatus::FAILED : SharedObjectFlushStatus::FLUSHED;
}

void SharedObject::dispatchStatus(bool success) {
  auto info = Object::make();
  info->set("code", success ? "SharedObject.Flush.Success" : "SharedObject.Flush.Failed");
  info->set("level", success ? "status" : "error");
  NetStatusEvent event(NetStatusEvent::NET_STATUS, info);
  dispatchEvent(event);
}

void SharedObject::setFlushOnExit(bool on) {
  flushOnExit_ = on;
  if (!on || exitHookAdded_) return;
  exitHookAdded_ = true;
  std::weak_ptr<SharedObject> weak = std::static_pointer_cast<SharedObject>(shared_from_this());
  // The weak pointer keeps the hook from holding the object alive; turning flushOnExit_ off later
  // silences the hook without removing it.
  Runtime::current().onExit([weak] {
    // The program is ending: its last save need not wait for the disk.
    if (auto so = weak.lock(); so && so->flushOnExit_) so->save(false, false, Sync::bySystem);
  });
}

bool settleSaves(std::chrono::milliseconds limit) {
  bool settled = storage::SaveWriter::instance().settle(limit);
  // Reports are delivered even when the wait timed out; saves still in flight report later.
  storageService().landings->deliver();
  return settled;
}

}  // namespace rt
