/*
 * Builds a PNG file in memory from 32-bit pixel rows. Each row becomes a filter byte followed by
 * RGB differences, the whole buffer is deflated in one call, and the result is wrapped in IHDR,
 * IDAT and IEND chunks, each with its length and CRC. Any failure answers an empty string.
 */
#include "runtime/render/PngEncoder.h"

#include <zlib.h>

#include <vector>

namespace rt {

namespace {

// Big-endian, as PNG stores lengths, sizes and CRCs.
void putU32(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v >> 24);
  out += static_cast<char>(v >> 16);
  out += static_cast<char>(v >> 8);
  out += static_cast<char>(v);
}

void putChunk(std::string& out, const char type[4], const unsigned char* data, std::size_t size) {
  putU32(out, static_cast<std::uint32_t>(size));
  std::size_t start = out.size();
  out.append(type, 4);
  out.append(reinterpret_cast<const char*>(data), size);
  // The CRC covers the chunk type and data but not the length, which is why it starts at `start`.
  auto crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), uInt(size + 4));
  putU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string encodePng(const std::uint32_t* pixels, int width, int height, int pitch) {
  if (width <= 0 || height <= 0 || !pixels) return {};
  // Three bytes per pixel plus the filter byte, e.g. width 800 gives 2401 bytes a row.
  std::size_t rowBytes = std::size_t(width) * 3 + 1;
  std::vector<unsigned char> raw(rowBytes * height);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const char*>(pixels) +
                                                       std::ptrdiff_t(y) * pitch);
    unsigned char* out = &raw[rowBytes * y];
    *out++ = 1;  // filter "sub": each byte minus the one of the pixel to its left
    // The first pixel's left neighbour counts as zero, so it is stored as is. The unsigned byte
    // subtractions wrap modulo 256, as the filter expects.
    unsigned char pr = 0, pg = 0, pb = 0;
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      auto r = static_cast<unsigned char>(p >> 16), g = static_cast<unsigned char>(p >> 8),
           b = static_cast<unsigned char>(p);
      *out++ = static_cast<unsigned char>(r - pr);
      *out++ = static_cast<unsigned char>(g - pg);
      *out++ = static_cast<unsigned char>(b - pb);
      pr = r, pg = g, pb = b;
    }
  }

  z_stream z{};
  // Level 1 with the Z_RLE strategy finds only runs of repeated bytes, which keeps compression
  // fast.
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return {};
  // deflateBound gives room for the whole output, so a single Z_FINISH call is expected to reach
  // Z_STREAM_END; any other result drops the output.
  std::vector<unsigned char> packed(deflateBound(&z, uLong(raw.size())));
  z.next_in = raw.data();
  z.avail_in = uInt(raw.size());
  z.next_out = packed.data();
  z.avail_out = uInt(packed.size());
  int result = deflate(&z, Z_FINISH);
  std::size_t packedSize = z.total_out;
  deflateEnd(&z);
  if (result != Z_STREAM_END) return {};

  std::string png("\x89PNG\r\n\x1a\n", 8);
  unsigned char header[13] = {};
  for (int i = 0; i < 4; ++i) {
    // Width and height go big-endian into the first eight header bytes. The last three bytes stay
    // zero, which selects deflate, the standard filter set and no interlace.
    header[i] = static_cast<unsigned char>(std::uint32_t(width) >> (24 - 8 * i));
    header[4 + i] = static_cast<unsigned char>(std::uint32_t(height) >> (24 - 8 * i));
  }
  header[8] = 8;  // bits per sample
  header[9] = 2;  // RGB
  putChunk(png, "IHDR", header, sizeof header);
  putChunk(png, "IDAT", packed.data(), packedSize);
  putChunk(png, "IEND", nullptr, 0);
  return png;
}

}  // namespace rt
