/*
 * Maps UTF-8 text to upper or lower case by code point through the case tables, and also has
 * ASCII-only variants. Text is decoded to code points, and each one is looked up first in the
 * one-to-one table, then in the one-to-many list. Code points without an entry pass through
 * unchanged. Lowering also applies the final-sigma rule, which looks at the neighbours of each
 * capital sigma.
 */
#include <algorithm>
#include <vector>

#include "runtime/es/CaseTables.h"
#include "runtime/es/Text.h"
#include "runtime/es/Utf8.h"

namespace rt::es {

namespace {

using detail::CaseTable;

// Appends the mapping of cp; returns false when cp has none (nothing appended).
bool appendMapped(const CaseTable& table, char32_t cp, std::string& out) {
  // Binary search works because single entries are sorted by from.
  const auto* single =
      std::lower_bound(table.single, table.single + table.singleCount, cp,
                       [](const detail::CaseEntry& e, char32_t c) { return e.from < c; });
  if (single != table.single + table.singleCount && single->from == cp) {
    detail::appendUtf8(out, single->to);
    return true;
  }
  for (std::size_t i = 0; i < table.specialCount; ++i) {
    if (table.special[i].from != cp) continue;
    for (char32_t c : table.special[i].to)
      if (c) detail::appendUtf8(out, c);
    return true;
  }
  return false;
}

bool inRanges(const detail::CodeRanges& table, char32_t cp) {
  const auto* end = table.ranges + table.count;
  // The first range starting after cp is found, and only the range just before it can hold cp.
  // With ranges 65–90 and 97–122, cp 100 finds the end, and 97–122 holds it.
  const auto* r = std::upper_bound(
      table.ranges, end, cp, [](char32_t c, const detail::CodeRange& x) { return c < x.first; });
  return r != table.ranges && cp <= (r - 1)->last;
}

// Whether capital sigma at index i is at the end of a word (see kCasedRanges).
bool isFinalSigma(const std::vector<char32_t>& cps, std::size_t i) {
  std::size_t j = i;
  bool casedBefore = false;
  // Looks back past case-ignorable characters to the nearest other one, which must be cased.
  while (j > 0) {
    char32_t c = cps[--j];
    if (inRanges(detail::kCaseIgnorableRanges, c)) continue;
    casedBefore = inRanges(detail::kCasedRanges, c);
    break;
  }
  if (!casedBefore) return false;
  for (j = i + 1; j < cps.size(); ++j) {
    char32_t c = cps[j];
    if (inRanges(detail::kCaseIgnorableRanges, c)) continue;
    return !inRanges(detail::kCasedRanges, c);
  }
  // Reaching the end of the text counts as the end of the word.
  return true;
}

std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> cps;
  std::size_t pos = 0;
  while (pos < s.size()) cps.push_back(detail::decodeUtf8(s, pos));
  return cps;
}

}  // namespace

std::string toUpperCase(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  // Upper-casing has no context rules, so each code point maps on its own.
  for (char32_t cp : codePoints(s))
    if (!appendMapped(detail::kUpperTable, cp, out)) detail::appendUtf8(out, cp);
  return out;
}

std::string toLowerCase(std::string_view s) {
  std::vector<char32_t> cps = codePoints(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < cps.size(); ++i) {
    char32_t cp = cps[i];
    // Capital sigma at the end of a word becomes the final form.
    if (cp == 0x3A3 && isFinalSigma(cps, i)) {
      detail::appendUtf8(out, 0x3C2);
      continue;
    }
    if (!appendMapped(detail::kLowerTable, cp, out)) detail::appendUtf8(out, cp);
  }
  return out;
}

std::string toUpperAscii(std::string_view s) {
  std::string out(s);
  // Bytes outside ASCII are left alone, so UTF-8 sequences stay intact.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string toLowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace rt::es
