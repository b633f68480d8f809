/*
 * Provides the UTF-8 reader and writer used by the text functions, and the string operations that
 * follow UTF-16 rules. The index-based functions convert the whole text with toUtf16, clamp their
 * arguments by the UTF-16 length, cut the u16string and convert back with fromUtf16. compareUtf16
 * and utf16Length instead walk the UTF-8 bytes with decodeUtf8. Because decodeUtf8 turns every
 * byte that cannot start a valid sequence into U+FFFD, every byte string has a defined UTF-16
 * view.
 */
#include <algorithm>
#include <cmath>

#include "runtime/es/Text.h"
#include "runtime/es/Utf8.h"

namespace rt::es {

namespace detail {

// Requires pos < s.size(); each continuation byte is checked against s.size() before it is used.
char32_t decodeUtf8(std::string_view s, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  // Sequence length and the allowed range of the second byte (excludes overlong forms,
  // surrogates and values past U+10FFFF).
  int extra;
  unsigned char low = 0x80, high = 0xBF;
  // Leads C0 and C1 could only form overlong two-byte forms and F5-FF would exceed U+10FFFF, so
  // they fall to the replacement branch.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    extra = 1;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    extra = 2;
    if (b0 == 0xE0) low = 0xA0;
    if (b0 == 0xED) high = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    extra = 3;
    if (b0 == 0xF0) low = 0x90;
    if (b0 == 0xF4) high = 0x8F;
  } else {
    ++pos;
    return kReplacement;
  }
  // Keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes; e.g. C3 A9
  // gives (0x03 << 6) | 0x29 = U+00E9.
  char32_t cp = b0 & (0x3F >> extra);
  std::size_t i = pos + 1;
  for (int n = 0; n < extra; ++n, ++i) {
    unsigned char b = i < s.size() ? byte(i) : 0;
    bool ok = n == 0 ? (b >= low && b <= high) : (b & 0xC0) == 0x80;
    // pos stops at the offending byte, not past it, so that byte is decoded again as the start of
    // the next character; e.g. E2 82 41 yields U+FFFD and then 'A'.
    if (i >= s.size() || !ok) {
      // A broken sequence is one replacement character for its valid start.
      pos = i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = i;
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace detail

namespace {

// ToIntegerOrInfinity: NaN -> 0, toward zero.
double toInteger(double v) {
  if (std::isnan(v)) return 0;
  // Adding 0.0 turns -0 into +0, e.g. toInteger(-0.4) is +0.
  return std::trunc(v) + 0.0;
}

// Negative, too large and infinite indexes are clamped to 0..len before the cast, so the cast only
// sees values in range.
std::size_t clampIndex(double v, std::size_t len) {
  if (v <= 0) return 0;
  if (v >= static_cast<double>(len)) return len;
  return static_cast<std::size_t>(v);
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t cp = detail::decodeUtf8(utf8, pos);
    // Splits into a surrogate pair, e.g. U+1F600 -> 0xF600 -> D83D DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string fromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t u = utf16[i];
    // A high surrogate joins only with a low one right after it; every other surrogate becomes
    // U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      u = 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      u = detail::kReplacement;
    }
    detail::appendUtf8(out, u);
  }
  return out;
}

std::size_t utf16Length(std::string_view utf8) {
  std::size_t n = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) n += detail::decodeUtf8(utf8, pos) >= 0x10000 ? 2 : 1;
  return n;
}

double charCodeAt(std::string_view utf8, double index) {
  double i = toInteger(index);
  std::u16string units = toUtf16(utf8);
  // toInteger runs first, so -0.5 reads index 0, while -1 and positions past the end give NaN.
  if (i < 0 || i >= static_cast<double>(units.size())) return std::nan("");
  return units[static_cast<std::size_t>(i)];
}

std::string fromCharCode(std::uint16_t unit) {
  // A lone surrogate unit comes back as U+FFFD, since fromUtf16 replaces it.
  return fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(&unit), 1));
}

int compareUtf16(std::string_view a, std::string_view b) {
  // Code point by code point, as toUtf16 would read them, without making the UTF-16 texts.
  // Code point order is UTF-16 order except between a code point past U+FFFF (a surrogate
  // pair, leading unit D800-DBFF) and one of U+E000-U+FFFF: the first units decide.
  auto leadUnit = [](char32_t cp) -> char32_t {
    return cp < 0x10000 ? cp : 0xD800 + ((cp - 0x10000) >> 10);
  };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
    // Bytes below 0x80 are whole code points, so they decide without decoding.
    if (x < 0x80 && y < 0x80) {
      if (x != y) return x < y ? -1 : 1;
      ++i;
      ++j;
      continue;
    }
    char32_t ca = detail::decodeUtf8(a, i), cb = detail::decodeUtf8(b, j);
    if (ca == cb) continue;
    char32_t la = leadUnit(ca), lb = leadUnit(cb);
    if (la != lb) return la < lb ? -1 : 1;
    return ca < cb ? -1 : 1;  // two pairs with one lead: the trailing units follow the values
  }
  // A text that is a prefix of the other sorts first, e.g. "ab" before "abc".
  bool aEnded = i >= a.size(), bEnded = j >= b.size();
  if (aEnded && bEnded) return 0;
  return aEnded ? -1 : 1;
}

