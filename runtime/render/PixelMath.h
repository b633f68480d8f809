#pragma once

#include <cstdint>
#include <cstring>

// Premultiplied 0xAARRGGBB arithmetic, two channels at a time.
namespace rt::px {

// p times k / 256 (k 0..256).
inline std::uint32_t scale(std::uint32_t p, std::uint32_t k) {
  std::uint32_t rb = ((p & 0xff00ff) * k >> 8) & 0xff00ff;
  std::uint32_t ag = ((p >> 8) & 0xff00ff) * k & 0xff00ff00;
  return rb | ag;
}

// src over dst.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
  return src + scale(dst, 256 - (src >> 24));
}

// `count` pixels covered by src: stored where it is opaque, else blended.
inline void spanOver(std::uint32_t* p, int count, std::uint32_t src) {
  std::uint32_t a = src >> 24;
  if (a == 255) {
    for (int i = 0; i < count; ++i) p[i] = src;
  } else if (a > 0) {
    // Two pixels at a time: four 16-bit lanes for each pair of channels.
    std::uint64_t keep = 256 - a;
    std::uint64_t src2 = std::uint64_t(src) << 32 | src;
    constexpr std::uint64_t low = 0x00ff00ff00ff00ffull;
    int i = 0;
    for (; i + 1 < count; i += 2) {
      std::uint64_t d;
      std::memcpy(&d, p + i, 8);
      std::uint64_t rb = ((d & low) * keep >> 8) & low;
      std::uint64_t ag = ((d >> 8) & low) * keep & ~low;
      d = src2 + (rb | ag);
      std::memcpy(p + i, &d, 8);
    }
    if (i < count) p[i] = src + scale(p[i], std::uint32_t(keep));
  }
}

// a to b by w / 256 (w 0..256).
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  std::uint32_t rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
  std::uint32_t ag = (((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w) & 0xff00ff00;
  return rb | ag;
}

}  // namespace rt::px
