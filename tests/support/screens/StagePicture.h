#pragma once

// The stage as a picture: the tour's measures read what the player sees from drawings of the
// stage rather than from its objects, so a measure cannot pass by agreeing with the layout it
// checks. A drawing may leave objects out as though they were hidden; the stage is not changed.

#include <cstdint>
#include <set>
#include <vector>

#include "runtime/core/FunctionRef.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/StageRenderer.h"

namespace zt::screens {

// The stage drawn as a screenshot draws it (everything anew, no layers), its pixels kept for
// reading, a pixel a unit of the stage.
class StagePicture {
 public:
  StagePicture() { renderer_.setLayers(rt::StageRenderer::Layers::none); }

  // The colour of the stage under everything (white unless set).
  void setBackground(std::uint32_t rgb) { renderer_.setBackground(rgb); }

  void draw(const rt::Stage& stage) { renderer_.drawPicture(stage, kWidth, kHeight); }
  // The stage as drawn without the objects `leftOut` answers true for.
  void drawWithout(const rt::Stage& stage,
                   rt::FunctionRef<bool(const rt::DisplayObject&)> leftOut) {
    renderer_.drawPictureWithout(stage, kWidth, kHeight, leftOut);
  }
  // The stage as drawn without the objects of `leftOut`.
  void drawWithout(const rt::Stage& stage, const std::set<const rt::DisplayObject*>& leftOut) {
    drawWithout(stage, [&](const rt::DisplayObject& o) { return leftOut.contains(&o); });
  }
  // The stage as drawn without its texts (the ground every text stands on), or with `kept` its
  // only text.
  void drawWithoutTexts(const rt::Stage& stage, const rt::TextField* kept = nullptr) {
    drawWithout(stage,
                [&](const rt::DisplayObject& o) { return o.as<rt::TextField>() && &o != kept; });
  }
  std::uint32_t at(int x, int y) const { return pixels()[y * kWidth + x] & 0xFFFFFF; }
  const std::vector<std::uint32_t>& pixels() const { return renderer_.picture().pixels; }

  static constexpr int kWidth = static_cast<int>(rt::Stage::kWidth);
  static constexpr int kHeight = static_cast<int>(rt::Stage::kHeight);

 private:
  rt::StageRenderer renderer_;
};

// A text's ground is one plain colour: a pixel whose channels differ from it by more than
// rounding is something drawn there, however close its shade (a tile on a box).
constexpr int kSameGround = 2;

// Whether two pixels differ by more than rounding: one is not of the other's colour.
inline bool differs(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    if (d > kSameGround || d < -kSameGround) return true;
  }
  return false;
}

}  // namespace zt::screens
