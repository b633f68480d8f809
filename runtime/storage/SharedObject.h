#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/es/Value.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/storage/NetStatusEvent.h"
#include "runtime/storage/StorageSettings.h"

namespace rt {

// What flush() answers. FAILED is ours: the original raised an error when it could not write;
// here the failure is logged, the data stays in memory and is written by a later flush.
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

  // Writes the data now (or answers PENDING under a pending flush mode, see StorageSettings).
  SharedObjectFlushStatus flush();
  // Flush at an orderly exit (Runtime::runExitHooks) too.
  void setFlushOnExit(bool on);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }

  // Made by getLocal only.
  SharedObject(std::string name, std::filesystem::path file);

 private:
  void load();
  void removeLeftoverTemp();
  void moveAside(const std::filesystem::path& path, const std::string& problem,
                 const std::string& then);
  std::string write();  // "" or the error
  void settlePending(bool success);

  std::string name_;
  std::filesystem::path file_;
  std::shared_ptr<Object> data_ = Object::make();
  bool flushOnExit_ = false;
  bool exitHookAdded_ = false;
};

}  // namespace rt
