#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Encodes opaque pixels as a PNG (8-bit RGB, no interlace) for screenshots, built for speed:
// each row filtered by its left neighbour and compressed with run-length deflate, which suits
// flat art. `pixels` are rows of 32-bit 0xAARRGGBB values (alpha ignored), `pitch` bytes apart.
// Answers the file's bytes, or an empty string when the compressor fails.
std::string encodePng(const std::uint32_t* pixels, int width, int height, int pitch);

}  // namespace rt
