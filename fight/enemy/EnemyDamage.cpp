// The enemy's damage, defeat and pose: the knock-down and the roll, the shock and chopsticks
// sounds, the tilt, damage with the difficulty's factor, expression and defeat, and the pose
// (steps 9, 10, 18, 21, 22, 23).
#include "fight/enemy/EnemyRules.h"
#include "fight/enemy/EnemySteps.h"
#include "kit/Random.h"

namespace fight {

namespace {

// The hub's sound flags of the shock and of the chopsticks (1 or 2; unset before their first
// use), kept in the hub's own allVars.
constexpr const char* kFromElectricity = "fromElectricity";
constexpr const char* kFromForceBaguette = "fromForceBaguette";

}  // namespace

// A knocked-down enemy has its magazine refilled; after `knockedTimer_st` frames down it gets
// up and rolls away from the finger, unless it is beaten (energy 0 or less).
void EnemySteps::knockedCountdown() {
  FightHub& h = hub_;
  if (h.knocked == 2) {
    h.attackingShots = h.attackingShots_st;
    if (h.knockedTimer > 0) {
      h.knockedTimer -= 1;
    } else if (h.enemyEnergy > 0) {
      h.knocked = 1;
      h.rolling = 2;
      h.speedX = -20 * h.sideMulti;
    }
  } else {
    h.knockedTimer = h.knockedTimer_st;
  }
}

// Effect 142 starts a shock and 144 ends it; 148 starts a chopsticks hold and 150 ends it.
void EnemySteps::soundFlags() {
  FightHub& h = hub_;
  rt::Object& flags = h.vars();
  if (h.eletrifyTimer > 0) {
    h.eletrifyTimer -= 1;
    if (flags.get(kFromElectricity).toNumber() == 1) effect(142);
    flags.set(kFromElectricity, 2);
  } else {
    if (flags.get(kFromElectricity).toNumber() == 2) effect(144);
    flags.set(kFromElectricity, 1);
  }
  if (h.bagetteTaken == 2) {
    if (flags.get(kFromForceBaguette).toNumber() == 1) effect(148);
    flags.set(kFromForceBaguette, 2);
  } else {
    if (flags.get(kFromForceBaguette).toNumber() == 2) effect(150);
    flags.set(kFromForceBaguette, 1);
  }
}

// A knocked-down body leans with its sliding speed.
void EnemySteps::tilt() {
  FightHub& h = hub_;
  rt::MovieClip& anims = *enemy().anims;
  anims.setRotation(h.knocked == 2 ? -(h.speedX * 4 * h.sideMulti) : 0);
}

// The pending request becomes lost energy (x enemyDegat), a cry unless silenced, shake and
// blood (none during a shock); each request counts one hit in `shotsGiven`.
void EnemySteps::damage() {
  FightHub& h = hub_;
  if (h.enemyHited == 0) return;
  h.shotsGiven += 1;
  if (h.noEnemyHitedSnd == 1) effect(40 + 2 * kit::roll(2));
  h.noEnemyHitedSnd = 1;
  h.enemyEnergy -= h.enemyHited * h.enemyDegat;
  if (h.shake < h.enemyHited * 3) h.shake = h.enemyHited * 3;
  if (h.eletrifyTimer <= 0) bloodSplash(1 + h.enemyHited * 3 / 100);
  h.enemyHited = 0;
}

// The expression in the fight's phases; the enemy beaten in the free fight: act 2, it lets go
// of the finger and falls.
void EnemySteps::expressionAndDefeat() {
  FightHub& h = hub_;
  if (h.act == 1 || h.act == 2 || h.act == 3) {
    if (h.knocked == 2) {
      h.emotion = 3;
    } else if (h.bagetteTaken == 2) {
      h.emotion = 4;
    } else {
      h.emotion = 1;
    }
  }
  if (h.enemyEnergy <= 0 && h.act == 1) {
    h.act = 2;
    h.clipped = 1;
    h.knocked = 2;
  }
}

// The holder shows the chosen pose; the frame it already shows keeps its animation running.
void EnemySteps::choosePose() {
  FightHub& h = hub_;
  h.animFrame = pose({.customAnim = h.customAnim,
                      .bagetteTaken = h.bagetteTaken,
                      .eletrifyTimer = h.eletrifyTimer,
                      .knocked = h.knocked,
                      .rolling = h.rolling,
                      .reloading = h.reloading,
                      .running = h.running,
                      .clipped = h.clipped,
                      .falling = h.falling,
                      .onWall = h.onWall});
  enemy().anims->gotoAndStop(h.animFrame);
}

}  // namespace fight
