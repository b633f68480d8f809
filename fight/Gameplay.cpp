// The fight frame `gameplay`: its sections in order with their gates, and the sections that
// frame the fight (view edges, pause rule, game over, music and volumes).
#include "fight/FightHub.h"
#include "kit/Countdown.h"
#include "runtime/display/Stage.h"
#include "shell/sound/SoundRule.h"

namespace fight {

void FightHub::gameplay(rt::Event&) {
  if (followersStartIn_ > 0 && --followersStartIn_ == 0) followersOnActors();
  viewEdges();
  if (pausedd == 1) achievementsSection();
  hintsSection();
  pauseRule();
  statusDisplaySection();
  if (pausedd == 1 && act == 3) {
    gameOver();
    // Left for the sub menu: the fight's clips are gone.
    if (!inFightPlace()) return;
  }
  if (pausedd == 1) fingerSection();
  if (pausedd == 1) enemySection();
  if (pausedd == 1) objectSection();
  if (pausedd == 1) cameraAndSky();
  if (pausedd == 1 && shake > 0) screenShake();
  containerClamp();
  soundSection();
  bubbleArt();
}

void FightHub::viewEdges() {
  rt::Stage& stage = kit::stageOf(*this);
  stage.setFocus(stage.self());
  Container_140& world = *cnt;
  cntLimit_Left = -world.x();
  cntLimit_Right = -world.x() + 800;
  cntLimit_Up = -world.y();
}

void FightHub::pauseRule() {
  canPaused = 2;
  if (lvl == 8) canPaused = 1;
  StatusOverlay_Mc& overlay = *interr;
  PausePanel_Mc& panel = *overlay.panell;
  if (pausedd == 1 && panel.currentFrame() == 1 && canPaused == 2 &&
      overlay.tuto->currentFrame() == 1) {
    if (pressed == 2) {
      if (overlay.lieux->currentFrame() >= 150) pauseReleaseTimer = pauseReleaseTimer_st;
    } else if (pauseReleaseTimer > 0) {
      pauseReleaseTimer -= 1;
    } else {
      pausedd = 2;
      panel.gotoAndStop(2);
    }
  } else {
    pauseReleaseTimer = pauseReleaseTimer_st;
  }
}

void FightHub::gameOver() {
  interr->panell->gotoAndStop(50);
  if (kit::countdown(gameOverTimer)) {
    fromWin = 3;
    gotoSubMenu();
  }
}

void FightHub::soundSection() {
  shell::keepTrack(*this);
  double volume = st_volum / 100;
  if (pausedd == 2) volume *= 0.1;
  shell::setVolumes(*this, volume);
  applyQualitySetting();
}

}  // namespace fight
