#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fight/Symbol59_134.h"
#include "fight/actor/corps_51.h"
#include "fight/actor/tete_56.h"
#include "fight/effects/FireSparks_1_370.h"
#include "fight/effects/RotBlade_1_341.h"
#include "levels/Level7Rules.h"
#include "levels/sol_7.h"
#include "levels/sol_8.h"
#include "shell/sound/muzsfx.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/Screenshots.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

// Level 7 from the fight's first frame, played by the scripted player without fighting back (it
// keeps its finger down and answers the markers).
struct Level7Run {
  zt::GameHarness game;
  shell::MainTimeline& hub = zt::startFight(game, 7);
  std::shared_ptr<levels::sol_7> level = std::dynamic_pointer_cast<levels::sol_7>(hub.cnt->sol[6]);
  zt::ScriptedPlayer player{game};

  Level7Run() { player.setFighting(false); }

  levels::sol_7Vars& v() { return *level->allVars; }
  fight::Enemy_Mc& enemy() { return *hub.cnt->enemy; }
  fight::Finger_Mc& finger() { return *hub.cnt->finger; }
  double stade() { return level->allVars ? level->allVars->stade : -1; }
  // The effect the sound holder was last sent to.
  int sfx() { return hub.sounds().sfx->currentFrame(); }
  // The effects started in the last tick ("sfx_92", ...).
  std::set<std::string> effectsOfLastTick() {
    std::set<std::string> ids;
    long tick = game.player().tickCount();
    for (const auto& r : game.sounds().records())
      if (r.sound.startTick == tick && r.sound.id.rfind("sfx_", 0) == 0) ids.insert(r.sound.id);
    return ids;
  }

  // Plays frames until the level is at stade `s`; false when `max` frames ran out.
  bool playUntilStade(double s, long max = 4000) {
    return player.playUntil([&] { return stade() == s; }, max);
  }
  // Plays until the fight begins and beats the enemy at once: the finger's blows (its own
  // issue) stand in as the enemy's energy written to 0; the fight then sets act 2 itself.
  void beatTheEnemy() {
    ASSERT_TRUE(playUntilStade(8));
    hub.enemyEnergy = 0;
  }

  // The stage point of a point of the level (the world container moves with the camera).
  rt::Point onStage(double x, double y) { return level->localToGlobal({x, y}); }
  // Moves the finger to a point of the level in steps too short to count as a swipe.
  void glideTo(double x, double y) {
    for (int i = 0; i < 200; ++i) {
      rt::Point target = onStage(x, y);
      double fx = finger().x() + hub.cnt->x();
      double fy = finger().y() + hub.cnt->y();
      double dx = target.x - fx;
      double dy = target.y - fy;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d < 1) return;
      double step = std::min(d, 20.0);
      game.player().pointerMove(fx + dx * step / d, fy + dy * step / d);
      game.step();
    }
  }
  // Whether the marker as drawn lies within the stage wherever the camera stands: the camera
  // moves the level by at most 40 either way.
  bool markerOnStage() {
    levels::LevelMarker_Mc& marker = *level->redCercle;
    rt::Bounds drawn;
    marker.addBounds(marker.localMatrix(), drawn);
    return !drawn.empty && drawn.minX >= 40 && drawn.maxX <= 760;
  }
  // One frame's pointer move by (dx, dy) stage units from where the finger is.
  void swipeBy(double dx, double dy) {
    double fx = finger().x() + hub.cnt->x();
    double fy = finger().y() + hub.cnt->y();
    game.player().pointerMove(fx + dx, fy + dy);
    game.step();
  }
};

