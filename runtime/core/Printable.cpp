#include "runtime/core/Printable.h"

#include "runtime/es/Utf8.h"

namespace rt {

namespace {

constexpr const char* kHex = "0123456789abcdef";

bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Walks the text one code point at a time: `keep` for the bytes of one that stands as it is,
// `escape` for a control character (its code point) or each byte of a sequence that is no valid
// UTF-8 (-1 and the byte). Stops when `escape` answers false.
template <class Keep, class Escape>
void walk(std::string_view text, Keep keep, Escape escape) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t start = pos;
    char32_t c = es::detail::decodeUtf8(text, pos);
    std::string_view bytes = text.substr(start, pos - start);
    if (c == es::detail::kReplacement && bytes != "\xEF\xBF\xBD") {
      for (char b : bytes)
        if (!escape(-1, static_cast<unsigned char>(b))) return;
    } else if (isControl(c)) {
      if (!escape(static_cast<long>(c), 0)) return;
    } else {
      keep(bytes);
    }
  }
}

}  // namespace

std::string printable(std::string_view text) {
  if (isPrintable(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 16);
  walk(
      text, [&](std::string_view kept) { out += kept; },
      [&](long c, unsigned char byte) {
        if (c < 0) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else if (c == '\n') {
          out += "\\n";
        } else if (c == '\r') {
          out += "\\r";
        } else if (c == '\t') {
          out += "\\t";
        } else {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        }
        return true;
      });
  return out;
}

bool isPrintable(std::string_view text) {
  bool ascii = true;
  for (char c : text) {
    auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) return false;
    if (b >= 0x80) ascii = false;
  }
  if (ascii) return true;
  bool clean = true;
  walk(
      text, [](std::string_view) {},
      [&](long, unsigned char) {
        clean = false;
        return false;
      });
  return clean;
}

}  // namespace rt
