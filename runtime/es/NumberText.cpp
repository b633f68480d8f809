/*
 * Converts doubles to text and back: shortest round-trip decimal strings, strings in other
 * radices, fixed-point strings, the toNumber, parseInt and parseFloat readings, and 32-bit wraps.
 * scanDecimal finds how far a decimal literal runs. decimalValue converts it with from_chars and
 * settles overflow by decimal magnitude. Radices other than 10 and 16 go through exactValue's big
 * integer, so they are rounded once.
 */
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/es/Text.h"
#include "runtime/es/Utf8.h"

namespace rt::es {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of c as a digit of `radix`, or -1.
int digitValue(char c, int radix) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  if (c >= 'a' && c <= 'z') d = c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') d = c - 'A' + 10;
  // A digit not below the radix is refused, so '9' gives -1 in radix 8.
  return d < radix ? d : -1;
}

// Length of the longest prefix of s that is a decimal literal (sign, "Infinity", digits with an
// optional point and exponent); 0 when there is none.
std::size_t scanDecimal(std::string_view s) {
  std::size_t pos = 0;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
  if (s.substr(pos, 8) == "Infinity") return pos + 8;
  std::size_t digits = 0;
  while (pos < s.size() && isDigit(s[pos])) ++pos, ++digits;
  if (pos < s.size() && s[pos] == '.') {
    std::size_t afterPoint = pos + 1;
    std::size_t fraction = 0;
    while (afterPoint < s.size() && isDigit(s[afterPoint])) ++afterPoint, ++fraction;
    // A point is consumed only beside at least one digit: "5." and ".5" scan fully, but "." gives
    // 0.
    if (digits + fraction > 0) {
      pos = afterPoint;
      digits += fraction;
    }
  }
  if (digits == 0) return 0;
  if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
    std::size_t e = pos + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    std::size_t expDigits = 0;
    while (e < s.size() && isDigit(s[e])) ++e, ++expDigits;
    // An exponent with no digits is left out: "1e" and "1e+" both scan as "1".
    if (expDigits > 0) pos = e;
  }
  return pos;
}

// The value of a literal accepted by scanDecimal, correctly rounded.
double decimalValue(std::string_view lit) {
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading '+'.
  if (!lit.empty() && (lit[0] == '+' || lit[0] == '-')) {
    negative = lit[0] == '-';
    lit.remove_prefix(1);
  }
  double v = 0;
  if (lit == "Infinity") {
    v = kInfinity;
  } else {
    auto [end, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), v);
    // On overflow or underflow from_chars leaves v unchanged. v is then set from where the first
    // nonzero digit sits against the point, shifted by the exponent.
    if (ec == std::errc::result_out_of_range) {
      // Too large or too small for a double: decide by the decimal magnitude.
      std::size_t e = lit.find_first_of("eE");
      std::string_view mantissa = lit.substr(0, e);
      long exponent = 0;
      if (e != std::string_view::npos) {
        std::string_view es = lit.substr(e + 1);
        bool expNegative = !es.empty() && es[0] == '-';
        if (!es.empty() && (es[0] == '+' || es[0] == '-')) es.remove_prefix(1);
        // The exponent is capped at 100000, past any double's range, so long exponents cannot
        // overflow the long.
        for (char c : es) exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (expNegative) exponent = -exponent;
      }
      std::size_t point = mantissa.find('.');
      if (point == std::string_view::npos) point = mantissa.size();
      std::size_t firstNonZero = mantissa.find_first_of("123456789");
      // For "1e400" the point is at 1 and the first nonzero digit at 0, giving 401 and Infinity.
      // For "0.001e-400" it is 1 − 4 − 400, plus 1, so −402, giving 0.
      long magnitude = static_cast<long>(point) - static_cast<long>(firstNonZero) + exponent;
      if (firstNonZero > point) ++magnitude;
      v = magnitude > 0 ? kInfinity : 0.0;
    }
  }
  return negative ? -v : v;
}

