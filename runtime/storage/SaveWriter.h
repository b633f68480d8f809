#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/AtomicFile.h"

namespace rt::storage {

// Writes save files on a worker thread of the process (one, started on the first save), so the
// game's thread never waits for the disk. Saves are written one at a time in the order they were
// handed over (unless one is handed over `first`), each through writeSaveFile (a file holds
// its last complete save whatever happens); a save still waiting for its turn is replaced by a
// newer one of the same file (the newer goes to the back of the line, or to its front). A child
// made by fork() starts with no saves of its own.
class SaveWriter {
 public:
  // What became of a save: "" or the error. Called on the writer's thread.
  using Done = std::function<void(const std::string& error)>;
  // What writes a file: writeSaveFile, unless a test plugs another.
  using WriteFile =
      std::function<std::string(const std::filesystem::path&, std::string_view, Sync)>;

  static SaveWriter& instance();

  // Hands `text` over for `file`. `done` runs once the text (or a newer one that replaced it
  // while it waited) was written or failed. `first`: it goes to the front of the line, behind
  // only the save being written (for a caller about to wait for it). `sync`: how the text
  // reaches the disk (a newer save that replaces a waiting one brings its own).
  void save(std::filesystem::path file, std::string text, Done done, bool first = false,
            Sync sync = Sync::toDisk);
  // Waits until no save (of `file` only, when given) is waiting or being written, for at most
  // `limit`. True when none is.
  bool settle(std::chrono::milliseconds limit, const std::filesystem::path& file = {});
  // Answers the one it replaces; an empty one means writeSaveFile.
  WriteFile setWriteFile(WriteFile write);

 private:
  struct State;
  SaveWriter();
  static void work(State* state);

  State* state_;  // never freed: the worker may still be writing when the process ends
};

}  // namespace rt::storage
