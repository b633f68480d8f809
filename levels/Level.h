#pragma once

#include <optional>
#include <string_view>

#include "fight/Container_140.h"
#include "kit/Clip.h"
#include "kit/Countdown.h"
#include "levels/LevelMarker_Mc.h"
#include "levels/LevelTable.h"
#include "runtime/core/Number.h"
#include "runtime/core/Trace.h"
#include "runtime/es/Text.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/Child.h"
#include "shell/MainTimeline.h"

namespace levels {

// ============================================================================================
// The level clip: the shape shared by sol_1..sol_8
// ============================================================================================
//
// A level clip is made by the world container's frame `lvl` (fight/Container_140.h) at the
// bottom of the container, at (0, 0): the level's coordinates are the world's. It scripts its
// level on top of the fight by writing the hub's fight variables: an introduction with `act` 0,
// the hand-over (`act` 1), a wait for the fight's `act` 2 (enemy beaten), its finisher, and the
// end (`fromWin` 2 and gotoSubMenu). It never calls the fight's per-frame work.
//
//   struct sol_9Vars : levels::LevelVars { double speed = 0; };
//   class sol_9 : public levels::Level<sol_9, 9, sol_9Vars> {
//    public:
//     void setUp(shell::MainTimeline& hub, fight::Container_140& world, sol_9Vars& v);
//     void runningFrame(Call& call);   // the stade blocks
//   };
//
// Construction: allVars null, frame1 registered for frame 1.
//
// frame1, the set-up, in six steps: (1) allVars made; (2) stade 1 and timer = the table's first
// countdown (levels/LevelTable.h), then the level's own start values; (3) its start values on
// the hub; (4) the enemy's place (steps 2 to 4 are the level's `setUp`, after stade and timer);
// (5) the table's props hidden, in its order; (6) the clip stopped, `prog` added.
//
// prog, once a frame from the frame after the set-up:
//   1. the stage guard (kit::Clip::onStage): off the stage allVars is dropped and prog removed,
//      once; it never runs again, so a level that ended by gotoSubMenu never calls it twice;
//   2. the pause gate: while the hub's pausedd is 1, the stade log (when the table says so)
//      and the level's `runningFrame`; while frozen nothing, but level 1 hides its marker;
//   3. for the gate finisherRunsFrozen (level 3), the level's `everyFrame`, frozen or not.
// The hub's `gameplay` registered first (in frame51), so it runs before prog in a frame; no
// level relies on that order.
//
// The stade blocks: `call` is a kit::Stades on allVars' stade and timer. Test the blocks in
// increasing stade order; a block that moves on (`call.go(n, T)`) lets stade n's block run in
// the same call, so stades whose countdown is 0 all pass in one call, and a countdown of T
// started on entering a stade leaves it T calls later (stade 1's, set by frame1, in call T + 1).
//
//   if (call.at(1)) {
//     levels::pose(call.hub, 51);                          // every running frame of stade 1
//     if (call.countdown()) { call.go(2, 25); levels::effect(call.hub, 220); }   // its exit
//   }
//
// Hooks a level declares publicly (the base's do nothing): setUp, runningFrame, everyFrame.
// Cues: levels/Cues.h. The marker, the hand-over and the end: the protected helpers below.

// The fields every level's allVars holds; a level derives its own with its working values.
struct LevelVars {
  double stade = 1;        // the stage of the script, from 1
  double timer = rt::NaN;  // the current stade's countdown, in running frames
};

// What one call of a level's script works with: the stade/timer script on its allVars, the hub,
// the world container.
template <class Vars>
struct LevelCall : kit::Stades {
  LevelCall(shell::MainTimeline& hub, fight::Container_140& world, Vars& v)
      : kit::Stades(v.stade, v.timer), hub(hub), world(world), v(v) {}

  shell::MainTimeline& hub;
  fight::Container_140& world;
  Vars& v;
};

template <class Self, int N, class Vars = LevelVars>
class Level : public kit::Clip {
 public:
  using Call = LevelCall<Vars>;
  static constexpr int kLevel = N;

