#pragma once

#include <string_view>

namespace wa::core {

// How the cookie domain is chosen. Each constant is one shared instance, compared by identity.
class DomainNameMode {
 public:
  static const DomainNameMode none;    // no cookie domain: the domain hash is 1
  static const DomainNameMode auto_;   // the name comes from the environment
  static const DomainNameMode custom;  // the name is set by the client

  constexpr int valueOf() const { return value_; }
  constexpr std::string_view toString() const { return name_; }

 private:
  constexpr DomainNameMode(int value, std::string_view name) : value_(value), name_(name) {}
  int value_;
  std::string_view name_;
};

inline constexpr DomainNameMode DomainNameMode::none{0, "none"};
inline constexpr DomainNameMode DomainNameMode::auto_{1, "auto"};
inline constexpr DomainNameMode DomainNameMode::custom{2, "custom"};

}  // namespace wa::core
