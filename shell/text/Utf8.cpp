/*
 * Finds the first byte where text stops being well-formed UTF-8 and reports its 1-based line and
 * byte column. Each lead byte sets the sequence length and the allowed range of the second byte,
 * which rejects overlong forms, surrogates and code points past U+10FFFF. Every later byte must be
 * a continuation byte.
 */
#include "shell/text/Utf8.h"

namespace shell {

namespace {

// Length of the well-formed sequence starting at `i`, or 0.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    // Continuation bytes used as leads, C0, C1, and F5 and above are invalid.
    return 0;
  }
  // A sequence cut off by the end of the text is invalid.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return length;
}

}  // namespace

std::optional<Utf8Position> firstInvalidUtf8(std::string_view text) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = sequenceLength(text, i);
    if (length == 0) return Utf8Position{line, i - lineStart + 1};
    // A newline is a single byte, so the next line starts just past it.
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
    i += length;
  }
  return std::nullopt;
}

}  // namespace shell
