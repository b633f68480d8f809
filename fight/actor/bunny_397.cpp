/*
 * Drives the boss bunny. The timeline rests at each hop's end, while a per-frame handler uses the
 * Vars in allVars to choose pictures and starts the timeline again when the next hop is due.
 */
#include "fight/actor/bunny_397.h"

#include "kit/Random.h"
#include "runtime/events/Event.h"
#include "runtime/random/Random.h"

namespace fight {

bunny_397::bunny_397() {
  frameScript(1, &bunny_397::frame1);
  // Sets six rest points, at frames 20 through 120. Each is left only by the play() in prog.
  for (int frame = 20; frame <= 120; frame += 20) frameScript(frame, &rt::MovieClip::stop);
  frameScript(141, &bunny_397::frame141);
}

bunny_397::Vars& bunny_397::vars() {
  return kit::vars(allVars, *this);
}

void bunny_397::frame1() {
  allVars = Vars{};
  addEventListener(rt::Event::ENTER_FRAME, this, &bunny_397::prog);
}

void bunny_397::frame141() {
  gotoAndPlay(2);
}

void bunny_397::prog() {
  if (!onStage(&bunny_397::prog)) return;
  Vars& v = vars();
  rt::MovieClip& figure = *boxx->child<rt::MovieClip>("boxx");

  // Facing: turned only when it moves.
  double x = boxx->x();
  if (x < v.bossPosiX) figure.setScaleX(-1);
  if (x > v.bossPosiX) figure.setScaleX(1);
  v.bossPosiX = x;

  if (v.jumpingAnimTimer > 0) {
    v.jumpingAnimTimer -= 1;
    // After the decrement, timer values 19 to 11 show picture 10 (nine frames) and 10 to 0 show
    // picture 11 (eleven frames).
    figure.gotoAndStop(v.jumpingAnimTimer > 10 ? 10 : 11);
    return;
  }
  if (v.animTimer > 0) {
    v.animTimer -= 1;
  } else {
    v.aa = kit::roll(8);
    v.animTimer = rt::random() * 10 + 2;
  }
  figure.gotoAndStop(v.aa);

  if (v.jumpTimer > 0) {
    v.jumpTimer -= 1;
  } else {
    // The wait restarts as the hop starts. It counts down only after the hop's pictures have
    // finished, because those return early.
    v.jumpTimer = rt::random() * 100;
    v.jumpingAnimTimer = 20;
    play();
  }
}

}  // namespace fight
