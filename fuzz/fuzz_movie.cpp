// Feeds arbitrary bytes to the movie description loader as one description file. It may refuse
// the file (MovieError, naming the file) but never crash, hang or recurse without bound; what it
// accepts names a main symbol it holds.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/movie/Movie.h"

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
