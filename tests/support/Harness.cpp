#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"
#include "runtime/sound/SoundSystem.h"

namespace zt {

std::shared_ptr<const rt::Movie> realMovie() {
  return rt::loadMovieDirectory(ZINDREL_MOVIE_DIR);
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
