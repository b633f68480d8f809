#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    std::uint32_t keep = 256 - a;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time: each channel in a 16-bit lane, times keep, over 256.
    const __m128i k = _mm_set1_epi16(short(keep)), s = _mm_set1_epi32(int(src));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
      __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), k), 8);
      __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), k), 8);
      d = _mm_add_epi8(_mm_packus_epi16(lo, hi), s);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), d);
    }
#endif
    for (; i < count; ++i) p[i] = src + scale(p[i], keep);
  }
}

// a to b by w / 256 (w 0..256).
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  std::uint32_t rb = (((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8) & 0xff00ff;
  std::uint32_t ag = (((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w) & 0xff00ff00;
  return rb | ag;
}

}  // namespace rt::px
