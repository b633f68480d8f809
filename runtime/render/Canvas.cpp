/*
 * Draws into a premultiplied ARGB pixel buffer: fills, spans, and images or coverage masks mapped
 * through a matrix, each kept to clip_ and each growing touched_, the box that clearTouched later
 * wipes back to transparent. drawImage and drawMask only build a sampler of premultiplied texels
 * and hand it to drawMapped. drawMapped finds the covered pixels and picks one of three paths by
 * the matrix. The number it returns weighs the pixels visited by the chosen path's cost.
 */
#include "runtime/render/Canvas.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/PixelMath.h"

namespace rt {

// Gives an inverted box when the two do not overlap; empty() treats that as empty.
PixelBox PixelBox::intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

std::uint32_t premultiply(std::uint32_t rgb, int alpha255) {
  std::uint32_t a = std::uint32_t(std::clamp(alpha255, 0, 255));
  // Each channel times alpha over 255, rounded: channel 200 at alpha 128 gives (25600 + 127) / 255
  // = 100.
  auto channel = [&](int shift) { return (((rgb >> shift) & 0xff) * a + 127) / 255 << shift; };
  return a << 24 | channel(16) | channel(8) | channel(0);
}

void Canvas::resize(int width, int height) {
  image_.width = std::max(width, 0);
  image_.height = std::max(height, 0);
  // assign keeps the vector's capacity, so a same-sized resize only clears.
  image_.pixels.assign(std::size_t(image_.width) * image_.height, 0);
  resetClip();
  // An inverted box (x0 = width, x1 = 0): the first touch's min and max take its edges directly,
  // and clearTouched's loop runs no rows until something is touched.
  touched_ = {image_.width, image_.height, 0, 0};
}

void Canvas::clearTouched() {
  for (int y = touched_.y0; y < touched_.y1; ++y)
    std::fill(row(y) + touched_.x0, row(y) + touched_.x1, 0u);
  touched_ = {image_.width, image_.height, 0, 0};
}

void Canvas::setClip(const PixelBox& box) {
  clip_ = box.intersect({0, 0, image_.width, image_.height});
}

void Canvas::fill(std::uint32_t argb) {
  touch(clip_.x0, clip_.y0, clip_.x1, clip_.y1);
  for (int y = clip_.y0; y < clip_.y1; ++y) std::fill(row(y) + clip_.x0, row(y) + clip_.x1, argb);
}

// Nothing is clipped here: the caller keeps the span inside the clip and the image.
void Canvas::span(int x, int y, int count, std::uint32_t src) {
  touch(x, y, x + count, y + 1);
  px::spanOver(row(y) + x, count, src);
}

template <class Sample>
long Canvas::drawMapped(int width, int height, const Matrix& m, bool smooth, Sample&& sample) {
  if (width <= 0 || height <= 0 || clip_.empty()) return 0;
  Bounds b;
  for (Point c : {Point{0, 0}, Point{double(width), 0}, Point{0, double(height)},
                  Point{double(width), double(height)}})
    b.add(m.a * c.x + m.c * c.y + m.tx, m.b * c.x + m.d * c.y + m.ty);
  // Any NaN or infinite corner makes this sum non-finite; for finite bounds, the clamp in toPixel
  // keeps every cast to int within the clip.
  if (!std::isfinite(b.minX + b.maxX + b.minY + b.maxY)) return 0;
  auto toPixel = [](double v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, double(lo), double(hi)));
  };
  PixelBox box{toPixel(std::floor(b.minX), clip_.x0, clip_.x1),
               toPixel(std::floor(b.minY), clip_.y0, clip_.y1),
               toPixel(std::ceil(b.maxX), clip_.x0, clip_.x1),
               toPixel(std::ceil(b.maxY), clip_.y0, clip_.y1)};
  if (box.empty()) return 0;
  // The pixels in the box, before the path's cost factor: 1 for the straight copy, 3 for the
  // fractional shift, 2 or 4 for the general mapping.
  long visited = long(box.x1 - box.x0) * (box.y1 - box.y0);
  touch(box.x0, box.y0, box.x1, box.y1);

  // Whole-pixel moves copy texels straight.
  double rx = std::round(m.tx), ry = std::round(m.ty);
  if (m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0 && std::abs(m.tx - rx) < 1e-6 &&
      std::abs(m.ty - ry) < 1e-6) {
    int ox = int(rx), oy = int(ry);
    for (int y = box.y0; y < box.y1; ++y) {
      std::uint32_t* out = row(y);
      for (int x = box.x0; x < box.x1; ++x) {
        std::uint32_t p = sample(x - ox, y - oy);
        // Opaque texels are stored, fully transparent ones (0) are skipped, and the rest are
        // blended over.
        if (p >> 24 == 255) {
          out[x] = p;
        } else if (p) {
          out[x] = px::over(out[x], p);
        }
      }
    }
    return visited;
  }

  // Moved by a fraction of a pixel: every pixel mixes the same four neighbours alike.
  if (smooth && m.a == 1 && m.d == 1 && m.b == 0 && m.c == 0) {
    double fx = std::floor(m.tx), fy = std::floor(m.ty);
    int ox = int(fx), oy = int(fy);
    // Fractions in 256ths: tx = 10.25 gives ox = 10 and wx = 64. The weight is the same for every
    // pixel, so each output pixel mixes texel i with i - 1, and that row with the one above.
    auto wx = std::uint32_t(std::lround((m.tx - fx) * 256));
    auto wy = std::uint32_t(std::lround((m.ty - fy) * 256));
    // Texels outside the image read as 0, a transparent border that the edge pixels blend with.
    auto at = [&](int i, int j) {
      return i >= 0 && j >= 0 && i < width && j < height ? sample(i, j) : 0u;
    };
    for (int y = box.y0; y < box.y1; ++y) {
      std::uint32_t* out = row(y);
      int j = y - oy;
      for (int x = box.x0; x < box.x1; ++x) {
        int i = x - ox;
        std::uint32_t p = px::mix(px::mix(at(i, j), at(i - 1, j), wx),
                                  px::mix(at(i, j - 1), at(i - 1, j - 1), wx), wy);
        if (p >> 24 == 255) {
          out[x] = p;
        } else if (p) {
          out[x] = px::over(out[x], p);
        }
      }
    }
    return visited * 3;
  }

  Matrix inv;
  if (!m.invert(inv)) return 0;
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint32_t* out = row(y);
    // Texel coordinates of the row's first pixel centre; each step right adds inv.a and inv.b
    // instead of mapping again. Under a scale of 2, pixel 3's centre 3.5 maps to u = 1.75, which
    // is texel 1 when not smooth.
    double cx = box.x0 + 0.5, cy = y + 0.5;
    double u = inv.a * cx + inv.c * cy + inv.tx, v = inv.b * cx + inv.d * cy + inv.ty;
    for (int x = box.x0; x < box.x1; ++x, u += inv.a, v += inv.b) {
      std::uint32_t p;
      if (smooth) {
        double su = u - 0.5, sv = v - 0.5;
        // Shifted to texel centres; a pixel up to one texel outside the image still blends with
        // the transparent border.
        if (!(su > -1 && sv > -1 && su < width && sv < height)) continue;
        double fu = std::floor(su), fv = std::floor(sv);
        int i = int(fu), j = int(fv);
        auto fx = std::uint32_t((su - fu) * 256), fy = std::uint32_t((sv - fv) * 256);
        auto at = [&](int ii, int jj) {
          return ii >= 0 && jj >= 0 && ii < width && jj < height ? sample(ii, jj) : 0u;
        };
        p = px::mix(px::mix(at(i, j), at(i + 1, j), fx),
                    px::mix(at(i, j + 1), at(i + 1, j + 1), fx), fy);
      } else {
        if (!(u >= 0 && v >= 0 && u < width && v < height)) continue;
        p = sample(int(u), int(v));
      }
      if (p) out[x] = px::over(out[x], p);
    }
  }
  return visited * (smooth ? 4 : 2);
}

