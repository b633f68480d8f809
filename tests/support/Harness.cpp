/*
 * Builds movies for tests, either from the project's movie directory or from inline JSON, and
 * gives each harness a recording sound backend. realMovieWith reads every .json file of that
 * directory in name order and makes the matching edits on its text before loading. Any edit whose
 * text it did not find fails the test, which still runs to the end.
 */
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
  return realMovieWith({{file, from, to}});
}

std::shared_ptr<const rt::Movie> realMovieWith(const std::vector<MovieEdit>& edits) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZINDREL_MOVIE_DIR))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Sorting gives the loader the same file order on every run, because directory_iterator yields
  // entries in no set order.
  std::sort(files.begin(), files.end());
  std::vector<rt::MovieSource> sources;
  std::vector<bool> edited(edits.size(), false);
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t i = 0; i < edits.size(); ++i) {
      if (path.filename() != edits[i].file) continue;
      auto at = text.find(edits[i].from);
      // Only the first occurrence is replaced. Edits to the same file apply in list order, so a
      // later edit searches the text the earlier ones left.
      edited[i] = at != std::string::npos;
      if (edited[i]) text.replace(at, edits[i].from.size(), edits[i].to);
    }
    sources.push_back({path.string(), std::move(text)});
  }
  for (std::size_t i = 0; i < edits.size(); ++i)
    EXPECT_TRUE(edited[i]) << edits[i].file << " holds no \"" << edits[i].from << "\"";
  return rt::loadMovie(sources);
}

std::shared_ptr<const rt::Movie> movieJson(const std::string& json) {
  try {
    return rt::loadMovieJson(json);
  } catch (const rt::MovieError& e) {
    ADD_FAILURE() << "test movie refused: " << e.what();
    // Rethrows after recording the failure, so the test stops here instead of running on without a
    // movie.
    throw;
  }
}

Harness::Harness(std::shared_ptr<const rt::Movie> movie)
    : player_(std::move(movie)), sounds_(std::make_shared<rt::RecordingSoundBackend>()) {
  // Every sound the runtime starts from now on reaches sounds_, which sounds() exposes to the
  // test.
  runtime().service<rt::SoundSystem>().setBackend(sounds_);
}

}  // namespace zt
