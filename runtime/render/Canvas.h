#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

// A box of whole pixels, [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelBox intersect(const PixelBox& o) const;
};

// Premultiplied 0xAARRGGBB pixels.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Coverage only (text), drawn in a colour.
struct Mask {
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;
};

// A colour with its opacity multiplied in: the 0xAARRGGBB that "over" adds.
std::uint32_t premultiply(std::uint32_t rgb, int alpha255);

// Pixels drawn in place: opaque fills are plain stores, the rest is blended "over" with
// premultiplied alpha. Every drawing call keeps inside the clip box.
class Canvas {
 public:
  // Clears to transparent; keeps the memory when the size does not change.
  void resize(int width, int height);
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const Image& image() const { return image_; }
  Image& image() { return image_; }
  std::uint32_t* row(int y) { return image_.pixels.data() + std::size_t(y) * image_.width; }

  const PixelBox& clip() const { return clip_; }
  void setClip(const PixelBox& box);
  void resetClip() { clip_ = {0, 0, image_.width, image_.height}; }

  // The box of the pixels drawn since the last clearTouched, which makes them transparent.
  const PixelBox& touched() const { return touched_; }
  void clearTouched();
  // Counts the box as drawn (for those who write rows themselves).
  void touch(int x0, int y0, int x1, int y1) {
    touched_ = {std::min(touched_.x0, x0), std::min(touched_.y0, y0), std::max(touched_.x1, x1),
                std::max(touched_.y1, y1)};
  }

  void fill(std::uint32_t argb);
  // `count` pixels of row y from x (inside the clip) covered by a premultiplied colour.
  void span(int x, int y, int count, std::uint32_t src);

  // Draws an image or a mask through m (image pixels to canvas pixels): smooth takes the four
  // nearest texels (a transparent border, so turned edges are soft), else the nearest one.
  // Answers the pixels visited.
  long drawImage(const Image& image, const Matrix& m, int alpha255, bool smooth);
  long drawMask(const Mask& mask, const Matrix& m, std::uint32_t rgb, int alpha255, bool smooth);

 private:
  template <class Sample>
  long drawMapped(int width, int height, const Matrix& m, bool smooth, Sample&& sample);

  Image image_;
  PixelBox clip_;
  PixelBox touched_;
};

}  // namespace rt
