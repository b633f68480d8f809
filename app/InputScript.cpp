/*
 * Turns an input script's text into inputs sorted by frame, reads that text from a file or pipe
 * within a size and time bound, and hands each tick's inputs to the player. parseInputScript logs
 * and skips each bad line instead of failing. readInputScript maps the bounded read's status to
 * inputs or to a problem text. queueInputs relies on the frame order that parseInputScript leaves,
 * finding the first input of a frame by binary search.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "runtime/core/BoundedFile.h"
#include "runtime/core/Trace.h"
#include "runtime/player/Player.h"

namespace app {

namespace {

// The whole word must be a finite number: "12" passes, while "12px", "inf" and an empty read fail.
bool parseNumber(const std::string& word, double& out) {
  std::istringstream in(word);
  in >> out;
  return in && in.peek() == EOF && std::isfinite(out);
}

}  // namespace

std::vector<ScriptedInput> parseInputScript(const std::string& text, const std::string& file) {
  std::vector<ScriptedInput> inputs;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Commas become blanks, so "10,down,5,6" and "10 down 5 6" parse the same.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    // words[0] is never empty, since >> yields only non-empty words, so reading its first
    // character stays in range.
    if (words.empty() || words[0][0] == '#') continue;
    auto bad = [&](const std::string& why) {
      rt::warnLog(file + ":" + std::to_string(number) + ": " + why + ", line skipped: " + line);
    };
    ScriptedInput input;
    double frame = 0;
    // Rejects 0, 2.5 and anything above 1e9; the upper bound keeps the cast to long in range.
    if (!parseNumber(words[0], frame) || frame < 1 || frame != std::floor(frame) || frame > 1e9) {
      bad("the frame must be a whole number from 1");
      continue;
    }
    input.frame = static_cast<long>(frame);
    const std::string kind = words.size() > 1 ? words[1] : "";
    if (kind == "key") {
      input.kind = ScriptedInput::Kind::key;
      // A key line needs exactly three words; the code is kept in x, which queueInputs passes to
      // keyDown.
      if (words.size() != 3 || !parseNumber(words[2], input.x)) {
        bad("a key needs its key code");
        continue;
      }
    } else {
      if (kind == "down") {
        input.kind = ScriptedInput::Kind::down;
      } else if (kind == "move") {
        input.kind = ScriptedInput::Kind::move;
      } else if (kind == "up") {
        input.kind = ScriptedInput::Kind::up;
      } else {
        bad("expected down, move, up or key");
        continue;
      }
      if (words.size() != 4 || !parseNumber(words[2], input.x) || !parseNumber(words[3], input.y)) {
        bad("a touch needs x and y");
        continue;
      }
    }
    inputs.push_back(input);
  }
  // queueInputs' binary search needs this order by frame.
  std::stable_sort(
      inputs.begin(), inputs.end(),
      [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  return inputs;
}

InputScript readInputScript(const std::string& file, std::chrono::milliseconds wait,
                            const std::function<bool()>& stop) {
  rt::BoundedRead read = rt::readBoundedInput(file, kMaxInputScriptBytes, wait, stop);
  // A failed read while stop() returns true counts as stopped, not as a problem.
  if (read.status == rt::BoundedRead::Status::failed && stop && stop()) return {{}, "", true};
  switch (read.status) {
    case rt::BoundedRead::Status::ok:
      return {parseInputScript(read.text, file), ""};
    case rt::BoundedRead::Status::missing:
      return {{}, "no such file"};
    case rt::BoundedRead::Status::refused:
    case rt::BoundedRead::Status::failed:
      break;
  }
  // Refused and failed reads report the reader's own problem text.
  return {{}, read.problem};
}

void queueInputs(const std::vector<ScriptedInput>& inputs, long frame, rt::Player& player) {
  // Binary search for the first input of frame, which needs inputs sorted by frame.
  auto it = std::lower_bound(inputs.begin(), inputs.end(), frame,
                             [](const ScriptedInput& i, long f) { return i.frame < f; });
  // Delivers every input of that frame in script order, and does nothing when none is scripted for
  // it.
  for (; it != inputs.end() && it->frame == frame; ++it) {
    switch (it->kind) {
      case ScriptedInput::Kind::down:
        player.pointerDown(it->x, it->y);
        break;
      case ScriptedInput::Kind::move:
        player.pointerMove(it->x, it->y);
        break;
      case ScriptedInput::Kind::up:
        player.pointerUp(it->x, it->y);
        break;
      case ScriptedInput::Kind::key:
        player.keyDown(it->x);
        break;
    }
  }
}

}  // namespace app
