#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "runtime/core/Runtime.h"
#include "runtime/sound/SoundSystem.h"

namespace zt {

std::shared_ptr<const rt::Movie> realMovie() {
  return rt::loadMovieDirectory(ZINDREL_MOVIE_DIR);
}

std::shared_ptr<const rt::Movie> realMovieWith(const std::string& file, const std::string& from,
                                               const std::string& to) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZINDREL_MOVIE_DIR))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<rt::MovieSource> sources;
  bool edited = false;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (path.filename() == file) {
      auto at = text.find(from);
      edited = at != std::string::npos;
      if (edited) text.replace(at, from.size(), to);
    }
    sources.push_back({path.string(), std::move(text)});
  }
  EXPECT_TRUE(edited) << file << " holds no \"" << from << "\"";
  return rt::loadMovie(sources);
}

std::shared_ptr<const rt::Movie> movieJson(const std::string& json) {
  try {
    return rt::loadMovieJson(json);
  } catch (const rt::MovieError& e) {
    ADD_FAILURE() << "test movie refused: " << e.what();
    throw;
  }
}

Harness::Harness(std::shared_ptr<const rt::Movie> movie)
    : player_(std::move(movie)), sounds_(std::make_shared<rt::RecordingSoundBackend>()) {
  runtime().service<rt::SoundSystem>().setBackend(sounds_);
}

}  // namespace zt
