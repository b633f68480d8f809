// Log lines reach the console one line each: control characters in them (from a setting, a
// file, a server) are escaped; the capture keeps the text as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Printable.h"
#include "runtime/core/Trace.h"

namespace {

TEST(Printable, ControlCharactersAndBrokenUtf8AreEscaped) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"plain text, 100 %", "plain text, 100 %"},
      {"Größe — 日本語 🙂", "Größe — 日本語 🙂"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("nul\0end", 7), "nul\\u0000end"},
      {"\x1b[31mred", "\\u001b[31mred"},
      {"del\x7f", "del\\u007f"},
      {"next line \xc2\x85 csi \xc2\x9b", "next line \\u0085 csi \\u009b"},
      {"lone \x9b byte, cut \xe6\x97", "lone \\x9b byte, cut \\xe6\\x97"},
      {"replacement \xef\xbf\xbd kept", "replacement \xef\xbf\xbd kept"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::printable(c.text), c.shown);
    EXPECT_EQ(rt::isPrintable(c.text), c.text == c.shown) << c.shown;
  }
}

TEST(Log, TheSinkGetsEachLinePrintableTheCaptureAsWritten) {
  rt::Log log;
  std::vector<std::string> shown;
  // The sink gets each write with embedded newlines escaped, so a forged second line stays on the
  // same console line; the capture stores the raw text.
  log.setSink([&](const rt::LogLine& line) { shown.push_back(line.text); });
  log.startCapture();
  log.write(rt::LogLevel::warning, "cannot read x\n[error] forged");
  log.write(rt::LogLevel::warning, "plain");
  EXPECT_EQ(shown, (std::vector<std::string>{"cannot read x\\n[error] forged", "plain"}));
  EXPECT_EQ(log.lines(rt::LogLevel::warning),
            (std::vector<std::string>{"cannot read x\n[error] forged", "plain"}));
}

TEST(Log, TheCaptureKeepsTheLastLines) {
  rt::Log log;
  log.setSink([](const rt::LogLine&) {});
  // A capture of 2 lines keeps only the newest two, dropping the oldest first.
  log.startCapture(2);
  for (const char* text : {"one", "two", "three"}) log.write(rt::LogLevel::trace, text);
  EXPECT_EQ(log.lines(rt::LogLevel::trace), (std::vector<std::string>{"two", "three"}));
}

}  // namespace
