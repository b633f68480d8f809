#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The text properties of one style rule that text fields apply.
struct TextStyle {
  std::optional<std::uint32_t> color;
  std::optional<double> fontSize;
  std::optional<bool> bold;
  std::optional<bool> underline;
  std::optional<std::string> textAlign;
  std::optional<double> marginLeft;
  std::optional<double> marginRight;

  // The other's set properties over this one's.
  void merge(const TextStyle& other);
};

// Style rules of text fields: a small CSS subset ("sel{prop: value;...}" with element and
// ".class" selectors; color, font-size, font-weight, text-decoration, text-align, margin-left,
// margin-right; other properties are kept out). Malformed rules are skipped.
class StyleSheet {
 public:
  void parseCSS(std::string_view css);
  // The rule of a selector ("a", ".uiLabel"), case-insensitive; null when there is none.
  const TextStyle* getStyle(std::string_view selector) const;
  std::size_t size() const { return rules_.size(); }

 private:
  std::map<std::string, TextStyle> rules_;
};

}  // namespace rt
