/*
 * Loads a PNG with SDL_image into an RGBA32 surface so tests can read pixel colours and count
 * pixels that differ from a background. When loading fails, the surface stays null: ok() is false
 * and the sizes are 0.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/render/Screenshot.h"

namespace zt {

struct Rgb {
  int r = 0, g = 0, b = 0;
  // Each channel must be within the tolerance on its own.
  bool near(Rgb o, int tolerance = 8) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance;
  }
};

// A PNG file read back for pixel checks.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded) {
      // Converting to RGBA32 lets at() read red, green and blue as the first three bytes of each
      // 4-byte pixel.
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // Copying is disabled so the surface is freed only once, by the destructor.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  // This requires ok() and 0 <= x < width(), 0 <= y < height().
  Rgb at(int x, int y) const {
    auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // Pixels of the box [x, x+w) x [y, y+h) that differ from `background` by more than `by`.
  int countDifferent(int x, int y, int w, int h, Rgb background, int by = 64) const {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (!at(i, j).near(background, by)) ++n;
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

}  // namespace zt