TEST(Level7, TheSetUpParksTheGunAndHidesTheMarkerAndTheArrow) {
  Level7Run run;
  ASSERT_TRUE(run.level && run.level->allVars);
  const levels::sol_7Vars& v = run.v();
  const std::vector<std::pair<const char*, std::pair<double, double>>> values = {
      {"stade", {v.stade, 1}},
      {"timer", {v.timer, 200}},
      {"slowmotion", {v.slowmotion, 1}},
      {"gunSpeedx", {v.gunSpeedx, 0}},
      {"gunSpeedy", {v.gunSpeedy, 0}},
      {"gunSpeedr", {v.gunSpeedr, 0}},
      {"attackTimer", {v.attackTimer, v.attackTimer_st}},
      {"attackTimer_st", {v.attackTimer_st, 250}},
      {"attackCooling", {v.attackCooling, v.attackCooling_st}},
      {"attackCooling_st", {v.attackCooling_st, 150}},
      {"flame_nb", {v.flame_nb, 1}},
      {"flameTimer", {v.flameTimer, 0}},
      {"flameTimer_st", {v.flameTimer_st, 2}},
      {"burn", {v.burn, 0}},
      {"burningTimer", {v.burningTimer, 0}},
      {"energyToKnocked", {v.energyToKnocked, 80}},
      {"fromKnocked", {v.fromKnocked, 1}},
      {"fireSndOnTimer", {v.fireSndOnTimer, 0}},
  };
  for (const auto& [name, pair] : values) EXPECT_EQ(pair.first, pair.second) << name;
  EXPECT_EQ(run.level->gun->x(), 460);
  EXPECT_EQ(run.level->gun->y(), -300);
  EXPECT_EQ(run.level->gun->currentFrame(), 1);
  EXPECT_FALSE(run.level->redCercle->visible());
  EXPECT_FALSE(run.level->greenArrow->visible());
  EXPECT_EQ(run.level->currentFrame(), 1);
  EXPECT_FALSE(run.level->isPlaying());
  // The hub as the fight's set-up left it: level 7's music, the introduction's act 0.
  EXPECT_EQ(run.hub.music, 6);
  EXPECT_EQ(run.hub.act, 0);
}

// The scenery is the level-art clips, each resting on frame 1; the fan in the back wall turns 45
// degrees a running frame. The overlay's black transition rests on its empty last frame.
TEST(Level7, ItsSceneryIsTheLevelArt) {
  Level7Run run;
  levels::sol_7& level = *run.level;
  const std::vector<std::pair<const char*, rt::MovieClip*>> pieces = {
      {"bloc_2", level.bloc_2.get()},
      {"bloc_3", level.bloc_3.get()},
      {"bloc_4", level.bloc_4.get()},
      {"fire", level.fire.get()},
      {"poutre_2", level.lowBeam.get()}};
  for (const auto& [name, piece] : pieces) {
    ASSERT_TRUE(piece) << name << " is not of its level-art class";
    EXPECT_EQ(piece->currentFrame(), 1) << name;
    EXPECT_FALSE(piece->isPlaying()) << name;
  }
  const char* beams[] = {"crovet_level7_02_372", "crovet_level7_01_365", "crovet_level7_03_374",
                         "crovet_level7_04_373"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(level.poutre[i]);
    EXPECT_EQ(level.poutre[i]->symbol()->className, beams[i]);
  }

  auto fan = level.bloc_4->child<fight::RotBlade_1_341>("fan");
  double before = fan->rotation();
  run.player.play();
  EXPECT_EQ(std::fmod(fan->rotation() - before + 360, 360), 45);

  fight::BlackTransition& black = *run.hub.interr->blackk;
  EXPECT_EQ(black.currentFrame(), black.totalFrames());
  EXPECT_FALSE(black.isPlaying());
}

