#pragma once

#include <string_view>

namespace wa::core {

// Where hits are sent. Each constant is one shared instance, compared by identity.
class ServerOperationMode {
 public:
  static const ServerOperationMode local;
  static const ServerOperationMode remote;
  static const ServerOperationMode both;

  constexpr int valueOf() const { return value_; }
  constexpr std::string_view toString() const { return name_; }

 private:
  constexpr ServerOperationMode(int value, std::string_view name) : value_(value), name_(name) {}
  int value_;
  std::string_view name_;
};

inline constexpr ServerOperationMode ServerOperationMode::local{0, "local"};
inline constexpr ServerOperationMode ServerOperationMode::remote{1, "remote"};
inline constexpr ServerOperationMode ServerOperationMode::both{2, "both"};

}  // namespace wa::core
