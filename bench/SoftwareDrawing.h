#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"

namespace zb {

// Draws the stage as a screenshot does: the software renderer into an 800 x 480 surface.
class SoftwareDrawing {
 public:
  SoftwareDrawing()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        renderer_(std::make_unique<rt::StageRenderer>(sdl_)) {}
  ~SoftwareDrawing() {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  SoftwareDrawing(const SoftwareDrawing&) = delete;
  SoftwareDrawing& operator=(const SoftwareDrawing&) = delete;

  void draw(const rt::Stage& stage) { renderer_->draw(stage, SDL_Rect{0, 0, 800, 480}); }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<rt::StageRenderer> renderer_;
};

}  // namespace zb
