#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Levels of the debug log. `trace` is what the game itself writes; `debug` is the runtime's own
// diagnostics (aborted scripts, ignored NaN writes); `warning` is bad input the game survives.
enum class LogLevel { debug, trace, warning, error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The debug log. Lines go to the sink (stderr by default) and, while a capture is active, into it.
// The sink gets each line printable (rt::printable: control characters escaped), the capture as
// it was written.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void write(LogLevel level, std::string text);

  // Lines at or above `level` reach the sink; the capture sees everything.
  void setSinkLevel(LogLevel level) { sinkLevel_ = level; }
  void setSink(Sink sink) { sink_ = std::move(sink); }

  // Keeps the lines written from now on: the last `limit` of them (the oldest leave first).
  void startCapture(std::size_t limit = 10000) {
    capturing_ = true;
    captureLimit_ = limit > 0 ? limit : 1;
  }
  const std::deque<LogLine>& captured() const { return captured_; }
  void clearCapture() { captured_.clear(); }
  // Captured lines of one level, text only.
  std::vector<std::string> lines(LogLevel level) const;
  bool contains(std::string_view fragment) const;

 private:
  Sink sink_;
  LogLevel sinkLevel_ = LogLevel::trace;
  bool capturing_ = false;
  std::size_t captureLimit_ = 0;
  std::deque<LogLine> captured_;
};

// The game's trace(): one line of the debug log.
void trace(std::string line);
void debugLog(std::string line);
void warnLog(std::string line);
void errorLog(std::string line);

}  // namespace rt
