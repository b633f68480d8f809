#include "tests/support/screens/Words.h"

#include "runtime/es/Text.h"

namespace zt::screens {

namespace {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
    out += c;
    i += n;
  }
  return out;
}

}  // namespace

bool isLetter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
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

bool hasCharactersToDraw(std::string_view text) {
  for (char32_t c : decodeUtf8(text)) {
    bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 ||
                 (c >= 0x2000 && c <= 0x200B) || c == 0x3000 || c == 0xFEFF;
    if (!blank) return true;
  }
  return false;
}

std::string upper(const std::string& s) {
  return rt::es::toUpperCase(s);
}

std::string withoutAllowed(std::string text, const std::vector<std::string>& allowed) {
  for (const auto& a : allowed) {
    if (a.empty()) continue;
    for (auto at = text.find(a); at != std::string::npos; at = text.find(a, at))
      text.replace(at, a.size(), 1, ' ');
  }
  return text;
}

}  // namespace zt::screens
