#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {
class Player;
}

namespace app {

// One scripted input of a headless run, delivered in the tick `frame` (1 is the first tick).
struct ScriptedInput {
  enum class Kind { down, move, up, key };
  long frame = 1;
  Kind kind = Kind::down;
  double x = 0, y = 0;  // stage coordinates; for a key, x is its key code
};

// Reads an input script: one input per line, "FRAME down|move|up X Y" or "FRAME key CODE",
// separated by blanks or commas; blank lines and lines starting with # are skipped. A line that
// does not parse is logged with its file and line number and skipped. Inputs come back sorted by
// frame (lines of one frame keep their order).
std::vector<ScriptedInput> parseInputScript(const std::string& text, const std::string& file);
// What reading an input script gave: its inputs, or why it could not be read at all.
struct InputScript {
  std::vector<ScriptedInput> inputs;
  std::string problem;   // empty when it was read, or stopped
  bool stopped = false;  // the wait for a pipe's writer was given up: no inputs, no problem
};
// Reads the script from a regular file, or from a pipe or FIFO to its end (`--input
// /dev/stdin`): at most kMaxInputScriptBytes, and a pipe's writer must have written it and
// closed within `wait`. A script that is missing, larger, no file or pipe, or not written in
// time is not read at all: `problem` says why. `stop` (asked at least every 0.1 s while a pipe
// is waited for) gives the wait up: `stopped`.
constexpr std::uintmax_t kMaxInputScriptBytes = 16 * 1024 * 1024;
constexpr std::chrono::seconds kInputScriptWait{10};
InputScript readInputScript(const std::string& file,
                            std::chrono::milliseconds wait = kInputScriptWait,
                            const std::function<bool()>& stop = {});

// Queues every input of `frame` on the player (delivered at the start of that tick).
void queueInputs(const std::vector<ScriptedInput>& inputs, long frame, rt::Player& player);

}  // namespace app
