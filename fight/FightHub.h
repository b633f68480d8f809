#pragma once

#include <array>
#include <optional>

#include "fight/Container_140.h"
#include "fight/StatusOverlay_Mc.h"
#include "fight/Symbol59_134.h"
#include "runtime/core/Number.h"
#include "runtime/display/Geometry.h"
#include "runtime/events/Event.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/timeline/Child.h"
#include "shell/ShellHub.h"

namespace fight {

// The fight's slice of the hub (shell/MainTimeline.h composes the slices): the fight place on
// "Scene 2" frame 1 (timeline frame 51), its set-up `frame51`, its per-frame handler `gameplay`
// and its variables. It sees the shell's members (lvl, pressed, music, energy, shotsGiven,
// enemyWeapon, emotion, fromWin, ...); code reaching a later slice goes through `mainTimeline()`.
//
// Every fight variable is a Number (double), NaN until `frame51` or a script writes it; flags
// are 1 no, 2 yes; durations count frames of `gameplay`. The groups below say which section
// owns the rules of their members and which file holds that code. A section of a later issue
// keeps its members here and its code in its own file; it edits no other group.
//
// One frame of the fight is one call of `gameplay` (fight/Gameplay.cpp): the section methods
// below in their order, each behind its gate. A gate is tested when its section is reached, so a
// section sees what the earlier ones wrote in the same frame; while frozen (pausedd 2) only the
// ungated sections run.
//
// A missing clip ends the frame where it is met (rt::ScriptAbort); `gameplay` runs again next
// frame. Once the game over has left the place, `gameplay` returns at once.
class FightHub : public shell::ShellHub {
 public:
  // ---- Placed instances of the fight place (movie/main.json), bound by instance name ----
  rt::Child<Container_140> cnt{this, "cnt"};           // the world container
  rt::Child<Symbol59_134> sky{this, "sky"};            // the sky, behind the world
  rt::Child<StatusOverlay_Mc> interr{this, "interr"};  // the overlay, in stage coordinates

  // ---- Set-up and handlers (fight/FightSetUp.cpp, fight/Gameplay.cpp) ----
  void frame51();                            // the fight's set-up
  void gameplay(rt::Event& event);           // one frame of the fight
  void myKeyDown(rt::KeyboardEvent& event);  // test keys 84, 49, 50 (fight place only)

  // ---- Hub operations on the world's clips ----
  void cleanCnt();       // every grenade idle (fight/WorldHub.cpp)
  void bounceKnocked();  // replays the knocked-down clip (fight/WorldHub.cpp)
  void checkParts();     // turns the debris request into pieces (fight/objects/Debris.cpp)

  // ---- The sections of `gameplay`, in frame order: gate; file ----
  void viewEdges();             // none; fight/Gameplay.cpp (keyboard focus, view edges)
  void achievementsSection();   // pausedd 1; fight/overlay/AchievementsSection.cpp
  void hintsSection();          // none; fight/overlay/HintsSection.cpp
  void pauseRule();             // none; fight/Gameplay.cpp
  void statusDisplaySection();  // none; fight/overlay/StatusDisplaySection.cpp
  void gameOver();              // pausedd 1 and act 3; fight/Gameplay.cpp
  void fingerSection();         // pausedd 1; fight/finger/FingerSection.cpp
  void enemySection();          // pausedd 1; fight/enemy/EnemySection.cpp
  void objectSection();         // pausedd 1; fight/objects/ObjectSection.cpp
  void cameraAndSky();          // pausedd 1; fight/CameraSection.cpp
  void screenShake();           // pausedd 1 and shake > 0; fight/CameraSection.cpp
  void containerClamp();        // none; fight/CameraSection.cpp
  void soundSection();          // none; fight/Gameplay.cpp (music, volumes, quality)
  void bubbleArt();             // the bubble shown; fight/overlay/StatusDisplaySection.cpp
  // The point the speech bubble aims at as things stand now: the finger's last point of touch
  // (bulleWho 1), the enemy 45 units above its feet (2); none for another speaker.
  std::optional<rt::Point> bubbleTarget() const;

