#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace rt {
class Stage;
}

namespace kit {

// A plate with a tail, laid out by the clip that holds them in stage coordinates: the speech
// bubble (fight/effects/BullOverCrovet_243) and the pause box's message (shell/menus/
// PauseMessage). The holder keeps one PlateLayout and, each time what the art depends on changed
// (a holder that moves keeps those inputs in a LayoutInputs):
//   1. `plateAt` / `plateAround`  the plate's box where its rule wants it, whole on the stage;
//   2. `borderFacing`             the border the tail leaves (one with room for it on the stage);
//   3. `tail`                     where along that border and how far turned toward its target;
//   4. `place`                    the art put there.
// `measure` reads the art's sizes once, when the art shows.
class PlateLayout {
 public:
  static constexpr double kStageMargin = 4;   // between the plate and the stage's edges
  static constexpr double kCornerClear = 30;  // the tail's base from the plate's corners
  static constexpr double kTailTurn = 50;     // the tail's widest turn off square from its border

  // Where the tail goes, in stage coordinates.
  struct Tail {
    rt::Side border = rt::Side::bottom;  // the plate's border it leaves
    rt::Point base;                      // where its axis leaves that border
    double rotation = 0;                 // degrees, 0 pointing down
  };

  // Reads the plate's and the tail's art in their own coordinates (the tail drawn pointing down
  // from its origin on the border) and the stage's size. False, and nothing kept, when either
  // draws nothing or is not a number.
  bool measure(const rt::DisplayObject& plate, const rt::DisplayObject& tail,
               const rt::Stage& stage);
  bool measured() const { return !plateOwn_.empty; }

  double width() const { return plateOwn_.width(); }
  double height() const { return plateOwn_.height(); }
  double tailReach() const { return tailReach_; }  // how far the tail reaches out of its border
  const rt::Bounds& stage() const { return stage_; }

  // The plate's box from (left, top), or centred on `centre`, moved the least to lie whole on the
  // stage, kStageMargin inside its edges.
  rt::Bounds plateAt(double left, double top) const;
  rt::Bounds plateAround(rt::Point centre) const;

  // Among the borders of `plate` with room for the tail between them and the stage's edges, the
  // one that `aim` lies farthest beyond. `current` is kept while it has room unless another lies
  // clearly farther (so a target that wavers at a corner does not swing the tail between
  // borders). The bottom one when none has room.
  rt::Side borderFacing(const rt::Bounds& plate, rt::Point aim,
                        std::optional<rt::Side> current = std::nullopt) const;

  // The tail leaving `plate` through `border` at `along` (an x on the top and bottom, a y on the
  // sides), kCornerClear from the corners, turned from square toward `aim` by at most kTailTurn.
  Tail tail(const rt::Bounds& plate, rt::Side border, double along, rt::Point aim) const;

  // Puts the art of `holder` (a clip whose parent chain maps to the stage): `plateArt` on `plate`,
  // the parts `onPlate` (captions) at its centre, the parts `tailParts` at the tail's base turned
  // to its rotation.
  void place(const rt::DisplayObject& holder, const rt::Bounds& plate, const Tail& tail,
             rt::DisplayObject& plateArt, std::initializer_list<rt::DisplayObject*> onPlate,
             std::initializer_list<rt::DisplayObject*> tailParts) const;

 private:
  rt::Bounds plateOwn_;  // the plate's art in its own coordinates
  rt::Bounds stage_;     // 0, 0 to the stage's width and height
  double tailReach_ = 0;
};

// The values a layout was made from. `changed` answers whether any differs from those of the
// last call (NaN counting as equal to NaN) and keeps the new ones; after `forget` it answers true.
template <std::size_t N>
class LayoutInputs {
 public:
  bool changed(const std::array<double, N>& now) {
    bool same = known_;
    for (std::size_t i = 0; same && i < N; ++i) {
      same = now[i] == last_[i] || (std::isnan(now[i]) && std::isnan(last_[i]));
    }
    last_ = now;
    known_ = true;
    return !same;
  }
  void forget() { known_ = false; }

 private:
  std::array<double, N> last_{};
  bool known_ = false;
};

// The stage bounds of what an object inks (its children included; not what is hidden, fully
// transparent or a hit area only); empty when it inks nothing or its place is not a number.
rt::Bounds drawnBounds(const rt::DisplayObject& object);

}  // namespace kit
