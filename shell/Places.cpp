// The four places of the main timeline: entry frames, per-frame handlers and the gotos.
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/LoadingCubes_2_130.h"
#include "shell/MainTimeline.h"
#include "shell/ShellHub.h"
#include "shell/device/FpsRate_Mc_299.h"
#include "shell/menus/SubMenu_33.h"
#include "shell/sound/SoundRule.h"
#include "shell/sound/muzsfx.h"

namespace shell {

// A fresh sound holder goes in at index 0, so it sits below every other child. Each place's entry
// adds one, and gotoClear removes it on leaving.
void ShellHub::addSoundHolder() {
  muzsfx = rt::make<::shell::muzsfx>();
  muzsfx->setName("muzsfx");
  addChildAt(muzsfx, 0);
}

// Removes the per-frame handler of the place being left, chosen by gotoPlace (1 to 4), along with
// its sound holder. With any other gotoPlace nothing is removed, not even the sound holder.
void ShellHub::gotoClear() {
  if (gotoPlace == 1) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &ShellHub::mainMenu);
  } else if (gotoPlace == 2) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &ShellHub::subMenu);
  } else if (gotoPlace == 3) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &ShellHub::loadingGameplay);
  } else if (gotoPlace == 4) {
    MainTimeline& main = mainTimeline();
    // The fight's handler is a FightHub method, so the listener is removed with the main timeline
    // as its target.
    removeEventListener(rt::Event::ENTER_FRAME, &main, &fight::FightHub::gameplay);
  } else {
    return;
  }
  removeChild(muzsfx);
}

void ShellHub::gotoMainMenu() {
  gotoClear();
  gotoAndStop(20, "Scene 1");
}

void ShellHub::gotoSubMenu() {
  gotoClear();
  gotoAndStop(40, "Scene 1");
}

void ShellHub::gotoLoadingGameplay() {
  gotoClear();
  gotoAndStop(50, "Scene 1");
}

void ShellHub::gotoGameplay() {
  gotoClear();
  gotoAndStop(1, "Scene 2");
}

// Resets the whole session: fresh variable objects and a new record, default values, zeroed
// prices. It then stops the timeline and runs mainMenu every frame. The mouse listeners are added
// only here, and they keep pressed at 2 while the button is held and at 1 otherwise.
void ShellHub::frame20() {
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
  addEventListener(rt::Event::ENTER_FRAME, this, &ShellHub::mainMenu);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ShellHub::mousePressed);
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &ShellHub::mouseReleased);
}

void ShellHub::frame40() {
  addSoundHolder();
  gotoPlace = 2;
  rt::Object& hubVars = vars();
  hubVars.set("timerMuzWin", 0);
  // A fight's result is routed once: only the level box still needs to know of a win (it
  // sets fromWin back itself), so a later fight quit from the pause panel counts for nothing.
  if (fromWin == 2) {
    music = 7;
    hubVars.set("timerMuzWin", 245);
    if (lvl >= 7) {
      submenuu->gotoAndStop(10);
      fromWin = 1;
    } else {
      submenuu->gotoAndStop(8);
    }
  }
  if (fromWin == 3) {
    fromLoose = 2;
    music = 11;
    submenuu->gotoAndStop(7);
    fromWin = 1;
  }
  if (fromNewGame == 2) {
    fromNewGame = 1;
    submenuu->gotoAndStop(13);
  }
  emotion = 1;
  enemyWeapon = 1;
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &ShellHub::subMenu);
}

void ShellHub::frame50() {
  addSoundHolder();
  gotoPlace = 3;
  // loadingGameplay counts this down once a frame, so after 150 frames the next frame goes to the
  // fight.
  loadingGameplay_timer = 150;
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &ShellHub::loadingGameplay);
}

void ShellHub::applyQualitySetting() {
  rt::Stage& stage = kit::stageOf(*this);
  // st_qual runs from 0 to 3; any other value leaves the stage quality unchanged.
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

void ShellHub::mainMenu(rt::Event&) {
  soundRule(*this);
  applyQualitySetting();
}

void ShellHub::subMenu(rt::Event&) {
  rt::Object& hubVars = vars();
  double timerMuzWin = hubVars.get("timerMuzWin").toNumber();
  // Counting from 245, the value reaches 1 after 244 frames, which switches to music 12 at frame
  // 24. It then stops at 0.
  if (timerMuzWin > 0) {
    timerMuzWin -= 1;
    hubVars.set("timerMuzWin", timerMuzWin);
    if (timerMuzWin == 1) {
      music = 12;
      sounds().music->gotoAndPlay(24);
    }
  }
  rt::Object& ads = adVars();
  // A request (checkUp 2) is handled once. appPromotionRatio counts down between promotions: from
  // 3, two requests show an ad, and the third plays the promotion and reloads the ratio from
  // appPromotionRatio_st. If the ratio is missing, or is text that is not a number, an ad is
  // always shown.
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
        appPromotion_Box->gotoAndPlay(2);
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

void ShellHub::loadingGameplay(rt::Event&) {
  if (loadingGameplay_timer > 0) {
    loadingGameplay_timer -= 1;
  } else {
    // Keeping gotoPlace at 3 makes gotoClear remove this handler before the goto.
    gotoPlace = 3;
    gotoGameplay();
  }
}

void ShellHub::mousePressed(rt::MouseEvent&) {
  pressed = 2;
}

void ShellHub::mouseReleased(rt::MouseEvent&) {
  pressed = 1;
}

}  // namespace shell
