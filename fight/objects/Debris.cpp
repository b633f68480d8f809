// Debris: checkParts turns the debris request into pieces of the pool p_1..p_10, the debris step
// moves each piece in flight.
#include <cmath>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/objects/ObjectRules.h"
#include "fight/objects/ObjectSteps.h"
#include "kit/Random.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"
#include "shell/sound/SoundRule.h"

namespace fight {

namespace {

// objectsBroken + 1 in the record.
void countObjectBroken(FightHub& hub) {
  // The count is read and written back through the same key, so each call adds exactly one.
  shell::PlayerRecord record = hub.record();
  record.set(shell::key::objectsBroken, record.number(shell::key::objectsBroken) + 1);
}

}  // namespace

// Places one piece of the debris request per call. partsGo counts the pieces still owed and the
// object section calls this three times a frame, so a request of 5 is placed as 3 pieces, then 2
// the next frame.
void FightHub::checkParts() {
  if (!(partsGo > 0)) return;
  std::optional<double> variants = debrisVariants(partsGoTypee);
  if (!variants) {
    // No look for this kind: the request is dropped whole instead of failing every frame.
    rt::warnLog("a debris request of kind " + rt::es::numberToString(partsGoTypee) +
                " is refused: only kinds 1 to 4 have a look");
    partsGo = 0;
    return;
  }
  // Each placed piece also counts as one broken object in the record.
  partsGo -= 1;
  countObjectBroken(*this);
  take(cnt->p, part_nb, [&](PoolItem& piece) {
    // Kind 1 shows look frame 11 and its child boxx_11; kind 4 shows frame 14 and boxx_14.
    double lookFrame = partsGoTypee + 10;
    rt::MovieClip& looks = *piece.boxx;
    looks.gotoAndStop(lookFrame);
    looks.child<rt::MovieClip>("boxx_" + rt::es::numberToString(lookFrame))
        ->gotoAndStop(rt::round(rt::random() * (*variants - 1) + 1));
    // Positions spread ±25 around the request point, and speeds spread ±10 around the requested
    // speed.
    piece.setX(partsGoPosiX + rt::random() * 50 - 25);
    piece.setY(partsGoPosiY + rt::random() * 50 - 25);
    piece.speedX = partsGoSpeedX + rt::random() * 20 - 10;
    piece.speedY = partsGoSpeedY + rt::random() * 20 - 10;
    // Scale varies by ±0.25 around partsGoScale, and y copies x so the piece keeps its
    // proportions.
    piece.setScaleX(partsGoScale + (rt::random() * 50 - 25) / 100);
    piece.setScaleY(piece.scaleX());
    // A piece lives 400 to 600 frames.
    piece.timer = rt::random() * 200 + 400;
  });
}

void turnAtViewEdges(const FightHub& hub, PoolItem& item, bool topIsWall) {
  if (item.x() < hub.cntLimit_Left) item.speedX = -item.speedX;
  if (item.x() > hub.cntLimit_Right) item.speedX = -item.speedX;
  if (topIsWall && item.y() < hub.cntLimit_Up) item.speedY = -item.speedY;
}

bool onGround(FightHub& hub, PoolItem& item) {
  Container_140& world = *hub.cnt;
  item.p1x = world.x() + item.x();
  item.p1y = world.y() + item.y();
  return world.ground(hub.lvl).hitTestPoint(item.p1x, item.p1y, true);
}

void debrisStep(FightHub& hub, PoolItem& piece) {
  // Only active pieces (frame 2) move; frame 1 is idle in the pool.
  if (piece.currentFrame() != 2) return;
  double gravity = hub.gravity;
  // The piece moves by its current speeds before debrisMotion changes them, so the new speeds act
  // from the next frame.
  piece.setX(piece.x() + piece.speedX * gravity);
  piece.setY(piece.y() + piece.speedY * gravity);
  piece.setRotation(piece.rotation() + piece.speedX * 2);
  Speeds speeds = debrisMotion(hub.lvl, {piece.speedX, piece.speedY}, gravity);
  piece.speedX = speeds.x;
  piece.speedY = speeds.y;

  turnAtViewEdges(hub, piece, hub.limitOn_Up == 2);
  if (onGround(hub, piece)) {
    // A piece falling at 10 is lifted 15 and bounces up at -3. At 5 or below it stops falling.
    if (piece.speedY > 5) {
      piece.setY(piece.y() + piece.speedY * -1.5);
      piece.speedY *= -0.3;
    } else {
      piece.speedY = 0;
    }
  }

  if (fingerKicksDebris(hub.lvl)) {
    // canTouchFinger is a cooldown. After a kick the piece ignores the finger for 15 frames, so
    // one touch does not reverse it on every frame.
    if (piece.canTouchFinger > 0) {
      piece.canTouchFinger -= 1;
    } else if (distance(*hub.cnt->finger, piece) <= 50) {
      shell::playEffect(hub, 2 * kit::roll(3) + 120);
      piece.canTouchFinger = 15;
      // A finger moving at 6 or more (summed absolute speeds) throws the piece. For example,
      // finger speeds 4 and -3 give the piece speeds 5 and -3.75.
      if (std::abs(hub.fingerSpeedX) + std::abs(hub.fingerSpeedY) >= 6) {
        piece.speedX = hub.fingerSpeedX * 1.25;
        piece.speedY = hub.fingerSpeedY * 1.25;
      } else {
        piece.speedX = -piece.speedX;
        piece.speedY = -piece.speedY;
      }
    }
  }

  // When the timer runs out, the piece returns to frame 1, idle and free for the pool.
  if (piece.timer > 0) {
    piece.timer -= 1;
  } else {
    piece.gotoAndStop(1);
  }
}

}  // namespace fight
