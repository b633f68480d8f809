#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/storage/SaveWriter.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/storage/SharedObjectFile.h"

namespace zt {

// Holds every save the writer starts until release() (or, so a test that waits for one cannot
// hang, 20 s), then writes it as usual. Records the files and texts in the order written.
class HeldSaves {
 public:
  HeldSaves() {
    previous_ = rt::storage::SaveWriter::instance().setWriteFile(
        [this](const std::filesystem::path& file, std::string_view text, rt::Sync sync) {
          std::unique_lock lock(mutex_);
          started_.push_back({file, std::string(text), sync});
          startedOne_.notify_all();
          released_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
          lock.unlock();
          return rt::storage::writeSaveFile(file, text, sync);
        });
  }
  ~HeldSaves() {
    release();
    rt::storage::SaveWriter::instance().settle(std::chrono::seconds(20));
    rt::storage::SaveWriter::instance().setWriteFile(previous_);
  }
  HeldSaves(const HeldSaves&) = delete;
  HeldSaves& operator=(const HeldSaves&) = delete;

  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }
  // Waits (up to 20 s) until `count` saves have started; true when they have.
  bool waitForStarted(std::size_t count) {
    std::unique_lock lock(mutex_);
    return startedOne_.wait_for(lock, std::chrono::seconds(20),
                                [&] { return started_.size() >= count; });
  }
  struct Save {
    std::filesystem::path file;
    std::string text;
    rt::Sync sync;
  };
  std::vector<Save> started() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_, startedOne_;
  bool open_ = false;
  std::vector<Save> started_;
  rt::storage::SaveWriter::WriteFile previous_;
};

}  // namespace zt
