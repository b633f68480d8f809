#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Pixels of a decoded picture: RGBA, 8 bits a channel, row by row from the top.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Pictures are refused past these sizes, from their header, before any pixel memory is taken.
constexpr int kMaxPictureSide = 8192;
constexpr long long kMaxPicturePixels = 4096LL * 4096;

// The width and height a PNG, JPEG or GIF header gives (GIF: its screen or first frame, the
// larger). False when the bytes hold no such header.
bool pictureSize(std::string_view bytes, int& width, int& height);

// Decodes PNG, JPEG or GIF bytes (GIF: the first frame). Null, with the reason in `error`, when
// the bytes are no picture of those kinds, or one whose header is unreadable or past the limits
// (kMaxPictureSide a side, and `maxPixels`, at most kMaxPicturePixels).
std::shared_ptr<DecodedImage> decodeImage(std::string_view bytes, std::string* error = nullptr,
                                          long long maxPixels = kMaxPicturePixels);

// Frees what the image library keeps for the calling thread (its last error's text). A thread of
// the program's own that decoded calls it before it ends; the library frees it only for threads
// it made itself.
void endDecodingThread();

}  // namespace rt
