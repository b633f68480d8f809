#include "runtime/render/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "runtime/core/Runtime.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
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
  // Our own stream, so a write that fails only when the buffer is flushed (a full disk) is seen.
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    SDL_FreeSurface(surface);
    SDL_SetError("%s", std::strerror(errno));
    return fail("cannot be created");
  }
  SDL_RWops* stream = SDL_RWFromFP(out, SDL_FALSE);
  bool ok = stream && IMG_SavePNG_RW(surface, stream, 0) == 0;
  if (stream) SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  bool flushed = std::fflush(out) == 0 && !std::ferror(out);
  int error = errno;
  bool closed = std::fclose(out) == 0;
  if (!closed && flushed) error = errno;
  if (!ok) return fail("cannot be written");
  if (!flushed || !closed) {
    SDL_SetError("%s", std::strerror(error));
    return fail("cannot be written");
  }
  return true;
}

}  // namespace rt
