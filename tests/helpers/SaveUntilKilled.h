#pragma once

#include <string>

namespace zt {

// The record SaveUntilKilled writes as save number `n`: its payload's length and letter follow n,
// so a file mixing two saves shows.
inline std::string payloadOfSave(int n) {
  return std::string(20000 + n % 977, static_cast<char>('a' + n % 26));
}

}  // namespace zt
