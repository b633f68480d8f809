#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace rt {

// Folds values into a 64-bit hash, for caches and change detection (not for security). Doubles
// are folded by their bits, so 0 and -0 differ and NaN equals itself.
inline std::uint64_t hashMix(std::uint64_t h, std::uint64_t v) {
  return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}
inline std::uint64_t hashMix(std::uint64_t h, double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return hashMix(h, bits);
}
inline std::uint64_t hashMix(std::uint64_t h, std::string_view text) {
  std::uint64_t t = 0xcbf29ce484222325ULL;  // FNV-1a over the bytes
  for (unsigned char c : text) t = (t ^ c) * 0x100000001b3ULL;
  return hashMix(hashMix(h, t), std::uint64_t(text.size()));
}

}  // namespace rt
