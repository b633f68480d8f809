#include "runtime/image/DecodedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace rt {

namespace {

// Pictures past this many pixels are refused rather than allocated.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

bool setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool knownKind(SDL_RWops* rw) {
  return IMG_isPNG(rw) || IMG_isJPG(rw) || IMG_isGIF(rw);
}

}  // namespace

std::shared_ptr<DecodedImage> decodeImage(std::string_view bytes, std::string* error) {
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
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  if (!loaded) {
    setError(error, std::string("cannot decode the picture: ") + IMG_GetError());
    return nullptr;
  }
  if (static_cast<long long>(loaded->w) * loaded->h > kMaxPixels) {
    SDL_FreeSurface(loaded);
    setError(error, "picture too large");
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

}  // namespace rt
