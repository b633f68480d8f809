// The four places of the main timeline: entry frames, per-frame handlers and the gotos.
#include "runtime/core/ScriptAbort.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/LoadingCubes_2_130.h"
#include "shell/MainTimeline.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/sound/SoundRule.h"
#include "shell/sound/muzsfx.h"

namespace shell {

namespace {

rt::Object& object(const std::shared_ptr<rt::Object>& o, const char* name) {
  if (!o) throw rt::ScriptAbort(std::string("the hub's ") + name + " is null");
  return *o;
}

template <class T>
T& placed(const std::shared_ptr<T>& member, const char* name) {
  if (!member) throw rt::ScriptAbort(std::string("the hub has no placed ") + name);
  return *member;
}

}  // namespace

void MainTimeline::addSoundHolder() {
  muzsfx = rt::make<::shell::muzsfx>();
  muzsfx->setName("muzsfx");
  addChildAt(muzsfx, 0);
}

void MainTimeline::gotoClear() {
  if (gotoPlace == 1) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &MainTimeline::mainMenu);
  } else if (gotoPlace == 2) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &MainTimeline::subMenu);
  } else if (gotoPlace == 3) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &MainTimeline::loadingGameplay);
  } else if (gotoPlace == 4) {
    // The fight's handler `gameplay` is removed here once the fight is built.
  } else {
    return;
  }
  removeChild(muzsfx);
}

void MainTimeline::gotoMainMenu() {
  gotoClear();
  gotoAndStop(20, "Scene 1");
}

void MainTimeline::gotoSubMenu() {
  gotoClear();
  gotoAndStop(40, "Scene 1");
}

void MainTimeline::gotoLoadingGameplay() {
  gotoClear();
  gotoAndStop(50, "Scene 1");
}

void MainTimeline::gotoGameplay() {
  gotoClear();
  gotoAndStop(1, "Scene 2");
}

void MainTimeline::frame20() {
  addSoundHolder();
  ourAdVars = rt::Object::make();
  rt::SoundMixer::stopAll();
  allVars = rt::Object::make();
  userVars = newRecord();
  mobileAdType = 1;
  product = 1;
  costume = 1;
  lvl = 1;
  music = 8;
  pressed = 1;
  emotion = 1;
  enemyWeapon = 1;
  energy = 100;
  shotsGiven = 65;
  gotoPlace = 1;
  fromWin = 1;
  fromNewGame = 1;
  fromAchivDone = 0;
  fromLoose = 1;
  rabate = 0;
  costMulti = 1;
  cost_wp.fill(0);
  cost_costume.fill(0);
  rabateGo();
  writeDateStrings();
  loadLangue();
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &MainTimeline::mainMenu);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::mousePressed);
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &MainTimeline::mouseReleased);
}

void MainTimeline::frame40() {
  addSoundHolder();
  gotoPlace = 2;
  rt::Object& vars = object(allVars, "allVars");
  vars.set("timerMuzWin", 0);
  // A fight's result is routed once: only the level box still needs to know of a win (it
  // sets fromWin back itself), so a later fight quit from the pause panel counts for nothing.
  if (fromWin == 2) {
    music = 7;
    vars.set("timerMuzWin", 245);
    if (lvl >= 7) {
      placed(submenuu, "submenuu").gotoAndStop(10);
      fromWin = 1;
    } else {
      placed(submenuu, "submenuu").gotoAndStop(8);
    }
  }
  if (fromWin == 3) {
    fromLoose = 2;
    music = 11;
    placed(submenuu, "submenuu").gotoAndStop(7);
    fromWin = 1;
  }
  if (fromNewGame == 2) {
    fromNewGame = 1;
    placed(submenuu, "submenuu").gotoAndStop(13);
  }
  emotion = 1;
  enemyWeapon = 1;
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &MainTimeline::subMenu);
}

void MainTimeline::frame50() {
  addSoundHolder();
  gotoPlace = 3;
  loadingGameplay_timer = 150;
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &MainTimeline::loadingGameplay);
}

void MainTimeline::applyQualitySetting() {
  rt::Stage& stage = stageOf(*this);
  if (st_qual == 0) {
    // Auto: the frame-rate probe's choice once it has waited, else medium.
    auto probed = fpsrate ? fpsrate->autoQuality() : std::nullopt;
    stage.setQuality(probed ? *probed : "medium");
  } else if (st_qual == 1) {
    stage.setQuality("low");
  } else if (st_qual == 2) {
    stage.setQuality("medium");
  } else if (st_qual == 3) {
    stage.setQuality("high");
  }
}

void MainTimeline::mainMenu(rt::Event&) {
  soundRule(*this);
  applyQualitySetting();
}

void MainTimeline::subMenu(rt::Event&) {
  rt::Object& vars = object(allVars, "allVars");
  double timerMuzWin = vars.get("timerMuzWin").toNumber();
  if (timerMuzWin > 0) {
    timerMuzWin -= 1;
    vars.set("timerMuzWin", timerMuzWin);
    if (timerMuzWin == 1) {
      music = 12;
      if (!muzsfx || !muzsfx->music) throw rt::ScriptAbort("no music clip for the win jingle");
      muzsfx->music->gotoAndPlay(24);
    }
  }
  rt::Object& ads = object(ourAdVars, "ourAdVars");
  if (ads.get("checkUp").looseEquals(2)) {
    ads.set("checkUp", 1);
    rt::Value period = ads.get("appPromotionRatio");
    bool promotion = false;
    if (!period.isUndefined() && !period.isNull()) {
      double left = period.toNumber() - 1;
      ads.set("appPromotionRatio", left);
      if (left <= 0) {
        ads.set("appPromotionRatio", ads.get("appPromotionRatio_st"));
        promotion = true;
        placed(appPromotion_Box, "appPromotion_Box").gotoAndPlay(2);
      }
    }
    if (!promotion) {
      mobileAdType = 1;
      adMobileGO();
    }
  }
  soundRule(*this);
  applyQualitySetting();
}

void MainTimeline::loadingGameplay(rt::Event&) {
  if (loadingGameplay_timer > 0) {
    loadingGameplay_timer -= 1;
  } else {
    gotoPlace = 3;
    gotoGameplay();
  }
}

void MainTimeline::mousePressed(rt::MouseEvent&) {
  pressed = 2;
}

void MainTimeline::mouseReleased(rt::MouseEvent&) {
  pressed = 1;
}

}  // namespace shell