// The digits' value in the radix, rounded once to the nearest double (ties to even): the
// digits are gathered exactly in a big integer first.
double exactValue(std::string_view digits, int radix) {
  std::vector<std::uint32_t> limbs;  // little-endian, base 2^32
  for (char c : digits) {
    std::uint64_t carry = static_cast<std::uint64_t>(digitValue(c, radix));
    for (auto& limb : limbs) {
      // Multiplies the big number by the radix and adds the digit, carrying 32 bits at a time.
      std::uint64_t x = static_cast<std::uint64_t>(limb) * radix + carry;
      limb = static_cast<std::uint32_t>(x);
      carry = x >> 32;
    }
    if (carry) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
  if (limbs.empty()) return 0;
  int bits = static_cast<int>(limbs.size() - 1) * 32 + (32 - std::countl_zero(limbs.back()));
  auto bitAt = [&](int i) { return (limbs[i / 32] >> (i % 32)) & 1u; };
  if (bits <= 64) {
    std::uint64_t m = 0;
    for (int i = bits - 1; i >= 0; --i) m = (m << 1) | bitAt(i);
    return static_cast<double>(m);
  }
  // The top 64 bits, with every lower bit folded into the last one so that the conversion
  // rounds as the whole value would.
  std::uint64_t m = 0;
  for (int i = bits - 1; i >= bits - 64; --i) m = (m << 1) | bitAt(i);
  for (int i = bits - 65; i >= 0; --i)
    if (bitAt(i)) {
      // A sticky bit: any nonzero bit below the top 64 makes a tie read as above half.
      m |= 1;
      break;
    }
  // Scaling by a power of two is exact, so the only rounding was the conversion of m.
  return std::ldexp(static_cast<double>(m), bits - 64);
}

}  // namespace

std::string numberToString(double value) {
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value < 0) return std::string(1, '-').append(numberToString(-value));
  // A whole number below 2^53 is exact: its shortest digits are those of the integer.
  if (value < 9007199254740992.0 && value == std::floor(value)) {
    char digits[20];
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(value));
    return std::string(digits, end.ptr);
  }

  // Shortest round-trip digits as d.ddde±x; then lay them out by the decimal exponent.
  char buf[64];
  // to_chars with a format but no precision gives the shortest digits that read back to the same
  // double.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, res.ptr - buf);
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view es = sci.substr(e + 1);
  bool expNegative = es[0] == '-';
  std::from_chars(es.data() + 1, es.data() + es.size(), exponent);
  if (expNegative) exponent = -exponent;

  int k = static_cast<int>(digits.size());
  // n is where the point falls, counted from the first digit. 123.45 gives digits 12345 and n of
  // 3, so the result is "123.45". 0.001 has n of −2 and gives "0.001". 1e21 has n of 22 and takes
  // the exponent form "1e+21".
  int n = exponent + 1;
  if (k <= n && n <= 21) return digits + std::string(n - k, '0');
  if (0 < n && n <= 21) return digits.substr(0, n) + "." + digits.substr(n);
  if (-6 < n && n <= 0) return "0." + std::string(-n, '0') + digits;
  std::string out = digits.substr(0, 1);
  if (k > 1) out += "." + digits.substr(1);
  out += n - 1 < 0 ? "e-" : "e+";
  out += std::to_string(std::abs(n - 1));
  return out;
}

std::string numberToString(double value, int radix) {
  if (radix == 10 || radix < 2 || radix > 36) return numberToString(value);
  if (std::isnan(value)) return "NaN";
  if (value == 0) return "0";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

  bool negative = value < 0;
  if (negative) value = -value;
  double integer = std::floor(value);
  double fraction = value - integer;

  // Fraction digits only as far as the double's own precision reaches.
  std::string fractionDigits;
  // delta is half the gap to the next double, the value's own uncertainty; digits stop once the
  // remaining fraction is within it.
  double delta = 0.5 * (std::nextafter(value, kInfinity) - value);
  delta = std::max(std::nextafter(0.0, 1.0), delta);
  if (fraction >= delta) {
    do {
      fraction *= radix;
      delta *= radix;
      int digit = static_cast<int>(fraction);
      fractionDigits += kDigits[digit];
      fraction -= digit;
      // When the rest is over half a digit, or exactly half after an odd digit, rounding up is
      // used only if it stays within delta.
      if (fraction > 0.5 || (fraction == 0.5 && (digit & 1))) {
        if (fraction + delta > 1) {
          // Round up, carrying through the digits already written.
          while (true) {
            if (fractionDigits.empty()) {
              integer += 1;
              break;
            }
            char c = fractionDigits.back();
            int d = c > '9' ? c - 'a' + 10 : c - '0';
            fractionDigits.pop_back();
            // A digit at radix − 1 wraps to zero and is dropped, so the carry moves left; past the
            // point, it adds 1 to the integer part.
            if (d + 1 < radix) {
              fractionDigits += kDigits[d + 1];
              break;
            }
          }
          break;
        }
      }
    } while (fraction >= delta);
  }

  // Integer digits; the ones below the double's precision are zeros.
  std::string integerDigits;
  // Past 2^53 times the radix, the low digits fall below the double's precision; they are written
  // as zeros while the value is divided down.
  while (integer / radix >= 9007199254740992.0) {
    integer /= radix;
    integerDigits += '0';
  }
  do {
    double remainder = std::fmod(integer, radix);
    integerDigits += kDigits[static_cast<int>(remainder)];
    integer = (integer - remainder) / radix;
  } while (integer > 0);
  std::reverse(integerDigits.begin(), integerDigits.end());

  std::string out = negative ? "-" : "";
  out += integerDigits;
  if (!fractionDigits.empty()) out += "." + fractionDigits;
  return out;
}

