#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt::es {

// The original's text and number rules over UTF-8 std::string. Where a rule counts, indexes,
// compares or hashes, it does so over UTF-16 code units, as the original did.

// Number to text as the original prints it: whole numbers without ".0", "NaN", "Infinity",
// "-Infinity", shortest round-trip digits, exponent form past 1e21 and below 1e-6.
std::string numberToString(double value);
// Number to text in a radix 2..36 (Number.toString(radix)).
std::string numberToString(double value, int radix);
// Number.toFixed(digits), digits 0..20; ties round away from zero on the decimal value written
// ("0.125" -> "0.13"); NaN -> "NaN"; |value| >= 1e21 -> numberToString.
std::string toFixed(double value, int digits);

// Text to number (Number(text)): trimmed; "" -> 0; hex "0x.."; "Infinity"; invalid -> NaN.
double toNumber(std::string_view text);
// parseInt(text, radix): leading blanks, sign, digits of the radix; none -> NaN. radix 0 means
// 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);
// parseFloat(text).
double parseFloat(std::string_view text);

// ToInt32 / ToUint32 (NaN and infinities -> 0, modulo 2^32).
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);

// UTF-16 views of UTF-8 text. Invalid UTF-8 bytes become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);  // lone surrogates become U+FFFD
std::size_t utf16Length(std::string_view utf8);
// charCodeAt: the code unit at index, NaN when out of range.
double charCodeAt(std::string_view utf8, double index);
std::string fromCharCode(std::uint16_t unit);
// Compares by UTF-16 code units (the original's < and sort order): <0, 0, >0.
int compareUtf16(std::string_view a, std::string_view b);
// substring/substr/slice/indexOf over UTF-16 indexes, with the original's argument rules.
std::string substring(std::string_view s, double start, double end);  // end NaN: to the end
std::string substr(std::string_view s, double start, double length);  // length NaN: to the end
std::string slice(std::string_view s, double start, double end);      // end NaN: to the end
double indexOf(std::string_view s, std::string_view what, double from = 0);
double lastIndexOf(std::string_view s, std::string_view what);

// Case mapping: full Unicode (toUpperCase, toLowerCase) and ASCII only.
std::string toUpperCase(std::string_view s);
std::string toLowerCase(std::string_view s);
std::string toUpperAscii(std::string_view s);
std::string toLowerAscii(std::string_view s);

// Splits at every occurrence of a non-empty separator; an empty one splits into characters
// (String.prototype.split with a text separator).
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Trims white space and line terminators at both ends, as String.prototype.trim.
std::string trim(std::string_view s);

// URI functions with the original's exact results. The decoders throw UriError on a malformed
// escape, as the original's URIError.
struct UriError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::string encodeURI(std::string_view s);
std::string encodeURIComponent(std::string_view s);
std::string decodeURI(std::string_view s);
std::string decodeURIComponent(std::string_view s);
// escape/unescape: %XX and %uXXXX forms over UTF-16 code units; unescape never throws.
std::string escape(std::string_view s);
std::string unescape(std::string_view s);

}  // namespace rt::es
