/*
 * Reads a picture's width and height straight from its PNG, JPEG or GIF header, and decodes with
 * SDL_image only when they are inside the limits, so an oversized picture is refused before pixel
 * memory is taken. The decoded surface must not exceed the header's size, and is then converted to
 * RGBA32 and copied into a tightly packed buffer. Each failure returns null with a reason.
 */
#include "runtime/image/DecodedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace rt {

namespace {

unsigned byteAt(std::string_view b, std::size_t i) {
  return static_cast<unsigned char>(b[i]);
}
unsigned bigEndian16(std::string_view b, std::size_t i) {
  return byteAt(b, i) << 8 | byteAt(b, i + 1);
}
unsigned littleEndian16(std::string_view b, std::size_t i) {
  return byteAt(b, i) | byteAt(b, i + 1) << 8;
}

// PNG: the signature, then the IHDR chunk with width and height (4 bytes each, big-endian).
bool pngSize(std::string_view b, int& w, int& h) {
  // Needs 24 bytes: the 8-byte signature, the IHDR chunk's length and type at 8 to 15, then width
  // at 16 and height at 20.
  if (b.size() < 24 || b.substr(0, 8) != std::string_view("\x89PNG\r\n\x1a\n", 8) ||
      b.substr(12, 4) != "IHDR")
    return false;
  auto big32 = [&](std::size_t i) -> long long {
    return static_cast<long long>(bigEndian16(b, i)) << 16 | bigEndian16(b, i + 2);
  };
  long long width = big32(16), height = big32(20);
  // Clamping keeps a 32-bit value that does not fit an int out of the casts below; 131072 (8192 x
  // 16) still fails decodeImage's side check.
  if (width > kMaxPictureSide * 16LL || height > kMaxPictureSide * 16LL) {
    w = h = kMaxPictureSide * 16;  // far past the limit either way
    return true;
  }
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}

// JPEG: the segments after the start marker up to the first frame header (SOFn), which holds
// height and width; the scan starts after it, so a file without one before its scan has none.
bool jpegSize(std::string_view b, int& w, int& h) {
  if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return false;
  std::size_t i = 2;
  while (i + 4 <= b.size()) {
    if (byteAt(b, i) != 0xFF) return false;
    unsigned marker = byteAt(b, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end, or the scan without a frame
    unsigned length = bigEndian16(b, i + 2);
    if (length < 2) return false;
    // Of the C0 to CF markers, the three excluded codes are not frame headers.
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Layout from i: marker (2 bytes), length (2), precision (1), height (2), width (2), so 9
      // bytes are needed.
      if (i + 9 > b.size()) return false;
      h = static_cast<int>(bigEndian16(b, i + 5));
      w = static_cast<int>(bigEndian16(b, i + 7));
      return true;
    }
    i += 2 + length;
  }
  return false;
}

// GIF: the logical screen, then (past the colour table and any extension blocks) the first
// image descriptor; the larger of the two counts.
bool gifSize(std::string_view b, int& w, int& h) {
  if (b.size() < 13 || (b.substr(0, 6) != "GIF87a" && b.substr(0, 6) != "GIF89a")) return false;
  w = static_cast<int>(littleEndian16(b, 6));
  h = static_cast<int>(littleEndian16(b, 8));
  std::size_t i = 13;
  // A global colour table follows the header when the top flag bit is set: 3 bytes a colour,
  // 2^(n+1) colours, so low bits of 7 give 3 << 8 = 768 bytes.
  if (byteAt(b, 10) & 0x80) i += 3u << ((byteAt(b, 10) & 0x07) + 1);
  while (i < b.size()) {
    unsigned block = byteAt(b, i);
    if (block == 0x2C) {  // image descriptor
      // Descriptor layout: separator, then left and top (2 bytes each), then width at i + 5 and
      // height at i + 7.
      if (i + 9 > b.size()) return false;
      w = std::max(w, static_cast<int>(littleEndian16(b, i + 5)));
      h = std::max(h, static_cast<int>(littleEndian16(b, i + 7)));
      return true;
    }
    if (block != 0x21 || i + 2 >= b.size()) return false;  // only extensions come before it
    // Skips the introducer and label; the loop below walks sub-blocks of a length byte plus data
    // until the zero terminator, which the ++i after it steps past.
    i += 2;
    while (i < b.size() && byteAt(b, i) != 0) i += 1 + byteAt(b, i);
    ++i;
  }
  return false;
}

bool setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool knownKind(SDL_RWops* rw) {
  return IMG_isPNG(rw) || IMG_isJPG(rw) || IMG_isGIF(rw);
}

}  // namespace

// The first parser that recognises the bytes wins; gifSize may write width and height before
// returning false.
bool pictureSize(std::string_view bytes, int& width, int& height) {
  return pngSize(bytes, width, height) || jpegSize(bytes, width, height) ||
         gifSize(bytes, width, height);
}

std::shared_ptr<DecodedImage> decodeImage(std::string_view bytes, std::string* error,
                                          long long maxPixels) {
  // A caller can only tighten the pixel limit: 8192 x 8192 passes the side check, but its
  // 67,108,864 pixels exceed the 16,777,216 cap.
  maxPixels = std::min(maxPixels, kMaxPicturePixels);
  if (bytes.empty()) {
    setError(error, "no data");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    setError(error, SDL_GetError());
    return nullptr;
  }
  if (!knownKind(rw)) {
    SDL_RWclose(rw);
    setError(error, "not a PNG, JPEG or GIF picture");
    return nullptr;
  }
  int width = 0, height = 0;
  if (!pictureSize(bytes, width, height)) {
    SDL_RWclose(rw);
    setError(error, "no picture size in its header");
    return nullptr;
  }
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      static_cast<long long>(width) * height > maxPixels) {
    SDL_RWclose(rw);
    setError(error, "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels is past the limit (" + std::to_string(kMaxPictureSide) +
                        " a side, " + std::to_string(maxPixels) + " pixels)");
    return nullptr;
  }
  // Passing 1 makes SDL_image close rw whatever the outcome, so no SDL_RWclose follows on this
  // path.
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) {
    setError(error, std::string("cannot decode the picture: ") + IMG_GetError());
    return nullptr;
  }
  if (loaded->w > width || loaded->h > height) {  // never more than the header promised
    SDL_FreeSurface(loaded);
    setError(error, "the picture is larger than its header says");
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    setError(error, std::string("cannot convert the picture: ") + SDL_GetError());
    return nullptr;
  }
  auto image = std::make_shared<DecodedImage>();
  image->width = rgba->w;
  image->height = rgba->h;
  // Rows are copied one by one because the surface's pitch may pad each row beyond width x 4
  // bytes; the copy has no padding.
  image->rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(
        image->rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

void endDecodingThread() {
  SDL_TLSCleanup();
}

}  // namespace rt
