#pragma once

#include <string_view>

namespace wa::debug {

// Levels of detail of the debug messages, in increasing order. Each constant is one shared
// instance; a message carries a pointer to one of them or none.
class VisualDebugMode {
 public:
  static const VisualDebugMode basic;
  static const VisualDebugMode advanced;
  static const VisualDebugMode geek;

  constexpr int valueOf() const { return value_; }
  constexpr std::string_view toString() const { return name_; }

 private:
  constexpr VisualDebugMode(int value, std::string_view name) : value_(value), name_(name) {}
  int value_;
  std::string_view name_;
};

inline constexpr VisualDebugMode VisualDebugMode::basic{0, "basic"};
inline constexpr VisualDebugMode VisualDebugMode::advanced{1, "advanced"};
inline constexpr VisualDebugMode VisualDebugMode::geek{2, "geek"};

}  // namespace wa::debug
