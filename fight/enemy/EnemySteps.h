#pragma once

#include "fight/FightHub.h"

namespace fight {

// The 23 steps of the enemy section, section 8 of the fight frame (FightHub::enemySection in
// fight/enemy/EnemySection.cpp runs them in this order, in running frames only). Each step reads
// and writes the hub's members of the same names and sees what the steps before it wrote in the
// same frame. The world's clips are looked up when a step first needs them: a missing clip ends
// the frame there (rt::ScriptAbort), as any script's missing clip does.
//
//   step  what                                       runs when                   file
//    1    ground test and landing                    always                      EnemyMovement
//    2    lifting out of the ground                  always                      EnemyMovement
//    3    running                                    act 1 (running reset always) EnemyMovement
//    4    jump toward a side limit                   act 1                       EnemyMovement
//    5    clinging to a side limit, jumping off      act 1                       EnemyMovement
//    6    airborne after a jump                      act 1                       EnemyMovement
//    7    grab or block on contact                   act 1, levels 1 2 3 6       EnemyAttack
//    8    riding on the finger                       always                      EnemyMovement
//    9    knocked-down countdown and roll            always                      EnemyDamage
//   10    shock and chopsticks sound flags           always                      EnemyDamage
//   11    attack and shots                           act 1                       EnemyAttack
//   12    grenade throws                             act 1, levels 2 and 6       EnemyAttack
//   13    side and top limits                        act 1, 2 or 3               EnemyMovement
//   14    stage clamp                                act 1                       EnemyMovement
//   15    motion and gravity                         always                      EnemyMovement
//   16    facing                                     always                      EnemyMovement
//   17    arm aim                                    act 1 or 3, or aimFinger 2  EnemyAttack
//   18    tilt while knocked down                    always                      EnemyDamage
//   19    reload countdown                           always                      EnemyAttack
//   20    block cooldown, block, block reaction      always                      EnemyAttack
//   21    damage                                     always                      EnemyDamage
//   22    expression and defeat                      always                      EnemyDamage
//   23    pose                                       always                      EnemyDamage
class EnemySteps {
 public:
  explicit EnemySteps(FightHub& hub);

  // Steps 1 to 23 in order.
  void run();

  // fight/enemy/EnemyMovement.cpp
  void groundAndLanding();   // 1
  void liftOutOfGround();    // 2
  void runAway();            // 3
  void jumpToSide();         // 4
  void clingToSide();        // 5
  void airborneAfterJump();  // 6
  void rideOnFinger();       // 8
  void sideAndTopLimits();   // 13
  void stageClamp();         // 14
  void motionAndGravity();   // 15
  void facing();             // 16

  // fight/enemy/EnemyAttack.cpp
  void grabOrBlock();      // 7
  void attackAndShots();   // 11
  void grenadeThrows();    // 12
  void armAim();           // 17
  void reloadCountdown();  // 19
  void block();            // 20

  // fight/enemy/EnemyDamage.cpp
  void knockedCountdown();     // 9
  void soundFlags();           // 10
  void tilt();                 // 18
  void damage();               // 21
  void expressionAndDefeat();  // 22
  void choosePose();           // 23

 private:
  Container_140& world() const;
  Enemy_Mc& enemy() const;
  Finger_Mc& finger() const;
  // Distance between finger and enemy (world units).
  double fingerDistance() const;
  // The animation clip the holder `anims` shows: its child "boxx_" + its frame.
  rt::MovieClip& currentAnimation() const;
  // A blood splash from the pool at the enemy, 35 above its feet, scaled by `scale`.
  void bloodSplash(double scale);
  // Plays effect n.
  void effect(double n);

  FightHub& hub_;
};

}  // namespace fight
