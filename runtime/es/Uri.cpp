/*
 * Implements the URI encoders and decoders and escape/unescape. encodeURI and encodeURIComponent
 * share encode and differ only in the table of ASCII characters written unchanged. decodeURI and
 * decodeURIComponent share decode and differ only in which decoded ASCII characters are written
 * back in escaped form. encode and decode work on UTF-8 through decodeUtf8 and appendUtf8, while
 * escape and unescape work on UTF-16 code units from toUtf16 and fromUtf16.
 */
#include <array>
#include <string_view>

#include "runtime/es/Text.h"
#include "runtime/es/Utf8.h"

namespace rt::es {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";
constexpr std::string_view kUnreserved =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";

// Gives the value of one hex digit in either case, or -1 for any other character; callers test for
// a negative result.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Writes '%' and two uppercase hex digits, e.g. 0xC3 -> "%C3".
void appendEscape(std::string& out, unsigned char byte) {
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0xF];
}

// The ASCII characters kept as they are: the unreserved ones and `keepAlsoReserved`.
using KeptTable = std::array<bool, 0x80>;
constexpr KeptTable keptTable(std::string_view keepAlsoReserved) {
  KeptTable kept{};
  for (char c : kUnreserved) kept[static_cast<unsigned char>(c)] = true;
  for (char c : keepAlsoReserved) kept[static_cast<unsigned char>(c) & 0x7F] = true;
  return kept;
}
constexpr KeptTable kKeptByURI = keptTable(";/?:@&=+$,#");
constexpr KeptTable kKeptByComponent = keptTable("");

// Every code point outside `kept` is written as %XX escapes of its UTF-8 bytes. Input that is
// not valid UTF-8 is taken as U+FFFD (the original could not hold such text).
std::string encode(std::string_view s, const KeptTable& kept) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    const auto byte = static_cast<unsigned char>(s[pos]);
    if (byte < 0x80) {  // ASCII: a run of kept bytes as it is, or one escaped
      std::size_t end = pos;
      while (end < s.size() && static_cast<unsigned char>(s[end]) < 0x80 &&
             kept[static_cast<unsigned char>(s[end])])
        ++end;
      if (end > pos) {
        out.append(s.data() + pos, end - pos);
        pos = end;
      } else {
        appendEscape(out, byte);
        ++pos;
      }
      continue;
    }
    // Decodes one code point and re-encodes it, so a valid sequence is copied byte for byte and a
    // broken one becomes EF BF BD; e.g. "é" (C3 A9) gives "%C3%A9".
    char32_t cp = detail::decodeUtf8(s, pos);
    std::string bytes;
    detail::appendUtf8(bytes, cp);
    for (unsigned char b : bytes) appendEscape(out, b);
  }
  return out;
}

// The escape %XX at s[at], or -1 when there is none.
int escapedByte(std::string_view s, std::size_t at) {
  // Needs the '%' and two more characters inside s, so a trailing "%" or "%4" gives -1.
  if (at + 2 >= s.size()) return -1;
  if (s[at] != '%') return -1;
  int hi = hexValue(s[at + 1]), lo = hexValue(s[at + 2]);
  if (hi < 0 || lo < 0) return -1;
  return hi * 16 + lo;
}

