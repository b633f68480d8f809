#pragma once

#include <cstdint>
#include <filesystem>

namespace rt {

// How flush() answers. `immediate` writes at once and answers FLUSHED; the pending modes answer
// PENDING and settle between ticks with a "netStatus" event (as when the original asked the
// user for room): `pendingThenSuccess` writes then and reports success (or failure when the
// write fails), `pendingThenFailure` writes nothing and reports failure.
enum class FlushMode { immediate, pendingThenSuccess, pendingThenFailure };

struct StorageSettings {
  // Where shared objects live; empty means the default ($XDG_DATA_HOME/zindrel, else
  // ~/.local/share/zindrel).
  std::filesystem::path dataDirectory;
  FlushMode flushMode = FlushMode::immediate;
  // A shared-object file past this size is moved aside unread (like an unreadable one), and
  // data that would make a larger file is not written (the flush fails, the data stays).
  std::uintmax_t maxFileBytes = 1024 * 1024;
};

// The settings of the current runtime; change them before the first getLocal.
StorageSettings& storageSettings();
// The data directory in force (the setting or the default).
std::filesystem::path dataDirectory();
// The default: $XDG_DATA_HOME/zindrel, else ~/.local/share/zindrel.
std::filesystem::path defaultDataDirectory();

}  // namespace rt
