/*
 * Runs the sub menu's boxes between fights, each on the same cycle. The constructor binds children
 * and registers frame scripts. Frame 1 hides the box; frame 2 writes captions, opens it and sets
 * allVars. Once the box shows, prog counts, blinks or reads clicks and moves the sub menu to
 * another page. The boxes share the player record userVars and the hub's lvl and fromWin: the
 * death box takes a life, the level box advances or resets lvl, and the difficulty box refills
 * lives and stores dif before loading gameplay.
 */
#include "shell/menus/FlowBoxes.h"

#include <cmath>
#include <string>

#include "runtime/core/ScriptAbort.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/sound/SoundSystem.h"
#include "shell/GameSettings.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Box.h"
#include "shell/sound/SoundRule.h"

namespace shell {

namespace {

// A null record ends the script instead of being read.
rt::Object& recordOf(MainTimeline& main) {
  if (!main.userVars) throw rt::ScriptAbort("the player record userVars is null");
  return *main.userVars;
}

// The record's lives as a number; a record without a number there is logged.
double livesOf(rt::Object& record) {
  const rt::Value& lives = record.get("lives");
  // A missing or non-numeric value gives NaN, which is logged and still returned.
  double n = lives.toNumber();
  if (std::isnan(n))
    rt::warnLog("the player record's lives is not a number (" + lives.toString() + ")");
  return n;
}

template <class Box>
void bindTitle(Box& box) {
  // Binds title1 and puts frame1 and frame2 on the clip's frames 1 and 2 (zero-based indexes).
  box.bindChild("title1", box.title1);
  box.addFrameScript(0, &Box::frame1);
  box.addFrameScript(1, &Box::frame2);
}

// A countdown box: true on the call after its 150 frames have run.
template <class Box>
bool timedOut(Box& box) {
  auto& vars = need(box.allVars, box);
  // Trace: timer 150 returns false on 150 calls while it counts down to 0, then true on the 151st.
  // A NaN timer is not above 0 and times out at once.
  if (vars.timer > 0) {
    vars.timer -= 1;
    return false;
  }
  return true;
}

}  // namespace

// "You're dead".

MenuBox_6copy3_78::MenuBox_6copy3_78() {
  bindTitle(*this);
}

void MenuBox_6copy3_78::frame1() {
  box::hide(*this);
}

void MenuBox_6copy3_78::frame2() {
  box::caption(need(title1, *this, "title1").vars(), hub(*this)->text(66));
  box::open(*this);
  // Set after open; prog starts counting it down from here.
  allVars->timer = 150;
}

// The loss itself was taken up by the sub menu's entry (fromWin back to 1): only the life is
// taken here.
void MenuBox_6copy3_78::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  if (!timedOut(*this)) return;
  rt::Object& record = recordOf(*main);
  // A NaN lives stays NaN here; livesOf has already logged it.
  record.set("lives", livesOf(record) - 1);
  menu->gotoAndStop(9);
}

// "Level completed".

MenuBox_6copy5_79::MenuBox_6copy5_79() {
  bindChild("mc1", mc1);
  bindTitle(*this);
}

void MenuBox_6copy5_79::frame1() {
  box::hide(*this);
}

void MenuBox_6copy5_79::frame2() {
  box::caption(need(title1, *this, "title1").vars(), hub(*this)->text(70), 4);
  need(mc1, *this, "mc1").vars().iconn = 2;
  box::open(*this);
}

void MenuBox_6copy5_79::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  if (box::clicked(mc1, *this, "mc1")) {
    if (!main->ourAdVars) throw rt::ScriptAbort("the hub's ourAdVars is null");
    // checkUp 2 is set on the hub's ourAdVars; if that is null, the script ends before the level
    // box opens.
    main->ourAdVars->set("checkUp", 2);
    menu->gotoAndStop(9);
  }
}

// The level box.

MenuBox_6copy4_80::MenuBox_6copy4_80() {
  bindChild("title2", title2);
  bindChild("title3", title3);
  bindChild("title4", title4);
  bindChild("title5", title5);
  bindChild("title6", title6);
  bindChild("mc1", mc1);
  bindChild("mc2", mc2);
  bindChild("plaster1", plaster1);
  bindChild("plaster2", plaster2);
  bindTitle(*this);
}

void MenuBox_6copy4_80::frame1() {
  box::hide(*this);
}

void MenuBox_6copy4_80::frame2() {
  auto main = hub(*this);
  // For example, lvl 3 gives text 67 followed by " 3/7".
  std::string level = main->text(67) + " " + rt::es::numberToString(main->lvl) + "/7";
  box::caption(need(title1, *this, "title1").vars(), level, 7);
  box::caption(need(title2, *this, "title2").vars(), main->text(68));
  box::caption(need(title3, *this, "title3").vars(), kTitleJoin, 7);
  box::caption(need(title4, *this, "title4").vars(), main->text(69));
  box::caption(need(title5, *this, "title5").vars(), recordOf(*main).get("lives").toString(), 7);
  // Levels left: lvl 3 shows "4".
  box::caption(need(title6, *this, "title6").vars(), rt::es::numberToString(7 - main->lvl), 7);
  LinkButton& walkthrough = need(mc1, *this, "mc1");
  box::caption(walkthrough.vars(), main->text(71), 4);
  walkthrough.vars().dalink = 2;
  walkthrough.url = rt::URLRequest(gameSettings().walkthroughUrl);
  need(mc2, *this, "mc2").vars().iconn = 2;
  box::open(*this);
  // The blink starts hidden, with a 25-frame count.
  allVars->blinkStade = 1;
  allVars->blinkTimer_st = 25;
  allVars->blinkTimer = 25;
}

