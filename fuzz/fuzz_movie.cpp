// Feeds arbitrary bytes to the movie description loader as one file. It may refuse the file
// (MovieError, naming the file) but never crash, hang or recurse without bound (the corpus holds a
// synth nested 100 000 deep and a symbol of many children); what it accepts names a main symbol it
// holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/MaxLength.h"
#include "runtime/movie/Movie.h"

namespace {
constexpr std::size_t kMaxInputBytes = 4096;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  defaultMaxLength(argc, argv, kMaxInputBytes);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string json(reinterpret_cast<const char*>(data), size);
  try {
    auto movie = rt::loadMovieJson(json, "fuzz.json");
    if (!movie->symbol(movie->mainSymbol())) std::abort();
  } catch (const rt::MovieError& e) {
    if (std::string(e.what()).rfind("fuzz.json", 0) != 0 &&
        std::string(e.what()).rfind("the movie description", 0) != 0)
      std::abort();
  }
  return 0;
}
