#pragma once

#include <array>
#include <optional>

#include "kit/Clip.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"

namespace fight {

// A burst of six pieces `e_1`..`e_6`: on its first running step each piece takes a random speed
// (-20 up to 20 on each axis), size (0.2 to 2.2) and opacity (0.5 to 1); every running step it
// flies on, turned along its path, slows sideways and arcs over into an ever faster fall. On the
// 151st running step after the burst appeared, and on every later one while the burst is on
// the stage, it sends its holder (its parent) to frame 1.
//
// Frame 1 makes its variables, stops it and adds `prog`, which runs in running fight frames
// only (the hub's pausedd 1) and, off the stage, drops its variables and removes itself.
class Symbol192_203 : public kit::Clip {
 public:
  struct Vars {
    double timer = 150;   // steps until the holder is reset
    double ii = rt::NaN;  // the piece loop counter
  };
  // What each piece carries: unset until its first step.
  struct Piece {
    const rt::DisplayObject* clip = nullptr;  // the piece instance these fields belong to
    double loadedd = rt::NaN;                 // 2 once set up
    double speedx = rt::NaN;
    double speedy = rt::NaN;
  };

  Symbol192_203() { frameScript(1, &Symbol192_203::frame1); }

  void frame1();
  void prog();

  std::optional<Vars> allVars;
  rt::Children<rt::MovieClip, 6> e{this, "e_"};

  // The turn of a piece flying at (speedx, speedy), in degrees: atan(speedy / speedx), plus 180
  // when speedx > 0 (the picture's tail points forward). NaN for a piece at rest (0 / 0).
  static double heading(double speedx, double speedy);

 private:
  void step(Vars& v);
  // The fields of piece n (1..6) as that piece instance carries them.
  Piece& fieldsOf(std::size_t n, const rt::DisplayObject& clip);

  std::array<Piece, 6> pieces_;
};

}  // namespace fight