std::string substring(std::string_view s, double start, double end) {
  std::u16string u = toUtf16(s);
  std::size_t len = u.size();
  std::size_t a = clampIndex(toInteger(start), len);
  std::size_t b = std::isnan(end) ? len : clampIndex(toInteger(end), len);
  // Swapping reversed arguments makes substring("hello", 4, 1) give "ell".
  if (a > b) std::swap(a, b);
  return fromUtf16(std::u16string_view(u).substr(a, b - a));
}

std::string substr(std::string_view s, double start, double length) {
  std::u16string u = toUtf16(s);
  double len = static_cast<double>(u.size());
  double from = toInteger(start);
  // A negative start counts from the end: on "abcdef", start -2 with length NaN gives from 4 and
  // count min(6, 2) = 2, so "ef".
  if (from < 0) from = std::max(len + from, 0.0);
  from = std::min(from, len);
  double count = std::isnan(length) ? len : toInteger(length);
  count = std::min(std::max(count, 0.0), len - from);
  if (count <= 0) return {};
  return fromUtf16(std::u16string_view(u).substr(static_cast<std::size_t>(from),
                                                 static_cast<std::size_t>(count)));
}

std::string slice(std::string_view s, double start, double end) {
  std::u16string u = toUtf16(s);
  double len = static_cast<double>(u.size());
  auto relative = [&](double v) {
    v = toInteger(v);
    // Negative values count from the end; e.g. slice("abcde", 1, -1) gives from 1, to 4, "bcd",
    // and a reversed pair gives "" instead of being swapped.
    return v < 0 ? std::max(len + v, 0.0) : std::min(v, len);
  };
  double from = relative(start);
  double to = std::isnan(end) ? len : relative(end);
  if (from >= to) return {};
  return fromUtf16(std::u16string_view(u).substr(static_cast<std::size_t>(from),
                                                 static_cast<std::size_t>(to - from)));
}

double indexOf(std::string_view s, std::string_view what, double from) {
  std::u16string u = toUtf16(s), w = toUtf16(what);
  // An empty what is found at the clamped start, e.g. indexOf("abc", "", 10) is 3.
  std::size_t start = clampIndex(toInteger(from), u.size());
  std::size_t found = u.find(w, start);
  return found == std::u16string::npos ? -1.0 : static_cast<double>(found);
}

double lastIndexOf(std::string_view s, std::string_view what) {
  std::u16string u = toUtf16(s), w = toUtf16(what);
  // Searches the whole text from its end; an empty what gives the UTF-16 length.
  std::size_t found = u.rfind(w);
  return found == std::u16string::npos ? -1.0 : static_cast<double>(found);
}

namespace {

// The code points trim removes: the listed ones plus U+2000-U+200A.
bool isTrimmable(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace

namespace detail {
std::string_view trimStart(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t at = pos;
    // at holds the start of the decoded character so the view begins there; an all-blank text
    // gives an empty view.
    if (!isTrimmable(decodeUtf8(s, pos))) return s.substr(at);
  }
  return {};
}
}  // namespace detail

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  if (separator.empty()) {
    // Each part is as long as its lead byte announces; substr clamps a sequence cut off at the
    // end, and an empty text gives no parts.
    for (std::size_t i = 0; i < text.size();) {
      std::size_t length = 1;
      auto lead = static_cast<unsigned char>(text[i]);
      if (lead >= 0xF0) {
        length = 4;
      } else if (lead >= 0xE0) {
        length = 3;
      } else if (lead >= 0xC0) {
        length = 2;
      }
      parts.emplace_back(text.substr(i, length));
      i += length;
    }
    return parts;
  }
  // Empty fields are kept: split("a,,b", ",") gives "a", "", "b", and an empty text gives one
  // empty part.
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + separator.size();
  }
}

std::string trim(std::string_view s) {
  std::size_t pos = 0;
  // first stays at s.size() while nothing is found; last ends just past the last character that is
  // not blank.
  std::size_t first = s.size(), last = 0;
  while (pos < s.size()) {
    std::size_t at = pos;
    char32_t c = detail::decodeUtf8(s, pos);
    if (!isTrimmable(c)) {
      if (first == s.size()) first = at;
      last = pos;
    }
  }
  if (first == s.size()) return {};
  return std::string(s.substr(first, last - first));
}

}  // namespace rt::es
