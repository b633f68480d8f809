#pragma once

#include <optional>

#include "kit/Box.h"
#include "runtime/core/Number.h"
#include "runtime/timeline/Child.h"
#include "shell/PlayerRecord.h"
#include "shell/menus/LabelClip.h"
#include "shell/menus/LinkButton.h"
#include "shop/RouletteMc_2_104.h"

namespace shell {
class MainTimeline;
}

namespace shop {

// The daily gift wheel (sub-menu page 15, opened by the home page once a day): one free spin.
// "Spin" winds the disc back, speeds it up to this spin's top speed and lets it coast to a stop;
// a peg ticks against the sector edges and can throw the disc back. The disc's final rotation
// picks the prize (prizeOf), which goes straight into the record; the prize clip `gift` shows it
// and, at its end, sends the box home (page 2), where the record is saved.
//   frame 1  hidden;
//   frame 2  sound 118, captions, a random start 20.5 degrees past an edge, the sector pictures,
//            a random top speed, stopped, prog.
// Placed children: `title1`, `mc1` (Spin), `wheel` (its `boxx` the disc with the sector pictures
// `mc1`..`mc8`, its `tigee` the peg), `gift` (the prize clip).
class RouletteMc_1_96 : public kit::Box<RouletteMc_1_96> {
 public:
  struct Vars {
    double stade = 0;  // 0 waiting for Spin, 1 wind-up, 2 spin-up, 3 coasting, 4 prize, 5 leaving
    double speedr = -12;          // the disc's turn in degrees a frame (+ grows the rotation)
    double btstade = 1;           // the Spin button's pulse: 1 growing, 2 shrinking
    double speedLimit = rt::NaN;  // this spin's top speed, in [20, 55)
    double onTigee = rt::NaN;     // 2: the disc is at a sector edge this frame, else 1
    double tigeeDist = rt::NaN;   // the edge tolerance, |speedr|
    double didntTouch = rt::NaN;  // 2: clear of every edge since the last kick; 1 after a kick
  };

  RouletteMc_1_96();

  std::optional<Vars> allVars;
  rt::Child<shell::LabelClip> title1{this, "title1"};  // "Daily gift!"
  rt::Child<shell::LinkButton> mc1{this, "mc1"};       // Spin
  rt::Child<rt::MovieClip> wheel{this, "wheel"};
  rt::Child<RouletteMc_2_104> gift{this, "gift"};

  void frame2();
  void prog();

  // The rules of a spin, over plain values.
  // The start rotation for a random draw: k = round(7 r + 1), k * 45 - 24.5 degrees.
  static double startRotation(double random);
  // The prize picture (1..8) of a disc stopped at `rotation` (degrees, -180..180): 0..45 250
  // coins (2), 45..90 a Plaster (1), 90..135 2000 coins (8), 135..180 a Machine Gun (7), -45..0
  // a Red Pill (3), -90..-45 500 coins (4), -135..-90 a Riot Shield (5), -180..-135 1000 coins
  // (6); each range holds its lower bound, and 135..180 holds 180 too. 0 outside them (NaN).
  static int prizeOf(double rotation);
  // The caption text of prize picture `prize` (1..8); 0 for any other.
  static double prizeText(double prize);
  // Whether the disc at `rotation` lies within `tolerance` of a sector edge (a multiple of 45).
  static bool atEdge(double rotation, double tolerance);
  // The disc's speed after a kick of the peg: above 3 degrees a frame it loses 2 %, else it
  // bounces back at three quarters of its speed.
  static double kicked(double speedr);
  // Credits prize picture `prize` to the record: coins, or one item of its kind as the shop
  // gives a bought one (giveItem: a Plaster is a life).
  static void credit(shell::PlayerRecord& record, int prize);

 private:
  void pulse(Vars& v);
  void givePrize(shell::MainTimeline& hub, rt::MovieClip& disc);
  void peg(shell::MainTimeline& hub, Vars& v, rt::MovieClip& disc);
  // The box moved by (random * speed - speed / 2) * factor on each axis.
  void jolt(double speedr, double factor);
};

}  // namespace shop