// The opening, call by call: the dazed enemy pinned for 201 frames, the drop, the block, the
// gun's fall and bounce, the pit and the rise on the jet, the hand-over.
TEST(Level7, TheOpeningDropsTheEnemyThroughTheFloorAndBringsHimUpOnHisJet) {
  Level7Run run;
  levels::sol_7Vars& v = run.v();
  // Stade 1: 201 frames at (260, -100), no speed; the 201st lets him drop at 30.
  for (int call = 1; call <= 200; ++call) {
    run.player.play();
    ASSERT_EQ(v.stade, 1) << call;
    EXPECT_EQ(run.enemy().x(), 260);
    EXPECT_EQ(run.enemy().y(), -100);
    EXPECT_EQ(run.hub.speedY, 0);
    EXPECT_EQ(run.hub.knocked, 2);
  }
  run.player.play();
  EXPECT_EQ(v.stade, 2);
  EXPECT_EQ(run.hub.speedY, 30);
  EXPECT_EQ(v.detectSpeedY, 30);

  // Stade 2 -> 3 once he has lain still: effect 92 and the first burst; the second burst three
  // frames later, when the countdown stands at 47.
  ASSERT_TRUE(run.playUntilStade(3));
  EXPECT_TRUE(run.effectsOfLastTick().count("sfx_92"));
  EXPECT_EQ(run.hub.partsGoPosiX, 330);
  EXPECT_EQ(run.hub.shake, 10);
  run.game.step(2);
  EXPECT_EQ(run.hub.partsGoPosiX, 330);
  run.player.play();
  EXPECT_EQ(run.hub.partsGoPosiX, 140);
  EXPECT_EQ(run.hub.partsGoPosiY, 388);
  EXPECT_EQ(run.level->hitt->currentFrame(), 2);

  // Stade 4: the pit opens; 150 frames after it began the gun falls.
  ASSERT_TRUE(run.playUntilStade(4));
  EXPECT_TRUE(run.effectsOfLastTick().count("sfx_94"));
  long calls = 0;
  while (v.stade == 4) {
    run.player.play();
    ++calls;
  }
  EXPECT_EQ(calls, 150);
  EXPECT_EQ(run.level->hitt->currentFrame(), 3);

  // Stade 5: the gun step scenario. It falls, bounces once at y 400 with effect 98, turns in
  // slow motion only while rising through 190 < y < 200, its animation started once, and
  // leaves the stage at y 2000.
  ASSERT_EQ(v.stade, 5);
  int bounces = 0;
  int slowFrames = 0;
  int started = 0;
  double lastY = run.level->gun->y();
  while (v.stade == 5) {
    int frameBefore = run.level->gun->currentFrame();
    run.player.play();
    if (run.effectsOfLastTick().count("sfx_98")) ++bounces;
    if (frameBefore == 1 && run.level->gun->currentFrame() != 1) ++started;
    if (v.slowmotion == 0.1) {
      ++slowFrames;
      double y = run.level->gun->y();
      EXPECT_TRUE(y > 190 && y < 200) << y;
      EXPECT_LT(v.gunSpeedy, 0);
    } else {
      EXPECT_EQ(v.slowmotion, 1);
    }
    if (v.stade == 5) {
      EXPECT_LE(std::abs(v.gunSpeedy), 50);
      lastY = run.level->gun->y();
    }
  }
  EXPECT_EQ(bounces, 1);
  EXPECT_EQ(started, 1);
  EXPECT_GT(slowFrames, 0);
  EXPECT_GT(lastY, 1900);

  // Stades 6 and 7 in the frame the gun left: into the pit with the flame thrower.
  EXPECT_EQ(v.stade, 7);
  EXPECT_FALSE(run.level->gun->visible());
  EXPECT_EQ(run.level->gun->x(), 0);
  EXPECT_EQ(run.enemy().x(), 230);
  EXPECT_EQ(run.enemy().y(), 995);
  EXPECT_EQ(run.hub.enemyWeapon, 7);
  EXPECT_EQ(run.hub.customAnim, 50);
  EXPECT_EQ(run.hub.act, 0);

  // Stade 7: 160 frames at 5 a frame, one jet flame each frame, none of them burning the
  // finger; then the fight, whose first attack starts in the same frame.
  calls = 1;
  while (v.stade == 7) {
    double nextFlame = v.flame_nb;
    run.player.play();
    ++calls;
    // (The last frame also runs the fight, whose first attack emits a flame of its own.)
    if (v.stade == 7) {
      EXPECT_EQ(v.flame_nb, nextFlame == 10 ? 1 : nextFlame + 1);
    }
    EXPECT_EQ(run.hub.hited, 0);
  }
  EXPECT_EQ(calls, 160);
  EXPECT_EQ(v.stade, 8);
  EXPECT_EQ(run.hub.act, 1);
  EXPECT_EQ(run.hub.customAnim, 0);
  EXPECT_EQ(run.hub.speedX, 12);
  EXPECT_EQ(run.hub.speedY, -5);
  EXPECT_EQ(v.attackTimer, 249);
  EXPECT_EQ(v.flameTimer, 2);
  EXPECT_EQ(run.hub.attackingTimer, 1000000);
}

// The flame sound on every running frame: 102 in the frame of an emission and the nine after,
// 104 otherwise, requested after the level's other effects of the frame.
TEST(Level7, TheFireSoundFollowsTheFlames) {
  Level7Run run;
  ASSERT_TRUE(run.playUntilStade(8));
  levels::sol_7Vars& v = run.v();
  long sinceFlame = 0;
  long played102 = 0;
  long played104 = 0;
  // An attack (250 frames, a flame every third) and the pause after it (150).
  for (int frame = 0; frame < 420 && run.hub.act == 1; ++frame) {
    double nextFlame = v.flame_nb;
    run.player.play();
    sinceFlame = v.flame_nb != nextFlame ? 0 : sinceFlame + 1;
    int expected = sinceFlame < 10 ? 102 : 104;
    ASSERT_EQ(run.sfx(), expected) << "frame " << frame << ", " << sinceFlame << " after a flame";
    (expected == 102 ? played102 : played104) += 1;
  }
  EXPECT_GT(played102, 250);
  EXPECT_GT(played104, 100);
}

