#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/movie/Movie.h"
#include "runtime/player/Player.h"
#include "runtime/sound/SoundBackend.h"
#include "runtime/timeline/MovieClip.h"
#include "tests/support/TestRuntime.h"

namespace zt {

// The project's movie description (movie/).
std::shared_ptr<const rt::Movie> realMovie();
// The project's movie description with the first `from` of its file `file` ("flow.json")
// written as `to`: a copy broken on purpose. A `from` not there fails the test.
std::shared_ptr<const rt::Movie> realMovieWith(const std::string& file, const std::string& from,
                                               const std::string& to);
// One such edit.
struct MovieEdit {
  std::string file, from, to;
};
// The project's movie description with each edit made in turn.
std::shared_ptr<const rt::Movie> realMovieWith(const std::vector<MovieEdit>& edits);
// A description given inline in a test; a broken one fails the test with the loader's message.
std::shared_ptr<const rt::Movie> movieJson(const std::string& json);
// A movie of one empty frame, for tests that need only a stage.
inline constexpr const char* kOneFrameMovie =
    R"({"main": "Main", "symbols": [{"name": "Main", "frames": 1}]})";

// A fresh runtime and player for a movie: register classes, start() builds the main timeline,
// step() runs ticks.
class Harness {
 public:
  explicit Harness(std::shared_ptr<const rt::Movie> movie);
  explicit Harness(const std::string& json) : Harness(movieJson(json)) {}

  rt::ClassRegistry& classes() { return player_.classes(); }
  rt::Player& player() { return player_; }
  rt::Log& log() { return runtime_.log(); }
  rt::Runtime& runtime() { return runtime_.runtime(); }
  const std::shared_ptr<rt::Stage>& stage() { return player_.stage(); }

  std::shared_ptr<rt::MovieClip> start() { return player_.start(); }
  template <class T>
  std::shared_ptr<T> startAs() {
    return std::dynamic_pointer_cast<T>(player_.start());
  }
  std::shared_ptr<rt::MovieClip> root() { return player_.mainTimeline(); }
  void step(long ticks = 1) { player_.run(ticks); }
  // A touch at one point: down, one tick, up, one tick.
  void tap(double x, double y) {
    player_.pointerDown(x, y);
    step();
    player_.pointerUp(x, y);
    step();
  }
  // Every sound started (the harness records them).
  rt::RecordingSoundBackend& sounds() { return *sounds_; }

 private:
  TestRuntime runtime_;
  rt::Player player_;
  std::shared_ptr<rt::RecordingSoundBackend> sounds_;
};

}  // namespace zt
