#include "runtime/render/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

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
  bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) return fail("cannot be written");
  return true;
}

}  // namespace rt
