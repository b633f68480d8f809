/*
 * Runs level 2's script. The set-up resets the chandelier and arms the enemy. Each running frame
 * swings the chandelier while stade is 4 or less, then runs the introduction (1 to 3), the
 * finisher (4 to 7) and the climb (8 and 9) in that order, so a stade reached in one block can run
 * in a later block in the same frame. The swing and climb maths live in level2 rule functions:
 * this code copies the state from sol_2Vars and the clips, calls them and writes the results back.
 */
#include "levels/sol_2.h"

#include <string>

#include "fight/Pool.h"
#include "levels/Cues.h"
#include "runtime/es/Text.h"
#include "runtime/random/Random.h"

namespace levels {

namespace {

// The four pieces pinned to the enemy in stade 1: offset from the enemy, piece, rotation, scale.
struct PinnedPiece {
  double dx, dy, piece, rotation, scale;
};
// Applied to pool items p[0] to p[3] in every frame of stade 1, so the pieces follow the enemy's
// current position.
constexpr PinnedPiece kPinned[4] = {
    {-20, -5, 1, -10, 3},
    {20, -5, 2, 10, 3},
    {10, 15, 3, 0, 5},
    {60, 0, 4, -10, 3},
};

}  // namespace

void sol_2::setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_2Vars& v) {
  // Rotation 0 and shake 0 give the swing a known start. Its speed, phase and side come from
  // sol_2Vars' defaults (30, slowing down, 'R').
  lustre->setRotation(0);
  v.shake = 0;
  hub.enemyWeapon = 2;
  fight::Enemy_Mc& enemy = *world.enemy;
  enemy.setX(150);
  enemy.setY(412);
}

void sol_2::runningFrame(Call& call) {
  // From stade 5 on the lamp has been dropped and is no longer swung.
  if (call.v.stade <= 4) swing(call);
  introduction(call);
  finisher(call);
  climb(call);
}

void sol_2::swing(Call& call) {
  sol_2Vars& v = call.v;
  // swingStep works on a local copy, reading the hub's shake and updating the rotation. Each field
  // is then written back to sol_2Vars.
  level2::Swing state{v.lustre_speed, v.lustre_stade, v.lustre_side, v.shake};
  rt::MovieClip& lamp = *lustre;
  double rotation = lamp.rotation();
  level2::swingStep(state, call.hub.shake, rotation);
  lamp.setRotation(rotation);
  v.lustre_speed = state.speed;
  v.lustre_stade = state.stade;
  v.lustre_side = state.side;
  v.shake = state.shake;
}

void sol_2::introduction(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;

  if (call.at(1)) {
    pose(hub, 36, 3);
    fight::Enemy_Mc& enemy = *world.enemy;
    for (int n = 0; n < 4; ++n) {
      const PinnedPiece& pin = kPinned[n];
      fight::PoolItem& piece = *world.p[n];
      piece.setX(enemy.x() + pin.dx);
      piece.setY(enemy.y() + pin.dy);
      piece.gotoAndStop(2);
      rt::MovieClip& looks = *piece.boxx;
      looks.gotoAndStop(11);
      looks.child<rt::MovieClip>("boxx_11")->gotoAndStop(pin.piece);
      piece.timer = 1000;
      piece.speedX = 0;
      piece.speedY = 0;
      piece.setRotation(pin.rotation);
      piece.setScaleX(pin.scale);
      // scaleY copies the scaleX just set, so each piece scales evenly.
      piece.setScaleY(piece.scaleX());
    }
    if (call.countdown()) {
      call.go(2, 75);
      shake(hub, 40);
      effect(hub, 14);
      effect(hub, 210);
      debris(hub, {.count = 10,
                   .kind = 1,
                   .x = enemy.x(),
                   .y = enemy.y(),
                   .speedX = 20,
                   .speedY = -200,
                   .scale = 3});
      hub.shadowForceSpeedX = 0;
    }
  }
  if (call.at(2)) {
    pose(hub, 37, 1);
    if (call.countdown()) call.go(3, 120);
  }
  if (call.at(3)) {
    bubble(hub, 8, 1);
    if (call.countdown()) {
      handOver(hub);
      call.go(4, 150);
      bubble(hub, 0, 1);
    }
  }
}

