/*
 * Parses the tab-separated text table and answers lookups. Parsing checks the UTF-8 first, drops a
 * leading byte order mark, and splits lines, accepting LF or CRLF. It then requires the exact
 * header, one correctly numbered row per text with every language cell, and only empty lines after
 * the last row. Cells are unescaped and stored language-major. The first problem returns an error
 * naming the file and line, with no table. A lookup checks that both numbers are whole and in
 * range before indexing.
 */
#include "shell/text/TextTable.h"

#include <cmath>

#include "runtime/core/ScriptAbort.h"
#include "runtime/es/Text.h"
#include "runtime/resources/Resources.h"
#include "shell/text/Utf8.h"

namespace shell {

namespace {

// Builds a failed parse as "file:line: message". It holds a reference to the file name, so it must
// not outlive that string.
class Failure {
 public:
  explicit Failure(const std::string& fileName) : fileName_(fileName) {}
  TextTableParse at(std::size_t line, const std::string& what) const {
    return {std::nullopt, fileName_ + ":" + std::to_string(line) + ": " + what};
  }

 private:
  const std::string& fileName_;
};

// Always returns at least one field: "" gives one empty field, and "a\tb\t" gives "a", "b" and "".
std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    std::size_t tab = line.find('\t', start);
    // Once no tab is left, npos - start still reaches to the end of the line.
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// Resolves \t, \n and \\; any other escape is an error.
std::optional<std::string> unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] != '\\') {
      out += cell[i];
      continue;
    }
    // A backslash as the last character is an error.
    if (++i == cell.size()) return std::nullopt;
    switch (cell[i]) {
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Gives "n", then each language code in order, each after a tab.
std::string expectedHeader() {
  std::string header = "n";
  for (auto code : TextTable::kLanguageCodes) (header += '\t') += code;
  return header;
}

// Shows at most 40 bytes in quotes and adds "..." when it cuts.
std::string quoted(std::string_view s) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  out.append(s.substr(0, kShown));
  out.append(s.size() > kShown ? "...\"" : "\"");
  return out;
}

// NaN fails every comparison, so it is rejected.
bool wholeIn(double v, int low, int high) {
  return v >= low && v <= high && std::floor(v) == v;
}

}  // namespace

TextTableParse TextTable::parse(std::string_view content, const std::string& fileName) {
  Failure fail(fileName);
  if (auto bad = firstInvalidUtf8(content))
    return fail.at(bad->line, "invalid UTF-8 at byte " + std::to_string(bad->column));

  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (content.substr(0, kBom.size()) == kBom) content.remove_prefix(kBom.size());

  std::vector<std::string_view> lines;
  // A last line without a newline is still taken, and a file ending in a newline gives no empty
  // last line.
  for (std::size_t start = 0; start < content.size();) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    std::string_view line = content.substr(start, end - start);
    // One trailing CR is removed, so CRLF files read like LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }

  // Only empty content, after the mark, gives no lines.
  if (lines.empty()) return fail.at(1, "empty file, expected the header " + expectedHeader());
  if (lines[0] != expectedHeader())
    return fail.at(1, "header " + quoted(lines[0]) + " is not \"n\" and the 11 language codes " +
                          "en ar zh de es fr ja ko pt ru vi, tab-separated");

  TextTable table;
  // The table is filled with empty strings first so every index is valid. An error return discards
  // it.
  table.cells_.assign(kLanguages * kTexts, std::string());
  for (int n = 1; n <= kTexts; ++n) {
    // Text n is on file line n + 1, which is lines[n].
    std::size_t lineNo = n + 1;
    if (lines.size() < lineNo)
      return fail.at(lineNo, "missing row for text " + std::to_string(n) + " (the file ends)");
    auto fields = splitTabs(lines[lineNo - 1]);
    // fields[0] always exists. The number must be written exactly, so "01" or " 1" is rejected.
    if (fields[0] != std::to_string(n))
      return fail.at(
          lineNo, "expected the row of text " + std::to_string(n) + ", found " + quoted(fields[0]));
    // This follows the number check, so a misnumbered row reports that first. The number plus 11
    // cells makes 12 fields; a trailing tab makes 13 and fails.
    if (fields.size() != kLanguages + 1)
      return fail.at(lineNo, "text " + std::to_string(n) + " has " +
                                 std::to_string(fields.size() - 1) + " languages, expected " +
                                 std::to_string(kLanguages));
    for (int langue = 1; langue <= kLanguages; ++langue) {
      auto cell = unescape(fields[langue]);
      if (!cell)
        return fail.at(lineNo, "bad escape in text " + std::to_string(n) + " of language " +
                                   std::string(kLanguageCodes[langue - 1]) +
                                   " (only \\t, \\n and \\\\)");
      // Language-major: language 2, text 5 goes to 1 * 140 + 4 = 144.
      table.cells_[(langue - 1) * kTexts + (n - 1)] = std::move(*cell);
    }
  }
  // Nothing may follow the last row but empty lines.
  for (std::size_t i = kTexts + 1; i < lines.size(); ++i)
    if (!lines[i].empty())
      return fail.at(
          i + 1, "unexpected row after text " + std::to_string(kTexts) + ": " + quoted(lines[i]));
  // Success leaves the error empty.
  return {std::move(table), {}};
}

TextTableParse TextTable::load(const std::string& relativePath) {
  // An unreadable resource gives only an error. Parse errors name the full resource path.
  auto content = rt::readResource(relativePath);
  if (!content)
    return {std::nullopt, rt::resourcePath(relativePath) + ": the text table cannot be read"};
  return parse(*content, rt::resourcePath(relativePath));
}

std::string_view TextTable::languageCode(double langue) {
  // Example: 7 gives "ja", while 7.5 or 12 gives an empty code.
  if (!wholeIn(langue, 1, kLanguages)) return {};
  return kLanguageCodes[static_cast<std::size_t>(langue) - 1];
}

const std::string& TextTable::text(double langue, double n) const {
  // A default-constructed table is unfilled, so every lookup on it throws.
  if (!filled() || !wholeIn(langue, 1, kLanguages) || !wholeIn(n, 1, kTexts))
    throw rt::ScriptAbort("no text txx_" + rt::es::numberToString(langue) + "_" +
                          rt::es::numberToString(n) + (filled() ? "" : " (text table not filled)"));
  // Both numbers were checked whole, so the casts are exact: language 1, text 1 is cell 0.
  return cells_[(static_cast<int>(langue) - 1) * kTexts + (static_cast<int>(n) - 1)];
}

}  // namespace shell
