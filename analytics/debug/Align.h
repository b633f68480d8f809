#pragma once

#include <string_view>

namespace wa::debug {

// Where a widget places itself in its parent or on the stage. The values are bit sets (top 1,
// bottom 2, right 16, left 32, center 256); each constant is one shared instance.
class Align {
 public:
  static const Align none;
  static const Align top;
  static const Align bottom;
  static const Align right;
  static const Align left;
  static const Align center;
  static const Align topLeft;
  static const Align topRight;
  static const Align bottomLeft;
  static const Align bottomRight;

  constexpr int valueOf() const { return value_; }
  constexpr std::string_view toString() const { return name_; }

 private:
  constexpr Align(int value, std::string_view name) : value_(value), name_(name) {}
  int value_;
  std::string_view name_;
};

inline constexpr Align Align::none{0, "none"};
inline constexpr Align Align::top{1, "top"};
inline constexpr Align Align::bottom{2, "bottom"};
inline constexpr Align Align::right{16, "right"};
inline constexpr Align Align::left{32, "left"};
inline constexpr Align Align::center{256, "center"};
inline constexpr Align Align::topLeft{33, "topLeft"};
inline constexpr Align Align::topRight{17, "topRight"};
inline constexpr Align Align::bottomLeft{34, "bottomLeft"};
inline constexpr Align Align::bottomRight{18, "bottomRight"};

}  // namespace wa::debug
