#pragma once

#include "levels/Level.h"
#include "levels/Level8Rules.h"
#include "levels/Level8_Messages.h"
#include "runtime/timeline/Child.h"

namespace levels {

// The closing sequence's own variables (allVars).
struct sol_8Vars : LevelVars {
  // The countdowns of stades 1 to 6.
  double timer_1 = kClosingTimers[0];
  double timer_2 = kClosingTimers[1];
  double timer_3 = kClosingTimers[2];
  double timer_4 = kClosingTimers[3];
  double timer_5 = kClosingTimers[4];
  double timer_6 = kClosingTimers[5];
  double force = 30;  // the panel's drift against the pointer, in stage units

  // The field "timer_" + stade: NaN for a stade outside 1..6.
  double timerOf(double stade) const;
};

// Level 8, the closing sequence (movie/level8.json), made by the world container's frame 8 when
// level 7 chains into it inside the fight place. No enemy, no hand-over, no marker.
//
// Its set-up marks the record's difficulty finished (`dif_<dif>` 2, for a difficulty of 1 to 3
// only), plays music track 1 and hides the enemy (however the sequence was reached). Then the
// message panel `msgOver` shows pages 1 to 5, for 151, 251, 401, 251 and 151 running frames,
// drifting against the pointer (levels/Level8Rules.h); in the frame stade 6 begins, the record's
// level goes back to 1 and the level is won (fromWin 2, gotoSubMenu, once): the sub menu shows the
// results, then the end page.
class sol_8 : public Level<sol_8, 8, sol_8Vars> {
 public:
  rt::Child<rt::MovieClip> boxx{this, "boxx"};  // scenery
  rt::Child<Level8_Messages> msgOver{this, "msgOver"};

  void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_8Vars& v);
  void runningFrame(Call& call);
};

}  // namespace levels
