// Step 5 of the finger section: the item in use, its request, its countdown, the Red Pill and the
// Riot Shield; the other items' weapons are fight/finger/FingerWeapons.cpp.
#include <string>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/Pool.h"
#include "fight/finger/FingerRules.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "shell/PlayerRecord.h"

namespace fight {

// Free fight only: outside it the item clip shows nothing and the item in use, its time left
// and a pending request all wait. The item clip shows the item of the frame before, so a change
// shows from the next frame.
void FightHub::fingerItems() {
  FingerWeapons_Mc& weapons = *cnt->finger->weapons;
  if (act != 1) {
    weapons.gotoAndStop(1);
    return;
  }
  weapons.gotoAndStop(wp + 10);
  if (wpNew == wp) wpNew = 0;  // the item in use, or the request taken last frame
  if (wpNew != 0) takeItemRequest();
  // The take frame counts: an item acts in exactly as many frames as its full time.
  if (wp != 0) {
    if (wpTimer > 0) {
      wpTimer -= 1;
    } else {
      wp = 0;
      bagetteTaken = 1;  // a chopsticks hold ends with its item
    }
  }
  if (wp == item::redPill) energy = 100;
  if (wp == item::riotShield) riotShield();
  if (wp == item::machineGun) machineGun();
  if (wp == item::electricity) electricity();
  if (wp == item::chopsticks) chopsticks();
}

// Puts the requested item in use for its full time, taking one from the record's stock (saved
// by the sub menu later). Only an item in stock is taken: a record without the item's count, or
// a count below 1, drops the request with a warning and leaves the stock as it is. A new item
// replaces the one in use (its time left is lost) and ends a chopsticks hold.
void FightHub::takeItemRequest() {
  shell::PlayerRecord stock = record();
  std::string key = shell::key::wp_n(wpNew);
  double count = stock.number(key);
  if (!stock.has(key) || !(count >= 1)) {
    rt::warnLog(
        "item " + rt::es::numberToString(wpNew) + " requested, but the player record " +
        (stock.has(key) ? "holds " + rt::es::numberToString(count) + " of it" : "has no " + key) +
        "; nothing taken");
    wpNew = 0;
    return;
  }
  wp = wpNew;
  stock.set(key, count - 1);
  wpTimer = wpTimerOf(wp);
  wpTimerAtStart = wpTimer;
  // The item gauge jumps onto the finger's energy bar (the status display eases it from there).
  if (wp <= item::redPill)
    interr->statusBar->child<rt::MovieClip>("wptimer")->setX(715 - energy * 279 / 100);
  bagetteTaken = 1;
}

// While the shield is in use: no hold, the shield faces the enemy, and a hit is absorbed into a
// spark and a screen shake instead of damage.
void FightHub::riotShield() {
  clipped = 1;
  Container_140& world = *cnt;
  Finger_Mc& finger = *world.finger;
  // In the take frame the item clip still shows the previous item: the shield turns from the
  // next frame on (the rest of the step acts at once).
  if (rt::MovieClip* shield = finger.weapons->boxx_3.get())
    turnToward(*shield, angleFrom(finger, *world.enemy));
  if (hited != 0) {
    take(world.spark, spark_nb, [&](PoolItem& spark) {
      spark.setX(finger.x());
      spark.setY(finger.y());
    });
    raiseTo(shake, hited * 3);
    hited = 0;
  }
}

}  // namespace fight
