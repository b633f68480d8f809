/*
 * Four fixed address schemes, each a constexpr constant holding a number and a display name; the
 * private constructor keeps other code from building more of them from values.
 */
#pragma once

#include <string_view>

namespace wa::utils {

// Address schemes. Each constant is one shared instance, compared by identity.
class Protocols {
 public:
  static const Protocols none;
  static const Protocols file;
  static const Protocols HTTP;
  static const Protocols HTTPS;

  constexpr int valueOf() const { return value_; }
  // The name keeps its case ("HTTP"), so callers lower-case it before comparing it with page text.
  constexpr std::string_view toString() const { return name_; }

 private:
  constexpr Protocols(int value, std::string_view name) : value_(value), name_(name) {}
  int value_;
  std::string_view name_;
};

inline constexpr Protocols Protocols::none{0, "none"};
inline constexpr Protocols Protocols::file{1, "file"};
inline constexpr Protocols Protocols::HTTP{2, "HTTP"};
inline constexpr Protocols Protocols::HTTPS{3, "HTTPS"};

}  // namespace wa::utils
