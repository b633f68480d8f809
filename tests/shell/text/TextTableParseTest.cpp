#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/text/TextTable.h"

namespace {

// A well-formed table: cell (langue, n) holds "<code> <n>".
std::vector<std::string> validLines() {
  // The first column is headed "n", followed by the eleven language codes in a fixed order; the
  // parser refuses any other header.
  std::vector<std::string> lines{"n\ten\tar\tzh\tde\tes\tfr\tja\tko\tpt\tru\tvi"};
  // Every cell is "<code> <n>", for example "en 1" or "vi 140", so any wrong lookup shows in the
  // result.
  for (int n = 1; n <= shell::TextTable::kTexts; ++n) {
    std::string line = std::to_string(n);
    for (auto code : shell::TextTable::kLanguageCodes) {
      line += '\t';
      line += code;
      line += ' ';
      line += std::to_string(n);
    }
    lines.push_back(line);
  }
  return lines;
}

// Each line, the last one included, gets `end` appended after it.
std::string join(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

TEST(TextTableParse, AcceptsWellFormedFileWithCrLfBomAndEscapes) {
  auto lines = validLines();
  // Index 5 is text 5. After the escaped cells, eight tabs leave languages 4 to 10 empty, and the
  // eleventh cell keeps its trailing blank.
  lines[5] = "5\ta\\tb\tc\\nd\te\\\\f\t\t\t\t\t\t\t\tlast ";
  // The three variants are plain LF, a byte-order mark with CRLF line ends, and a file with no
  // final newline. All three must give the same table.
  std::vector<std::string> variants{join(lines), "\xEF\xBB\xBF" + join(lines, "\r\n"),
                                    join(lines).substr(0, join(lines).size() - 1)};
  for (const auto& content : variants) {
    auto parsed = shell::TextTable::parse(content, "t.tsv");
    ASSERT_TRUE(parsed.table) << parsed.error;
    const auto& table = *parsed.table;
    // The escapes `\t`, `\n` and `\\` decode to a tab, a newline and a single backslash.
    EXPECT_EQ(table.text(1, 5), "a\tb");
    EXPECT_EQ(table.text(2, 5), "c\nd");
    EXPECT_EQ(table.text(3, 5), "e\\f");
    EXPECT_EQ(table.text(4, 5), "");
    EXPECT_EQ(table.text(11, 5), "last ");
    EXPECT_EQ(table.text(1, 1), "en 1");
    EXPECT_EQ(table.text(11, 140), "vi 140");
  }
}

// Each case checks where the error points and one detail of its message, not the full wording.
TEST(TextTableParse, RefusesMalformedFilesNamingFileAndLine) {
  struct Case {
    const char* what;
    std::string content;
    std::string expectedStart;  // file and line
    std::string expectedDetail;
  };
  // Each malformed file is a valid one with one edit, so the error must point at that spot.
  auto edited = [](auto edit) {
    auto lines = validLines();
    edit(lines);
    return join(lines);
  };
  std::vector<Case> cases{
      {"empty file", "", "t.tsv:1: ", "header"},
      {"languages in another order",
       edited([](auto& l) { l[0] = "n\ten\tzh\tar\tde\tes\tfr\tja\tko\tpt\tru\tvi"; }),
       "t.tsv:1: ", "header"},
      {"header with ten languages",
       edited([](auto& l) { l[0] = "n\ten\tar\tzh\tde\tes\tfr\tja\tko\tpt\tru"; }),
       "t.tsv:1: ", "header"},
      {"missing row", edited([](auto& l) { l.erase(l.begin() + 57); }),
       "t.tsv:58: ", "expected the row of text 57, found \"58\""},
      {"duplicated row", edited([](auto& l) { l.insert(l.begin() + 10, l[9]); }),
       "t.tsv:11: ", "expected the row of text 10, found \"9\""},
      {"file ends early", edited([](auto& l) { l.resize(101); }),
       "t.tsv:102: ", "missing row for text 101"},
      {"ten languages", edited([](auto& l) { l[30] = l[30].substr(0, l[30].rfind('\t')); }),
       "t.tsv:31: ", "text 30 has 10 languages, expected 11"},
      {"twelve languages", edited([](auto& l) { l[140] += "\textra"; }),
       "t.tsv:141: ", "text 140 has 12 languages, expected 11"},
      {"row after the last text", edited([](auto& l) { l.push_back("141\tx"); }),
       "t.tsv:142: ", "unexpected row"},
      {"unknown escape", edited([](auto& l) { l[7].replace(l[7].find("en 7"), 4, "\\x"); }),
       "t.tsv:8: ", "bad escape in text 7 of language en"},
      {"stray byte", edited([](auto& l) { l[30] += "\xFF"; }), "t.tsv:31: ", "invalid UTF-8"},
      {"overlong slash", edited([](auto& l) { l[12] += "\xC0\xAF"; }),
       "t.tsv:13: ", "invalid UTF-8"},
      {"surrogate", edited([](auto& l) { l[99] += "\xED\xA0\x80"; }),
       "t.tsv:100: ", "invalid UTF-8"},
      {"past U+10FFFF", edited([](auto& l) { l[2] += "\xF4\x90\x80\x80"; }),
       "t.tsv:3: ", "invalid UTF-8"},
      {"sequence cut by the line end", edited([](auto& l) { l[139] += "\xE6\x96"; }),
       "t.tsv:140: ", "invalid UTF-8"},
      {"sequence cut by the file end", join(validLines()) + "\xE6", "t.tsv:142: ", "invalid UTF-8"},
  };
  for (const auto& c : cases) {
    auto parsed = shell::TextTable::parse(c.content, "t.tsv");
    EXPECT_FALSE(parsed.table) << c.what;
    // `rfind(prefix, 0) == 0` tests whether the message starts with `prefix`.
    EXPECT_EQ(parsed.error.rfind(c.expectedStart, 0), 0u) << c.what << ": " << parsed.error;
    EXPECT_NE(parsed.error.find(c.expectedDetail), std::string::npos)
        << c.what << ": " << parsed.error;
  }
}

}  // namespace
