/*
 * Finds words on screen that are not from the text table. Texts are decoded from UTF-8 into code
 * points, each code point is sorted as a letter or a blank by coarse ranges, and withoutAllowed
 * blanks out the table's texts so any letter left shows a stray word.
 */
#include "tests/support/screens/Words.h"

#include "runtime/es/Text.h"
#include "runtime/es/Utf8.h"

namespace zt::screens {

namespace {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t at = 0; at < s.size();) out += rt::es::detail::decodeUtf8(s, at);
  return out;
}

}  // namespace

bool isLetter(char32_t c) {
  // OR-ing 0x20 folds A–Z onto a–z, so one range test covers both cases.
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  // Non-ASCII code points below U+00C0 count as non-letters, as do the multiplication and division
  // signs.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, arrows, symbols, shapes
  if (c >= 0x3000 && c <= 0x303F) return false;  // CJK punctuation
  if (c >= 0xFF00 && c <= 0xFF0F) return false;  // full-width punctuation
  return true;
}

bool hasLetters(std::string_view text) {
  for (char32_t c : decodeUtf8(text))
    if (isLetter(c)) return true;
  return false;
}

bool isBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 ||
         (c >= 0x2000 && c <= 0x200B) || c == 0x3000 || c == 0xFEFF;
}

bool hasCharactersToDraw(std::string_view text) {
  for (char32_t c : decodeUtf8(text))
    if (!isBlank(c)) return true;
  return false;
}

std::string upper(const std::string& s) {
  return rt::es::toUpperCase(s);
}

// The allowed texts are searched in the order given, so they should be passed longest first.
std::string withoutAllowed(std::string text, const std::vector<std::string>& allowed) {
  for (const auto& a : allowed) {
    // An empty text would match at every position and never advance, so it is skipped.
    if (a.empty()) continue;
    // Each match becomes a single space rather than nothing, so the words on either side of it
    // stay apart.
    for (auto at = text.find(a); at != std::string::npos; at = text.find(a, at))
      text.replace(at, a.size(), 1, ' ');
  }
  return text;
}

}  // namespace zt::screens