void sol_2::finisher(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_2Vars& v = call.v;
  fight::Finger_Mc& finger = *world.finger;

  // swingStep's settle test, settleWait, takes the hub's act, the hub's speeds and the countdown.
  // The marker shows only once it answers settled, here and in stade 6.
  if (call.at(4) &&
      level2::settleWait(hub.act, hub.speedX, hub.speedY, v.timer) == level2::Settle::settled) {
    showMarker(level2::kLampX, level2::kLampY, MarkerSign::left);
    if (markerPassed(hub, finger.x(), finger.y(), MarkerSign::left, level2::kSwipeRadius,
                     level2::kSwipeSpeed)) {
      hideMarker();
      shake(hub, 20);
      rt::MovieClip& lamp = *lustre;
      lamp.gotoAndPlay(2);
      lamp.setRotation(0);
      call.go(5, 100);
    }
  }
  // Stade 6 starts with countdown 0, and its block below runs in the same frame.
  if (call.at(5) && call.countdown()) call.go(6, 0);
  if (call.at(6) &&
      level2::settleWait(hub.act, hub.speedX, hub.speedY, v.timer) == level2::Settle::settled) {
    fight::Enemy_Mc& enemy = *world.enemy;
    showMarker(enemy.x(), enemy.y(), MarkerSign::touch);
    if (onMarker(markerDistance(finger.x(), finger.y()), level2::kGrabRadius)) {
      hideMarker();
      effect(hub, 90);
      hub.clipped = 2;
      hub.enemyWeapon = 1;
      pose(hub, 38);
      hub.knocked = 1;
      enemy.setScaleX(1);
      // The countdown carries over unchanged into stade 7, and from there into stades 8 and 9.
      call.go(7, v.timer);
      shake(hub, 12);
    }
  }
  if (call.at(7)) {
    showMarker(level2::kLaunchX, level2::kLaunchY, MarkerSign::up);
    if (markerPassed(hub, finger.x(), finger.y(), MarkerSign::up, level2::kSwipeRadius,
                     level2::kSwipeSpeed)) {
      // The launch.
      call.go(8, v.timer);
      hideMarker();
      effect(hub, 38);
      // This explosion is right at the finger (offset 0); floor crossings put theirs 150 above it.
      explosionAtFinger(call, 0);
      shake(hub, 125);
      // The world drops 100, as it does on every floor crossing.
      world.setY(world.y() + 100);
      v.speedUp = level2::kClimbSpeed;
      hub.cleanCnt();
      v.shots = level2::kFloors;
      // The ground moves to kGroundOutOfReach for the climb and back to kGroundAtTop in stade 9.
      hitt->setY(level2::kGroundOutOfReach);
      floors->gotoAndStop(2);
      // Every object of both sections gets a fresh layout before the first crossing. The member
      // counter ii ends at 6.
      for (v.ii = 1; v.ii <= 5; v.ii += 1) {
        newLayout(call, floorObject("boxx_1", v.ii));
        newLayout(call, floorObject("boxx_2", v.ii));
      }
    }
  }
}

void sol_2::climb(Call& call) {
  shell::MainTimeline& hub = call.hub;
  fight::Container_140& world = call.world;
  sol_2Vars& v = call.v;

  if (call.at(8)) {
    // The shake is held at 25 or more for the whole climb and is never lowered here.
    if (hub.shake < 25) hub.shake = 25;
    // Explosions still playing (frame 2) move down by speedUp along with the scroll.
    for (v.ii = 1; v.ii <= 3; v.ii += 1) {
      fight::PoolItem& blast = *world.explosion[static_cast<std::size_t>(v.ii) - 1];
      if (blast.currentFrame() == 2) blast.setY(blast.y() + v.speedUp);
    }
    // climbStep scrolls the level clip's y and counts down shots. Only its floor and lastFloor
    // answers act here.
    level2::Climb scroll{y(), v.speedUp, v.shots};
    level2::Scroll crossed = level2::climbStep(scroll);
    setY(scroll.y);
    v.shots = scroll.shots;
    if (crossed == level2::Scroll::floor) floorCrossing(call);
    if (crossed == level2::Scroll::lastFloor) lastFloor(call);
  }
  if (call.at(9)) {
    hitt->setY(level2::kGroundAtTop);
    level2::Climb scroll{y(), v.speedUp, v.shots};
    // topStep eases the scroll. Only speedUp and y are written back; shots is left as it was.
    level2::topStep(scroll);
    v.speedUp = scroll.speedUp;
    setY(scroll.y);
    // The win waits for restedAfterThrow on the hub's speeds and the carried countdown.
    if (level2::restedAfterThrow(hub.speedX, hub.speedY, v.timer)) win(hub);
  }
}

