#include "shop/MenuBox_6copy_66.h"

#include "kit/Countdown.h"
#include "runtime/es/Text.h"
#include "shell/MainTimeline.h"

namespace shop {

using shell::PlayerRecord;
namespace key = shell::key;

MenuBox_6copy_66::MenuBox_6copy_66() {
  frameScript(2, &MenuBox_6copy_66::frame2);
}

void MenuBox_6copy_66::frame2() {
  auto main = shell::hub(*this);
  kit::caption(title1, main->text(17), 4);
  title1->vars().upperCase = 2;
  mc1->vars().iconn = 7;
  mc2->vars().iconn = 8;
  mc3->vars().iconn = 7;
  open();
  boxx->setX(boxx->x() - 500);
}

void MenuBox_6copy_66::prog() {
  if (!shown()) return;
  auto main = shell::hub(*this);
  auto menu = this->menu();
  Vars& v = vars();
  rt::MovieClip& strip = *boxx;
  scroll(*main, strip);
  v.lastPosiX = mouseX();
  if (strip.x() > kStripMax) strip.setX(kStripMax);
  if (strip.x() < kStripMin) strip.setX(kStripMin);
  layOut(*main, strip);

  if (kit::clicked(mc1)) {
    v.posi -= 1;
    if (v.posi < 1) v.posi = 1;
  }
  if (kit::clicked(mc2)) {
    v.posi += 1;
    if (v.posi > 7) v.posi = 7;
  }
  if (kit::clicked(mc3)) menu->gotoAndStop(2);
}

void MenuBox_6copy_66::scroll(shell::MainTimeline& hub, rt::MovieClip& strip) {
  Vars& v = vars();
  if (hub.mobile != 2) {
    double target = kCardPitch - kCardPitch * v.posi;
    strip.setX(strip.x() + (target - strip.x()) * 0.2);
    return;
  }
  mc1->setVisible(false);
  mc2->setVisible(false);
  if (hub.pressed == 2) {
    // The first frames of a touch do not drag (a tap leaves the glide as it is).
    if (kit::countdown(v.timer)) v.speedx = (mouseX() - v.lastPosiX) * 0.65;
  } else {
    v.timer = v.timer_st;
  }
  strip.setX(strip.x() + v.speedx);
  v.speedx *= 0.92;
}

void MenuBox_6copy_66::layOut(shell::MainTimeline& hub, rt::MovieClip& strip) {
  PlayerRecord record = hub.record();
  for (double i = 1; i <= 8; ++i) {
    auto card = strip.child<rt::MovieClip>("mc" + rt::es::numberToString(i));
    card->setX(kCardPitch * i - 350);
    card->setY(150);
    auto face = card->child<rt::MovieClip>("boxx");
    face->child<rt::MovieClip>("boxx")->gotoAndStop(i);
    // The record's flag (1 not done, 2 done) is the frame of the face and of the tick; a flag
    // the page cannot use (missing, damaged) shows not done.
    double done = record.isSet(key::ac_n(i)) ? 2 : 1;
    face->gotoAndStop(done);
    auto& title = card->child<shell::LabelClip>("title1")->vars();
    kit::caption(title, hub.text(20 + i), 6);
    title.upperCase = 2;
    card->child<rt::MovieClip>("coche")->gotoAndStop(done);
  }
}

}  // namespace shop