  // ---- Place, phase, pause, game over, camera (fight/FightSetUp.cpp, fight/Gameplay.cpp,
  //      fight/CameraSection.cpp) ----
  double act = rt::NaN;        // 0 introduction, 1 free fight, 2 enemy beaten, 3 finger dead
  double pausedd = rt::NaN;    // 1 running, 2 frozen
  double canPaused = rt::NaN;  // 2 while the fight may pause itself (1 on level 8)
  double pauseReleaseTimer_st = rt::NaN;  // frames without touch before a pause (10)
  double pauseReleaseTimer = rt::NaN;     // their countdown (150 at the start)
  double gameOverTimer = rt::NaN;         // frames of the dead page (150)
  double shake = rt::NaN;                 // screen-shake strength, lowered by 1 a frame
  double cntLimit_Left = rt::NaN;         // view edges in world units, each frame
  double cntLimit_Right = rt::NaN;
  double cntLimit_Up = rt::NaN;
  double camSx = rt::NaN;  // camera target of the current step
  double camSy = rt::NaN;
  double cntPosiX = rt::NaN;  // rest position of the world container
  double cntPosiY = rt::NaN;

  // ---- Tuning by level and difficulty (fight/FightSetUp.cpp, fight/FightTuning.h) ----
  double enemyDegat = rt::NaN;   // factor on every damage to the enemy
  double fingerDegat = rt::NaN;  // factor on every damage to the finger
  double gravity = rt::NaN;      // factor on the enemy's and the grenades' motion

  // ---- Finger: control, items, weapons, damage (issue 21: fight/finger/) ----
  double energy_st = rt::NaN;  // the finger's full energy (`energy` is the shell's)
  double hited = rt::NaN;      // damage request on the finger this frame
  double lastPosiX = rt::NaN;  // stage point of the last followed touch
  double lastPosiY = rt::NaN;
  double fingerSpeedX = rt::NaN;  // swipe speed, stage units per frame
  double fingerSpeedY = rt::NaN;
  double bashTimer = rt::NaN;
  double shakeOffSnd = rt::NaN;
  double distX = rt::NaN;  // working distances of the aiming code
  double distY = rt::NaN;
  double distTot = rt::NaN;
  double wp = rt::NaN;     // item in use, 0 none, 1..6
  double wpNew = rt::NaN;  // item picked in the pause panel
  double wpTimer = rt::NaN;
  double wpTimerAtStart = rt::NaN;
  // wpTimer_1..wpTimer_6 at index n - 1: the full time of item n; read by name with wpTimerOf.
  std::array<double, 6> wpTimers{rt::NaN, rt::NaN, rt::NaN, rt::NaN, rt::NaN, rt::NaN};
  double wpTimerOf(double n) const;  // "wpTimer_" + n; NaN without such a member
  double turretTimer_st = rt::NaN;
  double turretTimer = rt::NaN;
  double eletrifyTimer = rt::NaN;
  double bagetteTaken = rt::NaN;
  double bagetteTakenStade = rt::NaN;
  // The finger section's steps in frame order, called by fingerSection behind their gates:
  // fight/finger/FingerSection.cpp (drawing, following, bash, shake-off, bounds),
  // fight/finger/Items.cpp (items, Red Pill, Riot Shield), fight/finger/FingerWeapons.cpp
  // (Machine Gun, Electricity, Chopsticks), fight/finger/FingerDamage.cpp (hits, death).
  void fingerDrawing();
  void followTouch();
  void fingerBash();
  void shakeOff();
  void fingerItems();
  void takeItemRequest();
  void riotShield();
  void machineGun();
  void electricity();
  void chopsticks();
  void fingerDamage();
  void fingerBounds();
  // Steps of the object section (fight/finger/Trail.cpp): trail step i (1..5) in the pool loop,
  // the stars after the loop.
  void trailStep(int i);
  void starsStep();
  // Puts the trail on the finger and the stars on the enemy, where the steps then ease from;
  // `gameplay` calls it once, in the fight's first frame shown (fight/finger/Trail.cpp).
  void followersOnActors();