  // The level's own variables: null until frame1, null again once the clip left the stage.
  std::optional<Vars> allVars;
  // Placed in every level: the ground shape that the fight tests the enemy, debris and
  // grenades against (the hitTestPoint shape test, in stage points).
  rt::Child<rt::MovieClip> hitt{this, "hitt"};
  // The marker of levels 1 to 7 (level 8 has none).
  rt::Child<LevelMarker_Mc> redCercle{this, "redCercle"};

  void frame1();
  void prog(rt::Event& event);

  // The level's row of the differences table.
  static const LevelProfile& profile() { return levelProfile(N); }

  // Hooks (hidden by the level's own).
  // Steps 2 to 4 of the set-up, after stade 1 and the first countdown are written.
  void setUp(shell::MainTimeline&, fight::Container_140&, Vars&) {}
  // The stade blocks of a running frame (pausedd 1).
  void runningFrame(Call&) {}
  // The blocks that run in every frame, frozen or not (gate finisherRunsFrozen only).
  void everyFrame(Call&) {}

 protected:
  Level() { frameScript(1, &Level::frame1); }

  // ---- The hand-over and the end ----

  // The fight is the fight loop's: the enemy's animation is its choice again (customAnim 0),
  // then act 1. The level's current stade then waits for the fight's act 2.
  static void handOver(fight::FightHub& hub) {
    hub.customAnim = 0;
    hub.act = 1;
  }
  // The level is won: fromWin 2, then the sub menu, in this order and in the same frame. The
  // fight place is gone when it returns: the caller's call must end there (the hub's members
  // stay readable, the world's clips are off the stage).
  static void win(shell::ShellHub& hub) {
    hub.fromWin = 2;
    hub.gotoSubMenu();
  }

  // ---- The marker (levels 1, 2, 5, 6, 7) ----

  // Shows the marker at (x, y) of the level with its sign.
  void showMarker(double x, double y, MarkerSign sign) {
    LevelMarker_Mc& marker = *redCercle;
    marker.setX(x);
    marker.setY(y);
    marker.setVisible(true);
    marker.boxx->gotoAndStop(static_cast<double>(sign));
  }
  void hideMarker() { redCercle->setVisible(false); }
  // The distance from a point of the world (the finger, the enemy under the marker) to the
  // marker.
  double markerDistance(double x, double y) const {
    return distance(x, y, redCercle->x(), redCercle->y());
  }
  // The marker's test in one frame: the point (x, y) within `radius` of the marker and, for a
  // swipe sign, the finger's last move (the hub's fingerSpeedX, fingerSpeedY) at least `speed`
  // in the sign's direction.
  bool markerPassed(const fight::FightHub& hub, double x, double y, MarkerSign sign, double radius,
                    double speed) const {
    return onMarker(markerDistance(x, y), radius) &&
           swiped(sign, hub.fingerSpeedX, hub.fingerSpeedY, speed);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

template <class Self, int N, class Vars>
void Level<Self, N, Vars>::frame1() {
  auto main = shell::hub(*this);
  allVars.emplace();
  Vars& v = *allVars;
  v.stade = 1;
  v.timer = profile().firstTimer;
  self().setUp(*main, *main->cnt, v);
  for (std::string_view prop : profile().hiddenAtSetUp)
    child<rt::DisplayObject>(prop)->setVisible(false);
  stop();
  addEventListener(rt::Event::ENTER_FRAME, this, &Level::prog);
}

template <class Self, int N, class Vars>
void Level<Self, N, Vars>::prog(rt::Event&) {
  if (!onStage(&Level::prog)) return;
  auto main = shell::hub(*this);
  Call call{*main, *main->cnt, kit::vars(allVars, *this)};
  const LevelProfile& row = profile();
  if (main->pausedd == 1) {
    if (row.log == LevelLog::stade) rt::trace(rt::es::numberToString(call.v.stade));
    self().runningFrame(call);
  } else if (row.gate == PauseGate::frozenHidesMarker) {
    hideMarker();
  }
  // The level may have ended in its running blocks: the place is gone.
  if (row.gate == PauseGate::finisherRunsFrozen && stage()) self().everyFrame(call);
}

}  // namespace levels
