#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct TextTableParse;

// The game's texts: 11 languages x 140 numbers, filled once at start-up from the data file and
// read as the hub's txx_<langue>_<n> members. The file is tab-separated UTF-8: a header "n" and
// the language codes in order, then one row per text number 1..140 in order, the number first.
// In a cell, "\t", "\n" and "\\" stand for a tab, a line break and a backslash.
class TextTable {
 public:
  static constexpr int kLanguages = 11;
  static constexpr int kTexts = 140;
  // Column codes by language number 1..11.
  static constexpr std::array<std::string_view, kLanguages> kLanguageCodes{
      "en", "ar", "zh", "de", "es", "fr", "ja", "ko", "pt", "ru", "vi"};
  static constexpr std::string_view kDataFile = "texts.tsv";

  // The code of language `langue` ("ja"), empty for a number that names none.
  static std::string_view languageCode(double langue);
  // Whether language `langue` reads right to left (Arabic).
  static bool rightToLeft(double langue) { return languageCode(langue) == "ar"; }

  // An unfilled table: every lookup ends the reader's call.
  TextTable() = default;

  // Parses a whole file; errors name the file and the line ("texts.tsv:12: ...").
  static TextTableParse parse(std::string_view content, const std::string& fileName);
  // Reads a resource file through the runtime and parses it.
  static TextTableParse load(const std::string& relativePath = std::string(kDataFile));

  bool filled() const { return !cells_.empty(); }

  // Text n of language `langue`, both whole numbers in range; anything else (fractions, NaN,
  // outside 1..11 or 1..140, or an unfilled table) names no member and throws rt::ScriptAbort.
  const std::string& text(double langue, double n) const;

 private:
  std::vector<std::string> cells_;  // language-major: (langue - 1) * kTexts + (n - 1)
};

struct TextTableParse {
  std::optional<TextTable> table;
  std::string error;  // set when table is empty
};

}  // namespace shell
