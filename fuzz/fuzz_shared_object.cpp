// Feeds arbitrary bytes to the shared-object file reader. It must never crash or recurse without
// bound (the corpus holds files nested hundreds of thousands of levels deep), and what it accepts
// must write back to a file that reads the same again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/MaxLength.h"
#include "runtime/storage/SharedObjectFile.h"

namespace {
constexpr std::size_t kMaxInputBytes = 4096;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  defaultMaxLength(argc, argv, kMaxInputBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto first = rt::storage::decodeFile(text);
  if (!first.data) return 0;
  std::string written = rt::storage::encodeFile(*first.data);
  auto second = rt::storage::decodeFile(written);
  if (!second.data) std::abort();
  if (rt::storage::encodeFile(*second.data) != written) std::abort();
  return 0;
}