  // ---- Enemy: movement, attack, damage, pose (issue 22: fight/enemy/) ----
  double enemyEnergy = rt::NaN;
  double enemyHited = rt::NaN;  // damage request on the enemy this frame
  double noEnemyHitedSnd = rt::NaN;
  double clipped = rt::NaN;  // 2 while the enemy holds the finger
  double clippedEnergy = rt::NaN;
  double knocked = rt::NaN;
  double knockedTimer_st = rt::NaN;  // by level (fight/FightTuning.h)
  double knockedTimer = rt::NaN;
  double animFrame = rt::NaN;
  double customAnim = rt::NaN;  // pose forced by a level, 0 none
  double aimFinger = rt::NaN;
  double lookAtFinger = rt::NaN;
  double reloading = rt::NaN;
  double reloadingTimer_st = rt::NaN;
  double reloadingTimer = rt::NaN;
  double attackingTimer = rt::NaN;
  double attackingShots_st = rt::NaN;
  double attackingShots = rt::NaN;
  double attackingShotsTimer = rt::NaN;
  double blocking = rt::NaN;
  double blockingTimer = rt::NaN;
  double canBlockTimer = rt::NaN;
  double grenadeTimer = rt::NaN;
  double speedX = rt::NaN;  // the enemy's velocity
  double speedY = rt::NaN;
  double speedRun = rt::NaN;
  double sideMulti = rt::NaN;
  double jumping = rt::NaN;
  double running = rt::NaN;
  double falling = rt::NaN;
  double fromFalling = rt::NaN;
  double rolling = rt::NaN;
  double jumpDelay = rt::NaN;
  double onWall = rt::NaN;  // 0 free, 1 left limit, 2 right limit
  double jumpLandingTimer_st = rt::NaN;
  double jumpLandingTimer = rt::NaN;
  double limitOn_Left = rt::NaN;
  double limitOn_Right = rt::NaN;
  double limitOn_Up = rt::NaN;

  // ---- Overlay: achievements, hints, speech bubble (issue 23: fight/overlay/) ----
  double achivGo = rt::NaN;
  double achivTimer = rt::NaN;
  double tutoTimer = rt::NaN;
  double tutoTimer2 = rt::NaN;
  double bulleMsg = rt::NaN;
  double bulleWho = rt::NaN;
  double bulleSx = rt::NaN;
  double bulleSy = rt::NaN;

  // ---- Objects: debris, grenades, bullets, shells, trail, stars (issue 24: fight/objects/) ----
  // The debris request (checkParts).
  double partsGo = rt::NaN;
  double partsGoTypee = rt::NaN;
  double partsGoPosiX = rt::NaN;
  double partsGoPosiY = rt::NaN;
  double partsGoSpeedX = rt::NaN;
  double partsGoSpeedY = rt::NaN;
  double partsGoScale = rt::NaN;
  // Pool cursors (fight/Pool.h takes the item a cursor names and moves it on).
  double bullet_nb = rt::NaN;
  double turretbullet_nb = rt::NaN;
  double douille_nb = rt::NaN;
  double part_nb = rt::NaN;
  double blood_nb = rt::NaN;
  double spark_nb = rt::NaN;
  double explosion_nb = rt::NaN;
  double grenade_nb = rt::NaN;
  double fire_nb = rt::NaN;  // which muzzle flash of the enemy's weapon shows (issue 22)
  // Push on the finger's trail.
  double shadowForceSpeedX = rt::NaN;
  double shadowForceSpeedY = rt::NaN;

  // ---- Working values shared by the sections ----
  double p1x = rt::NaN;  // a test point in stage units
  double p1y = rt::NaN;
  double ii = rt::NaN;
  double aa = rt::NaN;
  double bb = rt::NaN;

 protected:
  FightHub();

 private:
  // Writes the start values of every fight variable (frame51 step 3).
  void writeFightDefaults();
  // Whether the fight place is the current one (the test keys act only there).
  bool inFightPlace() const;
  // Fight frames up to the first one shown, which starts the trail and the stars on their
  // actors: the held first running frame places them (a level's first stade the enemy, after the
  // fight frame), the frame after it is shown. Set by frame51.
  int followersStartIn_ = 0;
};

}  // namespace fight
