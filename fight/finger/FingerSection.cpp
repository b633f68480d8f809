// Section 7 of the fight frame, the finger (running frames only): drawing, following the touch,
// bash, grab and shake-off, then items, weapons and hits (their own files), and the bounds.
#include <cmath>

#include "fight/FightHub.h"
#include "fight/FightMath.h"
#include "fight/finger/FingerRules.h"
#include "kit/Random.h"
#include "shell/sound/SoundRule.h"

namespace fight {

// Each step sees what the steps before it wrote in this frame; the enemy's section, after this
// one, sees all of it.
void FightHub::fingerSection() {
  fingerDrawing();
  followTouch();
  if (act == 1 && lvl != 5) fingerBash();
  if (act == 1) shakeOff();
  fingerItems();
  fingerDamage();
  fingerBounds();
}

// The drawing shows only off a mobile device and off the closing sequence; the item clip, the
// hit area and the effects show always.
void FightHub::fingerDrawing() {
  cnt->finger->dessin->setVisible(!(lvl == 8 || mobile == 2));
}

// While touched, and during the introduction whether touched or not, the finger goes to the
// pointer; the speeds are the pointer's move in stage units, so the camera adds nothing. A lifted
// finger keeps its place, its speeds and its last point.
void FightHub::followTouch() {
  if (!(act == 0 || pressed == 2)) return;
  Container_140& world = *cnt;
  Finger_Mc& finger = *world.finger;
  double mx = mouseX();
  double my = mouseY();
  finger.setX(mx - world.x());
  finger.setY(my - world.y());
  fingerSpeedX = mx - lastPosiX;
  fingerSpeedY = my - lastPosiY;
  lastPosiX = mx;
  lastPosiY = my;
}

// Free fight, not level 5: a contact with a bashable enemy counts at most once in 11 frames (the
// wait counts down only while the enemy can be bashed). A fast one is a blow; any contact pushes
// the enemy (on level 7 only while it is knocked down) and bounces a knocked one.
void FightHub::fingerBash() {
  if (!bashable(knocked, reloading, blocking, lvl, wp)) return;
  if (bashTimer > 0) {
    bashTimer -= 1;
    return;
  }
  Container_140& world = *cnt;
  Enemy_Mc& enemy = *world.enemy;
  if (distance(*world.finger, enemy) > kBashReach) return;
  if (isBlow(fingerSpeedX, fingerSpeedY)) {
    shell::playEffect(*this, 46 + 2 * kit::roll(2));
    enemyHited = 5;
    vibrateTimer = 1;
    vibrateGo();
    rt::MovieClip& blast = *world.blast;
    blast.setX(enemy.x());
    blast.setY(enemy.y());
    blast.gotoAndPlay(2);
  }
  if (lvl != 7 || knocked == 2) {
    speedX = fingerSpeedX * 1.25;
    if (std::abs(fingerSpeedY) > 3) speedY = fingerSpeedY * 1.25;
  }
  bounceKnocked();
  bashTimer = kBashWait;
}

// Free fight: a held finger shakes itself free. A full hold gives after 40 shaking frames; each
// calm frame gives 5 back. Freed, the enemy is knocked down and thrown at twice the finger's speed.
void FightHub::shakeOff() {
  if (clipped != 2) {
    clippedEnergy = 100;
    return;
  }
  if (!isShaking(shakeOf(fingerSpeedX, fingerSpeedY))) {
    if (clippedEnergy < 100) {
      clippedEnergy += 5;  // may pass 100 for a frame
    } else {
      clippedEnergy = 100;
    }
    shakeOffSnd -= 1;
    if (shakeOffSnd < 0) shakeOffSnd = 0;
  } else {
    clippedEnergy -= 2.5;
    shakeOffSnd += 1;
    if (shakeOffSnd > 15) {
      shakeOffSnd = 0;
      shell::playEffect(*this, 20 + 2 * kit::roll(3));
    }
  }
  if (clippedEnergy <= 0) {
    knocked = 2;
    clipped = 1;
    enemyHited = 15;
    speedX = fingerSpeedX * 2;
    speedY = fingerSpeedY * 2;
  }
}

// The finger stays on the stage's 800 x 480 in world units; the steps before saw it unclamped.
void FightHub::fingerBounds() {
  Finger_Mc& finger = *cnt->finger;
  if (finger.x() < 0) finger.setX(0);
  if (finger.x() > 800) finger.setX(800);
  if (finger.y() < 0) finger.setY(0);
  if (finger.y() > 480) finger.setY(480);
}

}  // namespace fight
