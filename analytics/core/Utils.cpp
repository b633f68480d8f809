/*
 * Static text helpers for the tracking client, with no shared state: whitespace trimming, a 32-bit
 * string hash over UTF-16 code units, a rounded random integer and an account-format check.
 */
#include "analytics/core/Utils.h"

#include <cmath>

#include "runtime/es/Text.h"
#include "runtime/random/Random.h"

namespace wa::core {

namespace {

constexpr std::string_view kWhitespace[] = {" ", "\n", "\r", "\t"};

bool isWhitespace(char c) {
  return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

std::string removeAll(std::string_view text, char c) {
  std::string out;
  for (char ch : text)
    if (ch != c) out += ch;
  return out;
}

}  // namespace

std::string Utils::trim(std::string_view text, bool everything) {
  if (text.empty()) return std::string();
  if (everything) {
    std::string out(text);
    for (std::string_view kind : kWhitespace) {
      // An absent kind ends the loop, so later kinds survive: "a\tb" has no blank, so the tab
      // stays.
      if (out.find(kind) == std::string::npos) break;
      out = removeAll(out, kind[0]);
    }
    return out;
  }
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && isWhitespace(text[start])) ++start;
  while (end > start && isWhitespace(text[end - 1])) --end;
  return std::string(text.substr(start, end - start));
}

std::int32_t Utils::generateHash(std::string_view text) {
  if (text.empty()) return 1;
  std::u16string units = rt::es::toUtf16(text);
  std::uint32_t h = 0;
  for (auto i = units.size(); i-- > 0;) {
    std::uint32_t c = units[i];
    // Example: text "A" (65) gives 0 + 65 + (65 << 14) = 1065025. Bits 21 to 27 are clear, so g is
    // 0 and nothing is folded back.
    h = ((h << 6) & 0x0FFFFFC0u) + c + (c << 14);
    std::uint32_t g = h & 0x0FE00000u;
    if (g != 0) h ^= g >> 21;
  }
  return static_cast<std::int32_t>(h);
}

std::int32_t Utils::generate32bitRandom() {
  return rt::es::toInt32(std::floor(rt::random() * 2147483647.0 + 0.5));
}

bool Utils::validateAccount(std::string_view account) {
  constexpr std::string_view head = "UA-";
  if (account.substr(0, head.size()) != head) return false;
  std::size_t i = head.size();
  auto digits = [&] {
    while (i < account.size() && account[i] >= '0' && account[i] <= '9') ++i;
  };
  digits();
  // Digit runs may be empty, so "UA--" passes. "UA-123" fails here because it has no second dash.
  if (i >= account.size() || account[i] != '-') return false;
  ++i;
  digits();
  return i == account.size();
}

}  // namespace wa::core