void sol_2::floorCrossing(Call& call) {
  fight::Container_140& world = call.world;
  sol_2Vars& v = call.v;
  world.setY(world.y() + 100);
  explosionAtFinger(call, -150);
  // aa is drawn first, and floorDebris picks the debris count, kind and scale from it. The
  // newLayout calls below then overwrite aa.
  v.aa = rt::random() * 100;
  level2::FloorDebris pieces = level2::floorDebris(v.aa);
  debrisAtFinger(call, pieces.count, pieces.kind, pieces.scale);
  // Each lower object takes its upper twin's x, scale and visibility before the upper one gets a
  // new layout.
  for (v.ii = 1; v.ii <= 5; v.ii += 1) {
    rt::MovieClip& upper = floorObject("boxx_1", v.ii);
    rt::MovieClip& lower = floorObject("boxx_2", v.ii);
    lower.setX(upper.x());
    lower.setScaleX(upper.scaleX());
    lower.setVisible(upper.visible());
    newLayout(call, upper);
  }
}

void sol_2::lastFloor(Call& call) {
  shell::MainTimeline& hub = call.hub;
  sol_2Vars& v = call.v;
  // The sky's boxx_2 and the floors go to their top frames.
  hub.sky->boxx_2->gotoAndStop(2);
  floors->gotoAndStop(3);
  call.go(9, v.timer);
  hub.knocked = 2;
  pose(hub, 0);
  // The enemy is released (clipped 1), with limitOn_Up set to 1 on the hub. It is thrown up and to
  // the left at speed (-100, -300).
  hub.limitOn_Up = 1;
  hub.clipped = 1;
  shake(hub, 65);
  hub.speedX = -100;
  hub.speedY = -300;
  // speedUp resets to kClimbSpeed for stade 9's easing.
  v.speedUp = level2::kClimbSpeed;
  explosionAtFinger(call, -150);
  debrisAtFinger(call, 10, 1, 5);
}

void sol_2::explosionAtFinger(Call& call, double offset) {
  fight::Finger_Mc& finger = *call.world.finger;
  // take hands the lambda a pool item chosen with hub.explosion_nb as its counter. The lambda
  // places the item offset from the finger and scales it 1.5.
  fight::take(call.world.explosion, call.hub.explosion_nb, [&](fight::PoolItem& blast) {
    blast.setX(finger.x());
    blast.setY(finger.y() + offset);
    blast.setScaleX(1.5);
    blast.setScaleY(1.5);
  });
}

void sol_2::debrisAtFinger(Call& call, double count, double kind, double scale) {
  fight::Finger_Mc& finger = *call.world.finger;
  // The debris takes the finger's horizontal speed and a fixed upward speed of -20.
  debris(call.hub, {.count = count,
                    .kind = kind,
                    .x = finger.x(),
                    .y = finger.y(),
                    .speedX = call.hub.fingerSpeedX,
                    .speedY = -20,
                    .scale = scale});
}

// numberToString turns n 1 to 5 into the names ob_1 to ob_5.
rt::MovieClip& sol_2::floorObject(const char* section, double n) {
  return *floors->child<rt::MovieClip>(section)->child<rt::MovieClip>("ob_" +
                                                                      rt::es::numberToString(n));
}

void sol_2::newLayout(Call& call, rt::MovieClip& object) {
  double r1 = rt::random();
  double r2 = rt::random();
  double r3 = rt::random();
  // The layout is worked out from the object's current scaleX and three draws. The third draw,
  // times 100, is kept in aa.
  level2::Layout layout = level2::newLayout(object.scaleX(), r1, r2, r3);
  object.setX(layout.x);
  object.setScaleX(layout.scaleX);
  object.setVisible(layout.visible);
  call.v.aa = r3 * 100;
}

}  // namespace levels
