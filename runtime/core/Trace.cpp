/*
 * Writes debug-log lines to a sink or to stderr, and to a bounded capture, and provides the level
 * helpers that write to the current runtime's log. Log::write sends a line to the sink only at or
 * above sinkLevel_, escaping it there when it is not printable. The capture keeps the line
 * unescaped whenever capturing is on.
 */
#include "runtime/core/Trace.h"

#include <iostream>

#include "runtime/core/Printable.h"
#include "runtime/core/Runtime.h"

namespace rt {

namespace {
// Gives the stderr prefix for each level; trace lines go out bare, so the game's own output reads
// as written.
const char* prefix(LogLevel level) {
  switch (level) {
    case LogLevel::debug:
      return "[debug] ";
    case LogLevel::trace:
      return "";
    case LogLevel::warning:
      return "[warning] ";
    case LogLevel::error:
      return "[error] ";
  }
  return "";
}
}  // namespace

void Log::write(LogLevel level, std::string text) {
  LogLine line{level, std::move(text)};
  if (level >= sinkLevel_) {
    // One line each on the console, whatever a file, a setting or a server put in the text.
    const bool plain = isPrintable(line.text);
    // The escaped copy is built only for unprintable text; otherwise it stays empty and `shown`
    // refers to the original line.
    const LogLine escaped{level, plain ? std::string() : printable(line.text)};
    const LogLine& shown = plain ? line : escaped;
    if (sink_) {
      sink_(shown);
    } else {
      std::cerr << prefix(level) << shown.text << '\n';
    }
  }
  // The capture ignores sinkLevel_, so a line too low for the sink is still kept.
  if (!capturing_) return;
  // A full capture drops its oldest line first, so its size never passes captureLimit_.
  if (captured_.size() >= captureLimit_) captured_.pop_front();
  captured_.push_back(std::move(line));
}

std::vector<std::string> Log::lines(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& l : captured_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

bool Log::contains(std::string_view fragment) const {
  for (const auto& l : captured_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

void trace(std::string line) {
  Runtime::current().log().write(LogLevel::trace, std::move(line));
}
void debugLog(std::string line) {
  Runtime::current().log().write(LogLevel::debug, std::move(line));
}
void warnLog(std::string line) {
  Runtime::current().log().write(LogLevel::warning, std::move(line));
}
void errorLog(std::string line) {
  Runtime::current().log().write(LogLevel::error, std::move(line));
}

}  // namespace rt
