// save_until_killed DATA_DIR: keeps rewriting the shared object "crash" in DATA_DIR (its "n" and
// the payload of save n) until it is killed, or for a minute at most. Once its first save has
// landed it writes "saving" on its output. The storage tests start it as a process of its own
// and kill it mid-save.
#include <chrono>
#include <cstdio>

#include "runtime/core/Runtime.h"
#include "runtime/storage/SharedObject.h"
#include "runtime/storage/StorageSettings.h"
#include "tests/helpers/SaveUntilKilled.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: save_until_killed DATA_DIR\n", stderr);
    return 2;
  }
  rt::Runtime runtime;
  rt::storageSettings().dataDirectory = argv[1];
  auto so = rt::SharedObject::getLocal("crash");
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (int n = 1; std::chrono::steady_clock::now() < end; ++n) {
    so->data()->set("n", n);
    so->data()->set("payload", zt::payloadOfSave(n));
    so->flush();
    if (n == 1) {
      if (!rt::settleSaves(std::chrono::seconds(20))) return 1;
      std::puts("saving");
      std::fflush(stdout);
    }
  }
  return 0;
}
