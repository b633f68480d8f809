#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"

namespace shell {
class MainTimeline;
}

namespace shop {

// The achievements list (sub-menu page 5): the eight achievements as a strip of cards `boxx`,
// card i (`mc1`..`mc8` in the strip) at x 390 i - 350 with its picture, its title and, when the
// record marks it done (`ac_i` 2), its done face and tick (any other flag, or none, shows not
// done); refreshed every frame from the record, which the list only reads. Back (`mc3`) returns
// to the home page (2).
// On a touch device (the hub's `mobile` 2) the strip follows a finger held down from its fourth
// frame on, at 0.65 of its movement, and glides on after release, slowing 8 % a frame; on a
// desktop build the arrows `mc1` and `mc2` move it one card at a time (7 positions for 8 cards).
// Either way its x stays within -2340 (cards 7 and 8 where 1 and 2 rest) and 0; a fling against
// an end stays pinned there until its speed has died away.
//   frame 1  hidden;
//   frame 2  heading and icons, allVars, the strip put 500 to the left (it glides in), prog.
class MenuBox_6copy_66 : public kit::Box<MenuBox_6copy_66> {
 public:
  struct Vars {
    double posi = 1;     // desktop: the card shown at the left, 1..7
    double speedx = 20;  // touch: the strip's speed, units a frame
    double timer_st = 3;
    double timer = 3;            // frames of a touch before it drags
    double lastPosiX = rt::NaN;  // the box's pointer x last frame
  };

  MenuBox_6copy_66();

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};  // "Achievements"
  rt::Child<rt::MovieClip> boxx{this, "boxx"};         // the strip of cards
  rt::Child<shell::LinkButton> mc1{this, "mc1"};       // previous card (desktop)
  rt::Child<shell::LinkButton> mc2{this, "mc2"};       // next card (desktop)
  rt::Child<shell::LinkButton> mc3{this, "mc3"};       // back

  // The strip's bounds and the card pitch.
  static constexpr double kCardPitch = 390;
  static constexpr double kStripMin = -2340;
  static constexpr double kStripMax = 0;

  void frame2();
  void prog();

 private:
  void scroll(shell::MainTimeline& hub, rt::MovieClip& strip);
  // Cards 1..8 placed and showing the record's marks.
  void layOut(shell::MainTimeline& hub, rt::MovieClip& strip);
};

}  // namespace shop
