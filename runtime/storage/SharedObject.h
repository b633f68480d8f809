#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/AtomicFile.h"
#include "runtime/es/Value.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/storage/NetStatusEvent.h"
#include "runtime/storage/StorageSettings.h"

namespace rt {

// What flush() answers. FAILED is ours: the original raised an error when it could not write;
// here the failure is logged, the data stays in memory and is written by a later flush.
// FLUSHED means the data was taken as it stands and handed to the writer (SaveWriter), which
// writes it off the game's thread; a write that fails there is known between ticks, and the
// object's flushes answer FAILED until one of its saves is written again. The log tells it once
// when the object's saves start failing (with the reason) and once when one is written again.
enum class SharedObjectFlushStatus { FLUSHED, PENDING, FAILED };

// A local shared object: a keyed data area kept in one file under the data directory.
class SharedObject : public EventDispatcher {
 public:
  // The one instance for (name, path) in this runtime; "" and "/" are the same path. The first
  // call reads the file; a file that cannot be used (unreadable, larger than the limit, nested too
  // deeply, no regular file at all: a folder, device, FIFO, a link to nothing) is moved aside
  // with one warning and the data starts empty.
  // `secure` has no effect here.
  static std::shared_ptr<SharedObject> getLocal(std::string_view name, std::string_view path = "/",
                                                bool secure = false);

  // The data; the same object for the instance's life. Changes reach disk at the next flush.
  const std::shared_ptr<Object>& data() const { return data_; }

  // Takes the data now and hands it to the writer (or answers PENDING under a pending flush
  // mode, see StorageSettings). Data that would make a file past the size limit is not saved.
  SharedObjectFlushStatus flush();
  // As flush(), then waits up to `limit` for this save (handed over ahead of any other waiting)
  // to be written, and answers FAILED at once when it could not be. A save still being written
  // at the limit answers as flush() did; its outcome is told between ticks. For a caller that
  // reports the outcome itself; the game's own saves never wait.
  SharedObjectFlushStatus flushAndWait(std::chrono::milliseconds limit);
  // Flush at an orderly exit (Runtime::runExitHooks) too. That save is written whole but not
  // synced (Sync::bySystem): the program's end does not wait for the disk.
  void setFlushOnExit(bool on);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  // Made by getLocal only.
  SharedObject(std::string name, std::filesystem::path file);

 private:
  void load();
  void moveAside(const std::filesystem::path& path, const std::string& problem,
                 const std::string& then);
  // Hands the data to the writer (to the front of its line when `first`); false (logged) when
  // it would make too large a file.
  bool save(bool settlesPending, bool first = false, Sync sync = Sync::toDisk);
  // On the game's thread, once the writer is done with a save.
  void landed(const std::string& error, bool settlesPending);
  void dispatchStatus(bool success);

  std::string name_;
  std::filesystem::path file_;
  std::shared_ptr<Object> data_ = Object::make();
  bool flushOnExit_ = false;
  bool exitHookAdded_ = false;
  bool lastSaveFailed_ = false;
};

// Waits up to `limit` for every save handed to the writer to be written, then reports what became
// of the current runtime's saves (a failure's warning, a pending flush's status event). True when
// nothing was left being written. The program calls it at exit, so the last save lands.
bool settleSaves(std::chrono::milliseconds limit);

}  // namespace rt