std::string toFixed(double value, int digits) {
  digits = std::clamp(digits, 0, 20);
  if (std::isnan(value)) return "NaN";
  // From 1e21 up, infinities included, the value is written as numberToString writes it.
  if (std::abs(value) >= 1e21) return numberToString(value);
  // The sign is the value's own, so −0.001 with 2 digits gives "-0.00", while −0 gives "0.00".
  std::string sign = value < 0 ? "-" : "";
  double x = std::abs(value);

  // The exact decimal expansion of the double (every double has one of at most 1074 places).
  char buf[1200];
  // 1100 places cover the longest exact expansion, so the rounding below sees the exact value.
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 1100);
  std::string_view exact(buf, res.ptr - buf);
  std::size_t point = exact.find('.');
  std::string kept(exact.substr(0, point));
  // For 1.005 with 2 digits, the double is slightly below 1.005; its dropped digit is 4, so the
  // result is "1.00".
  kept += exact.substr(point + 1, digits);
  // Ties go to the larger value: round up when the first dropped digit is 5 or more.
  if (exact[point + 1 + digits] >= '5') {
    std::size_t i = kept.size();
    while (i > 0) {
      --i;
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
      // 9.99 with 1 digit keeps "99", carries to "100" and prints "10.0".
      if (i == 0) kept.insert(kept.begin(), '1');
    }
  }
  std::size_t intLen = kept.size() - digits;
  std::string out = sign;
  out.append(kept, 0, intLen);
  if (digits > 0) out.append(1, '.').append(kept, intLen);
  return out;
}

double toNumber(std::string_view text) {
  std::string trimmed = trim(text);
  std::string_view s = trimmed;
  if (s.empty()) return 0;
  // Only an unsigned "0x" with at least one more character is read as hex; "-0x10" and "0x" fall
  // to the decimal scan, which refuses them.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    std::string_view hex = s.substr(2);
    for (char c : hex)
      if (digitValue(c, 16) < 0) return kNaN;
    double v = 0;
    auto [end, ec] =
        std::from_chars(hex.data(), hex.data() + hex.size(), v, std::chars_format::hex);
    if (ec == std::errc::result_out_of_range) return kInfinity;
    return v;
  }
  std::size_t len = scanDecimal(s);
  // The literal must fill the whole trimmed text, so "12px" gives NaN.
  if (len == 0 || len != s.size()) return kNaN;
  return decimalValue(s);
}

double parseInt(std::string_view text, int radix) {
  std::string_view s = detail::trimStart(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  bool stripPrefix = true;
  if (radix != 0) {
    if (radix < 2 || radix > 36) return kNaN;
    // Only radix 0 or 16 lets a "0x" prefix through.
    if (radix != 16) stripPrefix = false;
  } else {
    radix = 10;
  }
  if (stripPrefix && s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    radix = 16;
  }
  std::size_t end = 0;
  while (end < s.size() && digitValue(s[end], radix) >= 0) ++end;
  if (end == 0) return kNaN;
  std::string_view digits = s.substr(0, end);
  double v = 0;
  if (radix == 10) {
    v = decimalValue(digits);
  } else if (radix == 16) {
    auto [p, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), v, std::chars_format::hex);
    if (ec == std::errc::result_out_of_range) v = kInfinity;
  } else {
    v = exactValue(digits, radix);
  }
  return negative ? -v : v;
}

// Leading whitespace is dropped and the longest decimal literal read, so "3.5abc" gives 3.5 and
// "abc" gives NaN.
double parseFloat(std::string_view text) {
  std::string_view s = detail::trimStart(text);
  std::size_t len = scanDecimal(s);
  if (len == 0) return kNaN;
  return decimalValue(s.substr(0, len));
}

std::uint32_t toUint32(double value) {
  if (!std::isfinite(value)) return 0;
  // Truncated toward zero, then taken modulo 2^32: −1 stays −1 here and then becomes 4294967295.
  double m = std::fmod(std::trunc(value), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<std::uint32_t>(m);
}

std::int32_t toInt32(double value) {
  // The uint32-to-int32 conversion wraps modulo 2^32, so 4294967295 becomes −1.
  return static_cast<std::int32_t>(toUint32(value));
}

}  // namespace rt::es