// The fight's floor: below it the standing enemy is raised to it and knocked down; a fall into
// the pit lowers it by 20 and brings him back up on his jet. The finger's blows and shoves
// (their own issue) stand in as writes of the enemy's energy and place.
TEST(Level7, TheFloorKnocksTheEnemyDownAndThePitLowersIt) {
  Level7Run run;
  ASSERT_TRUE(run.playUntilStade(8));
  levels::sol_7Vars& v = run.v();
  run.hub.enemyEnergy = 70;
  run.player.play();
  EXPECT_EQ(run.hub.enemyEnergy, 80);
  EXPECT_EQ(run.hub.knocked, 2);
  EXPECT_EQ(v.attackCooling, 300);
  EXPECT_EQ(v.fromKnocked, 2);
  // The pit hint shows while he lies on the stage.
  EXPECT_TRUE(run.level->greenArrow->visible());

  // Shoved over the pit: the fight holds him at y 480 at most, so he is in it once he falls
  // faster than 20 a frame.
  run.hub.speedX = 0;
  run.hub.speedY = 0;
  run.enemy().setX(235);
  run.enemy().setY(450);
  ASSERT_TRUE(run.playUntilStade(6, 100));
  EXPECT_TRUE(run.effectsOfLastTick().count("sfx_230"));
  EXPECT_EQ(v.stade, 6);
  EXPECT_EQ(v.energyToKnocked, 60);
  EXPECT_EQ(v.fromKnocked, 1);
  EXPECT_FALSE(run.level->greenArrow->visible());
  run.player.play();
  EXPECT_EQ(v.stade, 7);
  EXPECT_EQ(run.hub.act, 0);
  EXPECT_EQ(run.enemy().y(), 995);
  EXPECT_EQ(run.hub.knocked, 1);
  ASSERT_TRUE(run.playUntilStade(8, 200));
  EXPECT_EQ(run.hub.act, 1);
  // Back up without the 20 of a get-up.
  EXPECT_EQ(run.hub.enemyEnergy, 80);
}

// A beaten enemy stays beaten: in the pit in the frame the fight ends (the fall still sounds and
// lowers the floor), or put there by the pit rule before the fight saw his energy run out, he
// goes on to the finisher, not back up.
TEST(Level7, ABeatenEnemyIsNeverBroughtBackFromThePit) {
  {
    Level7Run run;
    ASSERT_TRUE(run.playUntilStade(8));
    // Falling into the pit, beaten in the frame he passes y 500.
    run.hub.speedX = 0;
    run.hub.speedY = 0;
    run.enemy().setX(235);
    run.enemy().setY(450);
    ASSERT_TRUE(run.player.playUntil([&] { return run.enemy().y() > 499; }, 100));
    ASSERT_EQ(run.v().stade, 8);
    run.hub.enemyEnergy = 0;
    run.player.play();
    EXPECT_EQ(run.hub.act, 2);
    EXPECT_EQ(run.v().stade, 9);
    EXPECT_EQ(run.v().energyToKnocked, 60);
    EXPECT_TRUE(run.effectsOfLastTick().count("sfx_230"));
  }
  {
    // The pit rule ran first (stade 6), then the fight ended him (act 2).
    Level7Run run;
    ASSERT_TRUE(run.playUntilStade(8));
    run.v().stade = 6;
    run.hub.act = 2;
    run.player.play();
    EXPECT_EQ(run.hub.act, 2);
    EXPECT_EQ(run.v().stade, 9);
    EXPECT_EQ(run.enemy().y(), 350);
  }
}

