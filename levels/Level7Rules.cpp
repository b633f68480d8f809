/*
 * Level 7's rules as value functions. The gun and flame helpers take a state and return it one
 * frame later. gunStep moves with the current speeds and only then updates them; its fall comes
 * from gunFallSpeed, and a flame's rise comes from flameRiseSpeed. fireSoundEffect and
 * watchLanding change the state passed to them in place. fightRules updates a FightRound and
 * returns flags that the caller acts on.
 */
#include "levels/Level7Rules.h"

#include <cmath>

#include "fight/enemy/EnemyRules.h"
#include "runtime/core/Number.h"

namespace levels {

double gunFallSpeed(double speedY, double slowmotion) {
  // The enemy's rule in the air with the time factor as its gravity, held at 50.
  speedY = fight::airborneSpeedY(speedY, slowmotion);
  if (speedY > 50) speedY = 50;
  return speedY;
}

GunFlight gunStep(GunFlight gun, double slowmotion, double drag) {
  double s = slowmotion;
  // The position moves with the old speeds before they change.
  gun.x += gun.speedX * s;
  gun.y += gun.speedY * s;
  gun.rotation += gun.speedR * s;
  gun.speedX *= 1 - drag * s;
  gun.speedY = gunFallSpeed(gun.speedY, s);
  gun.speedR *= 1 - 0.05 * s;
  return gun;
}

FlameSpeed flameSpeed(double distX, double distY) {
  double distTot = std::abs(distX) + std::abs(distY);
  if (distTot == 0) return {0, 0};
  // For an aim of (30, -10), distTot is 40, which gives a speed of (22.5, -3.75).
  return {2 * (distX * 15 / distTot), distY * 15 / distTot};
}

double flameRiseSpeed(double speedY) {
  if (speedY > 0.5) speedY *= 0.97;
  // The three rules run one after another: a speed of 0 becomes -1 here and then -1.05 on the next
  // line, within the same call.
  if (speedY > -1 && speedY <= 0.5) speedY = -1;
  if (speedY <= -1) speedY *= 1.05;
  return speedY;
}

FlameMotion flameStep(FlameMotion flame) {
  flame.alpha -= 0.02;
  flame.scaleX += 0.1;
  flame.scaleY += 0.13;
  flame.x += flame.speedX;
  flame.y += flame.speedY;
  // The rotation is set, not added to, and it uses speedX before this frame's 5% loss.
  flame.rotation = flame.speedX * -2.5;
  flame.speedX *= 0.95;
  flame.speedY = flameRiseSpeed(flame.speedY);
  return flame;
}

double fireSoundEffect(double& fireSndOnTimer) {
  if (fireSndOnTimer > 0) {
    fireSndOnTimer -= 1;
    return 102;
  }
  return 104;
}

bool watchLanding(LandingWatch& watch, double speedX, double speedY, double stillTime) {
  if (speedY < watch.detectSpeedY) {
    // The screen shakes only on the first slowing frame after a frame that did not slow.
    if (watch.detectStade == 2) watch.shake = std::abs(speedY) * 3;
    watch.detectStade = 1;
  } else {
    watch.detectStade = 2;
  }
  watch.detectSpeedY = speedY;
  // A speed of (1.5, 1) sums to 2.5 and restarts the countdown.
  if (std::abs(speedX) + std::abs(speedY) > 2) {
    watch.timer = stillTime;
    return false;
  }
  if (watch.timer > 0) {
    watch.timer -= 1;
    return false;
  }
  return true;
}

FightOutcome fightRules(FightRound& r) {
  FightOutcome out;
  // 1. The attack cycle.
  if (r.attackCooling > 0) {
    r.attackCooling -= 1;
    r.reloading = 2;
    r.emotion = 4;
  } else {
    r.emotion = 1;
    r.reloading = 1;
    r.attackingTimer = 1000000;
    if (r.attackTimer > 0) {
      r.attackTimer -= 1;
      if (r.flameTimer > 0) {
        r.flameTimer -= 1;
      } else {
        if (r.shake < 6) r.shake = 6;
        r.flameTimer = r.flameTimer_st;
        out.flame = true;
      }
    }
    // The negated test also ends the attack when attackTimer is NaN.
    if (!(r.attackTimer > 0)) {
      r.attackCooling = r.attackCooling_st;
      r.attackTimer = r.attackTimer_st;
    }
  }
  // 2. The knock-down rule.
  if (r.knocked == 1) {
    if (r.fromKnocked == 2) {
      r.fromKnocked = 1;
      // The 20 is given once, on the first standing frame after the rule's knock-down.
      r.enemyEnergy += kRecovery;
    }
    if (r.enemyEnergy < r.energyToKnocked) {
      r.enemyEnergy = r.energyToKnocked;
      r.knocked = 2;
      r.knockedTimer = kKnockedFrames;
      // With kKnockedFrames at 200, attacks pause for 300 frames.
      r.attackCooling = r.knockedTimer + 100;
      r.fromKnocked = 2;
    }
  }
  // 3. The pit rule (the caller skips the return to the pit for a beaten enemy).
  if (r.enemyY > kPitDepth && r.bagetteTaken != 2) {
    out.pit = true;
    r.fromKnocked = 1;
    // Each fall lowers the knock-down floor by 20, so the enemy has to be worn lower before the
    // next knock-down.
    r.energyToKnocked -= kFloorDrop;
  }
  // 4. The end rule.
  if (r.act == 2) out.beaten = true;
  return out;
}

GunFlight gunOnFloor(GunFlight gun) {
  // The negated test also leaves a gun with a NaN y untouched.
  if (!(gun.y > kGunFloor)) return gun;
  gun.y = kGunFloor;
  if (gun.speedY > 4) {
    // A fall at 10 bounces up at -3.4.
    gun.speedY *= -0.34;
    gun.speedX = -gun.speedX;
    gun.speedR = -gun.speedR;
  } else {
    gun.rotation += (0 - gun.rotation) * 0.3;
    gun.speedX = 0;
    gun.speedY = 0;
    gun.speedR = 0;
  }
  return gun;
}

HeldGun heldGun(double fingerX, double fingerY) {
  // The tilt is -50 at y 0, 0 at y 240 and 50 at y 480.
  return {fingerX - 30, fingerY + 20, fingerY * 100 / 480 - 50};
}

double coolBeam(double burn) {
  burn -= 1;
  return burn < 1 ? 1 : burn;
}

double heatMeterFrame(double burn) {
  // A burn of 300 gives 100 and 150 gives 50, while 1 rounds to 0 and is raised to 1.
  double frame = rt::round(burn * 100 / 300);
  return frame < 1 ? 1 : frame;
}

}  // namespace levels
