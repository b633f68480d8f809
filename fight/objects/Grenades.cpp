// The grenade step: flight, fuse, explosion, the drop to the floor and the mark.
#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/objects/ObjectRules.h"
#include "fight/objects/ObjectSteps.h"
#include "runtime/random/Random.h"

namespace fight {

namespace {

// The phases the grenade's child `boxx` shows.
constexpr int kLive = 1;
constexpr int kExploded = 2;
constexpr int kMark = 3;

void fly(FightHub& hub, PoolItem& grenade) {
  double gravity = hub.gravity;
  grenade.setX(grenade.x() + grenade.speedX * gravity);
  grenade.setY(grenade.y() + grenade.speedY * gravity);
  grenade.setRotation(grenade.rotation() + grenade.speedX * 3);
  grenade.speedX *= 1 - 0.05 * gravity;
  grenade.speedY = fallSpeed(grenade.speedY, gravity, 15);
  turnAtViewEdges(hub, grenade, true);
  // Only a fast fall bounces: a slow grenade sinks on into the ground, a tenth faster each
  // frame, until it is fast enough to be thrown back up.
  if (onGround(hub, grenade) && grenade.speedY > 5) {
    grenade.setY(grenade.y() + grenade.speedY * -1.5);
    grenade.speedY *= -0.3;
  }
}

void findFloor(FightHub& hub, PoolItem& grenade, rt::MovieClip& phase) {
  if (onGround(hub, grenade)) {
    phase.gotoAndStop(kMark);
    hub.partsGoTypee = 1;
    hub.partsGoPosiX = grenade.x();
    hub.partsGoPosiY = grenade.y();
    hub.partsGoSpeedX = 0;
    hub.partsGoSpeedY = -20;
    hub.partsGoScale = 4;
    hub.partsGo = 5;
    return;
  }
  double drop = 50 + rt::random() * 20;
  grenade.distanceFloor -= drop;
  if (grenade.distanceFloor <= 0) grenade.gotoAndStop(1);
  grenade.setY(grenade.y() + drop);
}

void explode(FightHub& hub, PoolItem& grenade, rt::MovieClip& phase) {
  grenade.setRotation(0);
  phase.gotoAndStop(kExploded);
  Container_140& world = *hub.cnt;
  PoolItem& explosion = take(world.explosion, hub.explosion_nb, [&](PoolItem& item) {
    item.setX(grenade.x());
    item.setY(grenade.y());
    item.setScaleX(2);
    item.setScaleY(2);
  });
  if (explosionReaches(distance(*world.finger, explosion)) && hub.hited < 20) hub.hited = 20;
  hub.shake = 45;
}

}  // namespace

void grenadeStep(FightHub& hub, PoolItem& grenade) {
  if (grenade.currentFrame() != 2) return;
  rt::MovieClip& phase = *grenade.boxx;
  if (phase.currentFrame() == kLive) fly(hub, grenade);
  if (phase.currentFrame() == kExploded) {
    findFloor(hub, grenade, phase);
    // Gone idle without a floor: its phase clip went with frame 2, nothing more to do.
    if (grenade.currentFrame() != 2) return;
  }
  if (grenade.timer > 0) {
    grenade.timer -= 1;
  } else if (phase.currentFrame() == kLive) {
    explode(hub, grenade, phase);
  }
}

}  // namespace fight
