#pragma once

#include "runtime/display/Stage.h"
#include "runtime/render/StageRenderer.h"

namespace zb {

// Draws the stage as a screenshot does, into 800 x 480 pixels, each frame anew (no layers).
class SoftwareDrawing {
 public:
  SoftwareDrawing() { renderer_.setLayers(rt::StageRenderer::Layers::none); }
  void draw(const rt::Stage& stage) { renderer_.drawPicture(stage, 800, 480); }
  void setLayers(rt::StageRenderer::Layers which) { renderer_.setLayers(which); }

 private:
  rt::StageRenderer renderer_;
};

}  // namespace zb