// The slams, by pointer input: a swipe counts only after the countdown, fast enough, through the
// marker and in its direction; each sends its beams on and throws debris from the marker.
TEST(Level7, TheFinisherSlamsTheEnemyIntoTheBeams) {
  Level7Run run;
  run.beatTheEnemy();
  levels::sol_7Vars& v = run.v();
  levels::LevelMarker_Mc& marker = *run.level->redCercle;
  ASSERT_TRUE(run.playUntilStade(9, 10));
  // Thrown toward x 600, never left of 375.
  EXPECT_EQ(run.enemy().y(), 350);
  ASSERT_TRUE(run.playUntilStade(10));
  EXPECT_TRUE(run.effectsOfLastTick().count("sfx_90"));
  EXPECT_EQ(run.hub.shake, 8);
  EXPECT_FALSE(marker.visible());

  // The countdown: the marker hidden, a good swipe does not count.
  run.glideTo(170, 186);
  EXPECT_EQ(run.enemy().x(), run.finger().x());  // carried
  run.swipeBy(-60, 0);
  EXPECT_EQ(v.stade, 10);
  EXPECT_FALSE(marker.visible());
  run.game.stepUntil([&] { return marker.visible(); }, 200);
  EXPECT_EQ(marker.x(), 120);
  EXPECT_EQ(marker.y(), 186);
  EXPECT_EQ(marker.boxx->currentFrame(), 3);  // swipe left
  EXPECT_TRUE(run.markerOnStage());

  struct Attempt {
    const char* what;
    double fromX, fromY;  // where the finger starts, in the level
    double dx, dy;        // the one-frame move
    bool counts;
  };
  const std::vector<Attempt> attempts = {
      {"fast but far from the marker", 330, 186, -60, 0, false},
      {"through the marker but slow", 140, 186, -25, 0, false},
      {"through the marker the wrong way", 90, 186, 60, 0, false},
      {"fast, through, leftward", 160, 186, -60, 0, true},
  };
  for (const Attempt& a : attempts) {
    SCOPED_TRACE(a.what);
    run.glideTo(a.fromX, a.fromY);
    ASSERT_EQ(v.stade, 10);
    run.swipeBy(a.dx, a.dy);
    EXPECT_EQ(v.stade, a.counts ? 11 : 10);
  }
  EXPECT_EQ(v.timer, 119);
  EXPECT_FALSE(marker.visible());
  EXPECT_EQ(run.hub.shake, 45);
  EXPECT_EQ(run.level->poutre[0]->currentFrame(), 2);
  EXPECT_EQ(run.level->poutre[1]->currentFrame(), 2);
  EXPECT_EQ(run.hub.partsGoPosiX, 120);
  EXPECT_EQ(run.hub.partsGoSpeedX, 30);
  EXPECT_EQ(run.hub.partsGoScale, 4);
  std::set<std::string> slam = run.effectsOfLastTick();
  EXPECT_TRUE(slam.count("sfx_34") + slam.count("sfx_36") + slam.count("sfx_38") == 1);

  // The other three by the scripted player; stade 13 shows its marker during its countdown.
  ASSERT_TRUE(run.playUntilStade(12, 300));
  EXPECT_EQ(run.level->poutre[2]->currentFrame(), 2);
  EXPECT_EQ(run.level->poutre[3]->currentFrame(), 2);
  ASSERT_TRUE(run.playUntilStade(13, 300));
  EXPECT_EQ(run.level->poutre[0]->currentFrame(), 3);
  EXPECT_EQ(run.hub.shake, 80);
  run.player.play();
  EXPECT_TRUE(marker.visible());
  EXPECT_EQ(v.stade, 13);
  EXPECT_EQ(marker.boxx->currentFrame(), 5);  // swipe right, at x 760
  EXPECT_TRUE(run.markerOnStage());
  ASSERT_TRUE(run.playUntilStade(14.2, 300));
  EXPECT_EQ(run.level->poutre[3]->currentFrame(), 3);
  EXPECT_EQ(v.timer, 99);  // 100, and the first frame of 14.2's watch in the same frame

  // He drops and lies still; taken again; the downward swipe sends him into the low beam and
  // his weapon flies.
  ASSERT_TRUE(run.playUntilStade(14, 400));
  ASSERT_TRUE(run.playUntilStade(15, 300));
  EXPECT_FALSE(run.enemy().visible());
  EXPECT_EQ(run.level->poutre[1]->currentFrame(), 4);
  // The enemy wedged in the beam is drawn with his own body and head.
  fight::crovet_level7_01_365& beam = *run.level->lowBeam;
  EXPECT_TRUE(std::dynamic_pointer_cast<fight::corps_51>(beam.getChildByName("corps")));
  EXPECT_TRUE(std::dynamic_pointer_cast<fight::tete_56>(beam.getChildByName("tete")));
  EXPECT_TRUE(run.level->gun->visible());
  EXPECT_EQ(run.hub.enemyWeapon, 1);
  std::set<std::string> last = run.effectsOfLastTick();
  EXPECT_TRUE(last.count("sfx_38"));
  EXPECT_TRUE(last.count("sfx_232"));
}

