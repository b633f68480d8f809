/*
 * Runs the pause box. Frame 2 moves the marker to the last touch point, sets up the menu, and
 * places the menu opposite the marker and the message 60 units off it. It then has the message lay
 * itself out and opens the box. prog resumes the fight after a held touch on the marker and maps
 * the menu buttons to panel pages.
 */
#include "shell/menus/Symbol34_264.h"

#include <cmath>

#include "shell/MainTimeline.h"

namespace shell {

Symbol34_264::Symbol34_264() {
  frameScript(2, &Symbol34_264::frame2);
}

LinkButton& Symbol34_264::menuButton(const char* name) const {
  return *menuu->child<LinkButton>(name);
}

LabelClip& Symbol34_264::title(rt::MovieClip& holder) const {
  return *holder.child<LabelClip>("title1");
}

void Symbol34_264::frame2() {
  auto main = hub(*this);
  redCercle->setX(main->lastPosiX);
  redCercle->setY(main->lastPosiY);

  kit::caption(title(*menuu).vars(), main->text(61), 4);
  menuButton("mc1").vars().iconn = 41;
  if (main->lvl == 4) menuButton("mc1").gotoAndStop(4);
  menuButton("mc2").vars().iconn = 1;
  menuButton("mc3").vars().iconn = 46;

  double markerX = redCercle->x();
  double markerY = redCercle->y();
  menuu->setX(menuX(markerX));
  menuu->setY(menuY(markerY));

  kit::caption(title(*msg).vars(), main->text(62), 6);
  msg->setX(markerX);
  msg->setY(markerY);
  // A marker at y 300 puts the message at y 240 on frame 3, above it. A marker at y 100 puts it at
  // y 160 on frame 1, below it.
  if (markerY > 240) {
    msg->setY(msg->y() - 60);
    msg->gotoAndStop(3);
  } else {
    msg->setY(msg->y() + 60);
    msg->gotoAndStop(1);
  }
  msg->layOut();
  open();
}

void Symbol34_264::prog() {
  if (!shown()) return;
  auto main = hub(*this);
  auto panel = menu();
  Vars& hold = vars();
  if (main->pressed == 2) {
    double dx = mouseX() - redCercle->x();
    double dy = mouseY() - redCercle->y();
    // Lifting or leaving the 75-unit circle resets the count. With timer 6, the frames on the
    // marker take it to 0 by the sixth, and the fight resumes on the seventh.
    if (!onMarker(std::sqrt(dx * dx + dy * dy))) {
      hold.timer = hold.timer_st;
    } else if (hold.timer > 0) {
      hold.timer -= 1;
    } else {
      main->pausedd = 1;
      panel->gotoAndStop(1);
    }
  } else {
    hold.timer = hold.timer_st;
  }
  if (kit::clicked(menuButton("mc1"))) panel->gotoAndStop(11);
  if (kit::clicked(menuButton("mc2"))) panel->gotoAndStop(3);
  if (kit::clicked(menuButton("mc3"))) panel->gotoAndStop(5);
}

}  // namespace shell
