// The fight place's set-up `frame51`, the fight variables' start values and the test keys.
#include <cmath>
#include <string>

#include "fight/FightHub.h"
#include "fight/FightTuning.h"
#include "runtime/core/Trace.h"
#include "runtime/display/Stage.h"
#include "shell/PlayerRecord.h"

namespace fight {

namespace {
// The pictures held while the fight's set-up runs: the set-up's own frame (the movie's defaults
// under the level's frame 1) and the first running frame, whose level script writes the enemy's
// place and pose after the fight frame has run; the fight frame after it shows them.
constexpr int kSetUpPictures = 2;
}  // namespace

FightHub::FightHub() {
  frameScript(51, &FightHub::frame51);
}

double FightHub::wpTimerOf(double n) const {
  if (!(n >= 1 && n <= 6) || std::trunc(n) != n) return rt::NaN;
  return wpTimers[static_cast<std::size_t>(n) - 1];
}

bool FightHub::inFightPlace() const {
  return gotoPlace == 4 && currentScene() == "Scene 2";
}

void FightHub::frame51() {
  kit::stageOf(*this).holdPicture(kSetUpPictures);
  followersStartIn_ = kSetUpPictures;
  addSoundHolder();
  gotoPlace = 4;
  act = 0;
  pausedd = 1;
  canPaused = 2;
  gravity = 1;
  writeFightDefaults();

  DamageFactors factors = damageFactors(lvl, record().number(shell::key::dif));
  enemyDegat = factors.enemyDegat;
  fingerDegat = factors.fingerDegat;
  music = musicForLevel(lvl, music);

  cnt->gotoAndStop(lvl);
  sky->gotoAndStop(lvl);
  Finger_Mc& finger = *cnt->finger;
  finger.setX(lastPosiX);
  finger.setY(lastPosiY);
  energy = energy_st;
  shotsGiven = 0;
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &FightHub::gameplay);
  kit::stageOf(*this).addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &FightHub::myKeyDown);
}

void FightHub::writeFightDefaults() {
  // Energies and hits (energy and shotsGiven wait for the level's frame).
  energy_st = 100;
  enemyEnergy = 100;
  hited = 0;
  enemyHited = 0;

  // Enemy state.
  enemyWeapon = 1;
  clipped = 1;
  clippedEnergy = 100;
  knocked = 1;
  knockedTimer_st = knockedTimeForLevel(lvl);
  knockedTimer = knockedTimer_st;
  animFrame = 1;
  customAnim = 0;
  aimFinger = 1;
  lookAtFinger = 1;
  reloading = 1;
  reloadingTimer_st = 110;
  reloadingTimer = 110;
  attackingTimer = 15;
  attackingShots_st = 50;
  attackingShots = 50;
  attackingShotsTimer = 0;
  blocking = 1;
  blockingTimer = 0;
  canBlockTimer = 0;
  grenadeTimer = 0;
  noEnemyHitedSnd = 1;

  // Enemy motion.
  speedX = 0;
  speedY = 0;
  speedRun = 8;
  sideMulti = 1;
  jumping = 1;
  running = 1;
  falling = 1;
  fromFalling = 1;
  rolling = 1;
  jumpDelay = 0;
  onWall = 0;
  jumpLandingTimer_st = 100;
  jumpLandingTimer = 100;
  limitOn_Left = 2;
  limitOn_Right = 2;
  limitOn_Up = 2;
  shadowForceSpeedX = 0;
  shadowForceSpeedY = 0;

  // Finger and items.
  lastPosiX = 600;
  lastPosiY = 150;
  fingerSpeedX = 0;
  fingerSpeedY = 0;
  bashTimer = 0;
  shakeOffSnd = 0;
  distX = 0;
  distY = 0;
  distTot = 0;
  wp = 0;
  wpNew = 0;
  wpTimer = 0;
  wpTimerAtStart = 1;
  wpTimers = {150, 150, 750, 750, 750, 750};
  turretTimer_st = 3;
  turretTimer = 3;
  eletrifyTimer = 0;
  bagetteTaken = 1;
  bagetteTakenStade = 1;

  // Camera, status display, achievements, hints, pause, game over.
  shake = 0;
  cntLimit_Left = 0;
  cntLimit_Right = 0;
  cntLimit_Up = 0;
  camSx = 0;
  camSy = 0;
  cntPosiX = 0;
  cntPosiY = 0;
  achivGo = 0;
  achivTimer = 150;
  tutoTimer = 150;
  tutoTimer2 = 0;
  pauseReleaseTimer_st = 10;
  pauseReleaseTimer = 150;
  gameOverTimer = 150;
  bulleMsg = 0;
  bulleWho = 1;
  bulleSx = 0;
  bulleSy = 0;

  // The debris request.
  partsGo = 0;
  partsGoPosiX = 0;
  partsGoPosiY = 0;
  partsGoSpeedX = 0;
  partsGoSpeedY = 0;
  partsGoTypee = 0;
  partsGoScale = 0;

  // Pool cursors.
  bullet_nb = 1;
  turretbullet_nb = 1;
  douille_nb = 1;
  part_nb = 1;
  blood_nb = 1;
  spark_nb = 1;
  explosion_nb = 1;
  grenade_nb = 1;
  fire_nb = 1;

  // Working values.
  p1x = 0;
  p1y = 0;
  ii = 0;
  aa = 0;
  bb = 0;
}

void FightHub::myKeyDown(rt::KeyboardEvent& event) {
  // The keys act only in the fight place, and 1 and 2 only toward a level that exists (1..8, the
  // closing sequence included): from another place they would start a fight out of the menus.
  if (!inFightPlace()) return;
  double key = event.keyCode;
  if (key == 84) {
    enemyHited = 15;
  } else if (key == 49) {
    if (lvl - 1 >= 1 && lvl - 1 <= 8) {
      lvl -= 1;
      gotoLoadingGameplay();
    }
  } else if (key == 50) {
    if (lvl + 1 >= 1 && lvl + 1 <= 8) {
      lvl += 1;
      gotoLoadingGameplay();
    }
  }
}

}  // namespace fight