// Decodes %XX sequences (whole UTF-8 sequences); an ASCII character in `keepEscaped` stays in
// its escaped form. Malformed escapes or UTF-8 throw UriError.
std::string decode(std::string_view s, std::string_view keepEscaped) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s[k] != '%') {
      out += s[k];
      continue;
    }
    std::size_t start = k;
    int b = escapedByte(s, k);
    if (b < 0) throw UriError("malformed escape at " + std::to_string(k));
    k += 2;
    if (b < 0x80) {
      // The three characters are copied as written, so "%2f" stays lower case; decodeURI keeps
      // "%2F" but turns "%41" into "A".
      if (keepEscaped.find(static_cast<char>(b)) != std::string_view::npos) {
        out += s.substr(start, 3);
      } else {
        out += static_cast<char>(b);
      }
      continue;
    }
    int n = 0;
    while (n < 8 && (b & (0x80 >> n))) ++n;
    // n counts the leading 1 bits of the lead byte: n == 1 is a continuation byte, and more than 4
    // cannot start a sequence; e.g. 0xE2 gives n = 3, so two more escapes must follow.
    if (n == 1 || n > 4) throw UriError("malformed UTF-8 lead byte at " + std::to_string(start));
    std::string bytes(1, static_cast<char>(b));
    for (int j = 1; j < n; ++j) {
      // k is on the last hex digit of the previous escape, so the next escape starts at k + 1.
      int cont = escapedByte(s, k + 1);
      if (cont < 0 || (cont & 0xC0) != 0x80)
        throw UriError("malformed UTF-8 sequence at " + std::to_string(start));
      bytes += static_cast<char>(cont);
      k += 3;
    }
    std::size_t pos = 0;
    char32_t cp = detail::decodeUtf8(bytes, pos);
    // Re-decoding rejects what the bit count lets through, such as C0/C1 leads or encoded
    // surrogates, which decodeUtf8 turns into U+FFFD; only a literal EF BF BD may decode to
    // U+FFFD.
    if (pos != bytes.size() || (cp == detail::kReplacement && bytes != "\xEF\xBF\xBD"))
      throw UriError("invalid UTF-8 sequence at " + std::to_string(start));
    out += bytes;
  }
  return out;
}

}  // namespace

std::string encodeURI(std::string_view s) {
  return encode(s, kKeptByURI);
}

std::string encodeURIComponent(std::string_view s) {
  return encode(s, kKeptByComponent);
}

std::string decodeURI(std::string_view s) {
  return decode(s, ";/?:@&=+$,#");
}

std::string decodeURIComponent(std::string_view s) {
  return decode(s, "");
}

std::string escape(std::string_view s) {
  constexpr std::string_view keep =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./";
  std::string out;
  // Works per UTF-16 code unit, so a code point past U+FFFF is written as two %u escapes of its
  // surrogates.
  for (char16_t u : toUtf16(s)) {
    if (u < 0x80 && keep.find(static_cast<char>(u)) != std::string_view::npos) {
      out += static_cast<char>(u);
    } else if (u < 0x100) {
      // Unkept ASCII and units 0x80-0xFF take the two-digit form, e.g. "é" -> "%E9"; larger units
      // take %uXXXX, e.g. U+20AC -> "%u20AC".
      appendEscape(out, static_cast<unsigned char>(u));
    } else {
      out += "%u";
      for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(u >> shift) & 0xF];
    }
  }
  return out;
}

std::string unescape(std::string_view s) {
  std::u16string in = toUtf16(s);
  std::u16string out;
  auto hex = [&](std::size_t i) {
    // Only ASCII units reach hexValue; a position past the end or a non-ASCII unit counts as not a
    // digit.
    return i < in.size() && in[i] < 0x80 ? hexValue(static_cast<char>(in[i])) : -1;
  };
  for (std::size_t k = 0; k < in.size(); ++k) {
    char16_t c = in[k];
    // %uXXXX is tried before %XX; a '%' matching neither is kept literally, so no input throws.
    if (c == u'%') {
      if (k + 5 < in.size() && in[k + 1] == u'u' && hex(k + 2) >= 0 && hex(k + 3) >= 0 &&
          hex(k + 4) >= 0 && hex(k + 5) >= 0) {
        c = static_cast<char16_t>(hex(k + 2) << 12 | hex(k + 3) << 8 | hex(k + 4) << 4 |
                                  hex(k + 5));
        k += 5;
      } else if (k + 2 < in.size() && hex(k + 1) >= 0 && hex(k + 2) >= 0) {
        c = static_cast<char16_t>(hex(k + 1) << 4 | hex(k + 2));
        k += 2;
      }
    }
    out += c;
  }
  // A lone surrogate from a %u escape becomes U+FFFD here; a matching pair of escapes joins into
  // one code point.
  return fromUtf16(out);
}

}  // namespace rt::es
