/*
 * Parses a CSS-like string into per-selector TextStyle rules, kept in a map keyed by lowercased
 * selector, and looks those rules up. Each "selector{...}" block is cut at its braces and split
 * into "name: value" declarations. The number and colour helpers turn these into a TextStyle,
 * which is merged over any earlier rule of the same selector, so later declarations win.
 */
#include "runtime/display/StyleSheet.h"

#include <cctype>
#include <cstdlib>

#include "runtime/es/Text.h"

namespace rt {

namespace {

std::string trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

// strtod takes the longest numeric prefix, so "12px" gives 12; a value with no number at its start
// gives no value.
std::optional<double> number(const std::string& v) {
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  if (end == v.c_str()) return std::nullopt;
  return d;
}

std::optional<std::uint32_t> colour(const std::string& v) {
  // Only a '#' and six characters pass; the whole remainder must be read as hex, so "#12345g" is
  // refused.
  if (v.size() != 7 || v[0] != '#') return std::nullopt;
  char* end = nullptr;
  unsigned long c = std::strtoul(v.c_str() + 1, &end, 16);
  if (*end != '\0') return std::nullopt;
  return static_cast<std::uint32_t>(c);
}

}  // namespace

void TextStyle::merge(const TextStyle& o) {
  if (o.color) color = o.color;
  if (o.fontSize) fontSize = o.fontSize;
  if (o.bold) bold = o.bold;
  if (o.underline) underline = o.underline;
  if (o.textAlign) textAlign = o.textAlign;
  if (o.marginLeft) marginLeft = o.marginLeft;
  if (o.marginRight) marginRight = o.marginRight;
}

void StyleSheet::parseCSS(std::string_view css) {
  std::size_t pos = 0;
  while (pos < css.size()) {
    std::size_t open = css.find('{', pos);
    // An unmatched brace ends parsing; the text after it is ignored.
    if (open == std::string_view::npos) break;
    std::size_t close = css.find('}', open);
    if (close == std::string_view::npos) break;
    // The selector is everything since the previous block's '}', so stray text between blocks
    // becomes part of the next selector.
    std::string selector = es::toLowerAscii(trim(css.substr(pos, open - pos)));
    std::string_view body = css.substr(open + 1, close - open - 1);
    pos = close + 1;
    if (selector.empty()) continue;
    TextStyle style;
    std::size_t p = 0;
    while (p < body.size()) {
      std::size_t semi = body.find(';', p);
      // The last declaration needs no semicolon.
      std::string_view decl = body.substr(p, semi == std::string_view::npos ? semi : semi - p);
      p = semi == std::string_view::npos ? body.size() : semi + 1;
      std::size_t colon = decl.find(':');
      if (colon == std::string_view::npos) continue;
      std::string name = es::toLowerAscii(trim(decl.substr(0, colon)));
      std::string value = es::toLowerAscii(trim(decl.substr(colon + 1)));
      if (name == "color") {
        style.color = colour(value);
      } else if (name == "font-size") {
        style.fontSize = number(value);
      } else if (name == "font-weight") {
        // Any other weight sets bold to false, not unset, so it overrides an earlier bold.
        style.bold = value == "bold";
      } else if (name == "text-decoration") {
        style.underline = value == "underline";
      } else if (name == "text-align") {
        style.textAlign = value;
      } else if (name == "margin-left") {
        style.marginLeft = number(value);
      } else if (name == "margin-right") {
        style.marginRight = number(value);
      }
    }
    rules_[selector].merge(style);
  }
}

const TextStyle* StyleSheet::getStyle(std::string_view selector) const {
  auto it = rules_.find(es::toLowerAscii(std::string(selector)));
  return it == rules_.end() ? nullptr : &it->second;
}

}  // namespace rt
