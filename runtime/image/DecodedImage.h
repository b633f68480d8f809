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

// Decodes PNG, JPEG or GIF bytes (GIF: the first frame). Null, with the reason in `error`, when
// the bytes are no picture of those kinds.
std::shared_ptr<DecodedImage> decodeImage(std::string_view bytes, std::string* error = nullptr);

}  // namespace rt