void MenuBox_6copy4_80::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  Vars& vars = need(allVars, *this);
  // Trace: starting from 25, the timer needs 25 calls to reach 0. The 26th call reloads it and
  // flips blinkStade 1 to 2 or 2 to 1, so each state lasts 26 frames.
  if (vars.blinkTimer > 0) {
    vars.blinkTimer -= 1;
  } else {
    vars.blinkTimer = vars.blinkTimer_st;
    vars.blinkStade += 1;
    if (vars.blinkStade > 2) vars.blinkStade = 1;
  }
  // After a win the levels left blink, otherwise the lives.
  bool won = main->fromWin == 2;
  rt::MovieClip& number = won ? need(title6, *this, "title6") : need(title5, *this, "title5");
  rt::MovieClip& picture =
      won ? need(plaster2, *this, "plaster2") : need(plaster1, *this, "plaster1");
  if (vars.blinkStade == 1) {
    number.setVisible(false);
    picture.setVisible(false);
  }
  if (vars.blinkStade == 2) {
    number.setVisible(true);
    picture.setVisible(true);
  }
  box::clicked(mc1, *this, "mc1");  // the button opened its link itself
  if (box::clicked(mc2, *this, "mc2")) {
    rt::Object& record = recordOf(*main);
    // A win moves on to page 10 with the next level. With lives at 0 or fewer, the level resets to
    // 1 and Game Over shows. A NaN lives compares false and goes to the home page.
    if (main->fromWin == 2) {
      main->fromWin = 1;
      record.set("lvl", record.get("lvl").toNumber() + 1);
      menu->gotoAndStop(10);
    } else if (record.get("lives").toNumber() <= 0) {
      record.set("lvl", 1);
      menu->gotoAndStop(12);
    } else {
      menu->gotoAndStop(2);
    }
  }
}

// "Game Over".

MenuBox_6copy7_90::MenuBox_6copy7_90() {
  bindTitle(*this);
}

void MenuBox_6copy7_90::frame1() {
  box::hide(*this);
}

void MenuBox_6copy7_90::frame2() {
  box::caption(need(title1, *this, "title1").vars(), hub(*this)->text(87), 4);
  box::open(*this);
  allVars->timer = 150;
}

void MenuBox_6copy7_90::prog() {
  if (!box::shown(*this)) return;
  auto menu = box::menuOf(*this);
  if (timedOut(*this)) menu->gotoAndStop(2);
}

// The difficulty box.

MenuBox_6copy8_91::MenuBox_6copy8_91() {
  bindChild("mc0", mc0);
  bindChild("mc1", mc1);
  bindChild("mc2", mc2);
  bindChild("mc3", mc3);
  bindChild("difbox2", difbox2);
  bindChild("difbox3", difbox3);
  bindTitle(*this);
}

void MenuBox_6copy8_91::frame1() {
  box::hide(*this);
}

void MenuBox_6copy8_91::frame2() {
  auto main = hub(*this);
  rt::Object& record = recordOf(*main);
  // A record without a number of lives gets the full five too.
  double lives = livesOf(record);
  // A record above five lives keeps them; for example, 7 stays 7.
  if (lives < 5 || std::isnan(lives)) record.set("lives", 5);
  need(mc0, *this, "mc0").vars().iconn = 7;
  box::caption(need(title1, *this, "title1").vars(), main->text(90));
  box::caption(need(mc1, *this, "mc1").vars(), main->text(91), 4);
  box::caption(need(mc2, *this, "mc2").vars(), main->text(92), 4);
  box::caption(need(mc3, *this, "mc3").vars(), main->text(93), 4);
  // Hard opens once Normal is finished, Extreme once Hard is; a locked button ignores taps.
  if (!record.get("dif_1").looseEquals(2)) {
    // mc2 was checked by need above; frame 4 is the disabled look.
    mc2->gotoAndStop(4);
    need(difbox2, *this, "difbox2").setAlpha(0.4);
  }
  if (!record.get("dif_2").looseEquals(2)) {
    mc3->gotoAndStop(4);
    need(difbox3, *this, "difbox3").setAlpha(0.4);
  }
  box::open(*this);
  allVars->startGo = 1;
}

void MenuBox_6copy8_91::prog() {
  if (!box::shown(*this)) return;
  auto main = hub(*this);
  auto menu = box::menuOf(*this);
  Vars& vars = need(allVars, *this);
  if (box::clicked(mc0, *this, "mc0")) menu->gotoAndStop(2);
  // dif 1..3 maps to mc1..mc3, and numberToString(1) is "1", so the names match. Several clicks in
  // one frame leave the last dif.
  for (double dif = 1; dif <= 3; ++dif) {
    const auto& button = dif == 1 ? mc1 : dif == 2 ? mc2 : mc3;
    std::string name = "mc" + rt::es::numberToString(dif);
    if (box::clicked(button, *this, name.c_str())) {
      recordOf(*main).set("dif", dif);
      vars.startGo = 2;
    }
  }
  if (vars.startGo == 2) {
    // Reset before leaving, so a later prog does not start loading again.
    vars.startGo = 1;
    rt::SoundMixer::stopAll();
    playEffect(*main, 112);
    main->gotoLoadingGameplay();
  }
}

}  // namespace shell