long Canvas::drawImage(const Image& image, const Matrix& m, int alpha255, bool smooth) {
  if (alpha255 <= 0 || image.pixels.size() < std::size_t(image.width) * image.height) return 0;
  // k is 256 for full opacity (any alpha255 of 255 or more), which takes the unscaled sampler;
  // otherwise it runs from 1 to 254.
  std::uint32_t k = std::uint32_t(std::min(alpha255, 255)) + (alpha255 >= 255 ? 1 : 0);
  const std::uint32_t* pixels = image.pixels.data();
  int w = image.width;
  if (k == 256) {
    return drawMapped(image.width, image.height, m, smooth,
                      [&](int i, int j) { return pixels[std::size_t(j) * w + i]; });
  }
  return drawMapped(image.width, image.height, m, smooth,
                    [&](int i, int j) { return px::scale(pixels[std::size_t(j) * w + i], k); });
}

long Canvas::drawMask(const Mask& mask, const Matrix& m, std::uint32_t rgb, int alpha255,
                      bool smooth) {
  if (alpha255 <= 0 || mask.alpha.size() < std::size_t(mask.width) * mask.height) return 0;
  std::uint32_t colours[256];
  // One premultiplied colour per coverage level, scaled by the opacity: at alpha255 = 128,
  // coverage 255 gives 128 and coverage 128 gives 64.
  for (int a = 0; a < 256; ++a)
    colours[a] = premultiply(rgb, (a * std::min(alpha255, 255) + 127) / 255);
  const std::uint8_t* alpha = mask.alpha.data();
  int w = mask.width;
  return drawMapped(mask.width, mask.height, m, smooth,
                    [&](int i, int j) { return colours[alpha[std::size_t(j) * w + i]]; });
}

}  // namespace rt
