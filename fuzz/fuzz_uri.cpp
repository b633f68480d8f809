// Feeds arbitrary bytes to the URI decoders and unescape. They may reject input (UriError) but
// never crash; valid UTF-8 must survive encodeURIComponent then decodeURIComponent.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/MaxLength.h"
#include "runtime/es/Text.h"

namespace {
constexpr std::size_t kMaxInputBytes = 4096;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  defaultMaxLength(argc, argv, kMaxInputBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  for (auto decode : {rt::es::decodeURI, rt::es::decodeURIComponent}) {
    try {
      decode(text);
    } catch (const rt::es::UriError&) {
    }
  }
  rt::es::unescape(text);
  if (rt::es::fromUtf16(rt::es::toUtf16(text)) == text) {
    if (rt::es::decodeURIComponent(rt::es::encodeURIComponent(text)) != text) std::abort();
    if (rt::es::decodeURI(rt::es::encodeURI(text)) != text) std::abort();
    if (rt::es::unescape(rt::es::escape(text)) != text) std::abort();
  }
  return 0;
}
