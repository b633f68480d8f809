/*
 * Runs the six-piece burst: prog hands the per-clip variables to step, which counts down the
 * holder timer and moves each piece by its own record in pieces_.
 */
#include "fight/effects/Symbol192_203.h"

#include <cmath>
#include <numbers>

#include "fight/objects/ObjectRules.h"
#include "runtime/random/Random.h"
#include "shell/MainTimeline.h"

namespace fight {

void Symbol192_203::frame1() {
  allVars.emplace();
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &Symbol192_203::prog);
}

void Symbol192_203::prog() {
  if (!onStage(&Symbol192_203::prog)) return;
  if (shell::hub(*this)->pausedd != 1) return;
  step(kit::vars(allVars, *this));
}

double Symbol192_203::heading(double speedx, double speedy) {
  // With speedx 10 and speedy 10, atan(1) gives 45, and since speedx is above 0 the result is 225.
  double angle = std::atan(speedy / speedx) * 180 / std::numbers::pi;
  return speedx > 0 ? angle + 180 : angle;
}

Symbol192_203::Piece& Symbol192_203::fieldsOf(std::size_t n, const rt::DisplayObject& clip) {
  Piece& piece = pieces_[n - 1];
  // When another instance fills slot n, the record is reset so that piece is set up afresh.
  if (piece.clip != &clip) piece = Piece{&clip};
  return piece;
}

void Symbol192_203::step(Vars& v) {
  // The timer starts at 150, so the first 150 steps only count down and the 151st step resets the
  // holder.
  if (v.timer > 0) {
    v.timer -= 1;
  } else {
    parentAs<rt::MovieClip>()->gotoAndStop(1);
  }
  for (v.ii = 1; v.ii <= 6; v.ii += 1) {
    std::size_t n = static_cast<std::size_t>(v.ii);
    rt::MovieClip& clip = *e[n - 1];
    Piece& piece = fieldsOf(n, clip);
    if (std::isnan(piece.loadedd)) {
      piece.loadedd = 2;
      piece.speedx = rt::random() * 40 - 20;
      piece.speedy = rt::random() * 40 - 20;
      clip.setScaleX((rt::random() * 200 + 20) / 100);
      // Copies scaleX so the piece grows evenly on both axes.
      clip.setScaleY(clip.scaleX());
      clip.setAlpha((rt::random() * 50 + 50) / 100);
    }
    clip.setX(clip.x() + piece.speedx);
    clip.setY(clip.y() + piece.speedy);
    clip.setRotation(heading(piece.speedx, piece.speedy));
    piece.speedx *= 0.95;
    piece.speedy = fallSpeed(piece.speedy, 1);
  }
}

}  // namespace fight