// Stade 16: the beam cools by 1 a frame (never below 1) while the finger is too far to fire;
// each flame that reaches it heats it by 6, once; at 300 it burns out, and 201 frames later
// level 7 hides itself and chains into the closing sequence, once.
TEST(Level7, TheBurningBeamChainsIntoTheClosingSequenceOnce) {
  Level7Run run;
  run.beatTheEnemy();
  ASSERT_TRUE(run.playUntilStade(16));
  levels::sol_7Vars& v = run.v();
  fight::crovet_level7_01_365& beam = *run.level->lowBeam;
  run.glideTo(700, 300);  // more than 350 from (103, 260)
  run.game.step(20);
  EXPECT_EQ(v.burn, 1);
  EXPECT_EQ(beam.boxx_4->currentFrame(), 1);
  // The weapon in hand, facing left.
  EXPECT_EQ(run.level->gun->scaleX(), -1);
  EXPECT_EQ(run.level->gun->x(), run.finger().x() - 30);

  long frames = 0;
  while (v.stade == 16 && frames < 2000) {
    double before = v.burn;
    run.player.play();
    ++frames;
    EXPECT_LE(v.burn - before, 2 * levels::kHeatPerFlame);
    // The meter shows the heat of the frame's stade block, before the flames of the frame.
    if (v.stade == 16) {
      EXPECT_EQ(beam.boxx_4->currentFrame(), levels::heatMeterFrame(levels::coolBeam(before)));
    }
  }
  ASSERT_EQ(v.stade, 17);
  EXPECT_GE(v.burn, 300);
  EXPECT_EQ(beam.currentFrame(), 5);
  EXPECT_EQ(v.timer, 200);

  // The beam burns: the fire sends up its sparks.
  auto& fire = *run.level->fire;
  int sparksSeen = 0;
  for (int call = 1; call <= 200; ++call) {
    run.player.play();
    for (int i = 1; i <= 5 && fire.currentFrame() == 2; ++i) {
      auto spark = fire.child<fight::FireSparks_1_370>("spark_" + std::to_string(i));
      EXPECT_TRUE(spark->allVars);
      sparksSeen += spark->visible();
    }
  }
  EXPECT_GT(sparksSeen, 0);
  EXPECT_TRUE(run.level->visible());
  EXPECT_EQ(run.hub.lvl, 7);
  fight::BlackTransition& black = *run.hub.interr->blackk;
  EXPECT_FALSE(black.isPlaying());
  run.player.play();
  // The cut to black, fading out over level 8 until it rests again, empty.
  EXPECT_EQ(black.currentFrame(), 1);
  EXPECT_TRUE(black.isPlaying());
  EXPECT_TRUE(zt::shootStage(run.game)->at(400, 240).near({0, 0, 0}, 2));
  run.game.step(black.totalFrames() - 1);
  EXPECT_EQ(black.currentFrame(), black.totalFrames());
  EXPECT_FALSE(black.isPlaying());
  auto after = zt::shootStage(run.game);
  EXPECT_GT(after->countDifferent(0, 0, 800, 480, {0, 0, 0}, 40), 800 * 480 / 2);
  EXPECT_FALSE(run.level->visible());
  EXPECT_EQ(run.level->alpha(), 0);
  EXPECT_EQ(run.hub.lvl, 8);
  EXPECT_EQ(run.hub.cnt->currentFrame(), 8);
  EXPECT_EQ(run.hub.sky->currentFrame(), 8);
  EXPECT_EQ(run.hub.gotoPlace, 4);  // still the fight place
  EXPECT_NE(run.hub.fromWin, 2);
  auto closing = std::dynamic_pointer_cast<levels::sol_8>(run.hub.cnt->sol[7]);
  ASSERT_TRUE(closing);

  // Once: level 7 stays on the stage, hidden, but does nothing more (no grenade reset, no
  // flame sound every frame).
  run.hub.cnt->grenade[0]->gotoAndStop(2);
  run.game.step(3);
  EXPECT_EQ(run.hub.cnt->grenade[0]->currentFrame(), 2);
  EXPECT_NE(run.sfx(), 104);
  EXPECT_NE(run.sfx(), 102);
  EXPECT_EQ(run.hub.cnt->sol[7], closing);
  EXPECT_TRUE(run.level->stage());
}

}  // namespace
