#include "runtime/render/Screenshot.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/render/PngEncoder.h"
#include "runtime/render/StageRenderer.h"

namespace rt {

bool writeScreenshot(const Stage& stage, const std::string& file, double scale) {
  auto fail = [&](const std::string& what) {
    if (Runtime::exists()) warnLog("screenshot " + file + ": " + what + ": " + SDL_GetError());
    return false;
  };
  if (!(scale > 0) || scale > 8) scale = 1;
  int w = static_cast<int>(std::lround(Stage::kWidth * scale));
  int h = static_cast<int>(std::lround(Stage::kHeight * scale));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return fail("no picture memory");
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  if (!sdl) {
    SDL_FreeSurface(surface);
    return fail("no software renderer");
  }
  {
    StageRenderer renderer(sdl);
    renderer.draw(stage, SDL_Rect{0, 0, w, h});
    SDL_RenderPresent(sdl);
  }
  SDL_DestroyRenderer(sdl);
  std::string png;
  if (SDL_LockSurface(surface) == 0) {
    png = encodePng(static_cast<const std::uint32_t*>(surface->pixels), w, h, surface->pitch);
    SDL_UnlockSurface(surface);
  }
  SDL_FreeSurface(surface);
  if (png.empty()) {
    SDL_SetError("the compressor failed");
    return fail("cannot be encoded");
  }
  // Our own stream, so a write that fails only when the buffer is flushed (a full disk) is seen.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    SDL_SetError("%s", std::strerror(errno));
    return fail("cannot be created");
  }
  bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
  bool flushed = written && std::fflush(out) == 0 && !std::ferror(out);
  int error = errno;
  bool closed = std::fclose(out) == 0;
  if (!closed && flushed) error = errno;
  if (!flushed || !closed) {
    SDL_SetError("%s", std::strerror(error));
    return fail("cannot be written");
  }
  return true;
}

}  // namespace rt
