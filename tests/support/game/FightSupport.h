#pragma once

#include "fight/Container_140.h"
#include "fight/StatusOverlay_Mc.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/GameHarness.h"

namespace zt {

// Fights for the tests of the fight and the levels, on the game harness (real movie, virtual
// time, scripted random). A fight runs (pausedd 1) until the pause rule freezes it: after 150
// frames without a touch at the start, 10 once a touch was seen after the overlay's `lieux`
// reached its frame 150. A test that wants running frames holds the finger down.
//
//   zt::GameHarness game;
//   auto& hub = zt::startFight(game, 3, 2);   // level 3 on Hard
//   zt::holdFinger(game, 500, 300);          // delivered at the next step
//   game.step(20);                           // 20 running frames
//   zt::liftFinger(game);
//   game.stepUntil([&] { return hub.pausedd == 2; }, 200);  // the pause box shows
//   zt::resumeFromPause(game);               // held on its marker: running again

// The main menu, then a fight on level `lvl` and difficulty `dif` (the record's `lvl` and `dif`
// and the hub's `lvl` written first, as the home page's play button leaves them), entered as the
// loading place enters it (gotoGameplay). Returns once `frame51` and the frame-1 scripts of the
// fresh clips (the level's set-up among them) have run, before the first `gameplay`. The
// record's tutorial hints are marked seen, so none opens (and freezes the fight) unasked.
shell::MainTimeline& startFight(GameHarness& game, double lvl, double dif = 1);

// Makes the level clips of the fights this game starts script-less: the movie's scenery, ground
// and props with no set-up and no stades, so that the fight's defaults stand and nothing poses,
// holds or cues the enemy. For tests of the fight alone; call it before startFight.
void withoutLevelScripts(GameHarness& game);

// The world container and the overlay of the running fight (the script ends while absent).
fight::Container_140& world(GameHarness& game);
fight::StatusOverlay_Mc& overlay(GameHarness& game);

// Puts the finger down at a stage point, or moves it there when it is already down; delivered
// at the next step, and held until liftFinger.
void holdFinger(GameHarness& game, double x = 600, double y = 150);
// Lifts the finger where it is; delivered at the next step.
void liftFinger(GameHarness& game);

// From a frozen fight on the pause page: holds on the pause box's marker until the fight
// runs again (seven frames) and keeps holding there. False when it did not resume.
bool resumeFromPause(GameHarness& game);

// ---- The enemy (issue 22) ----

// The world container's enemy.
fight::Enemy_Mc& enemy(GameHarness& game);
// The free fight (act 1), as a level's script hands it over at the end of its introduction (the
// placeholder levels never hand over). A script call: the next step runs the free fight.
void handOver(GameHarness& game);
// Steps `frames` running frames without touching: the pause countdown is kept full before each
// step, as a held touch would keep it, while the finger stays where the test put it.
void stepUntouched(GameHarness& game, long frames);

// The vibrations of `ms` milliseconds asked of the device so far.
int vibrationsOf(GameHarness& game, double ms);

}  // namespace zt
