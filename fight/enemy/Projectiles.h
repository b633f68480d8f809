#pragma once

namespace fight {

class FightHub;
class PoolItem;

// Bullets and shells in flight, the steps of the object section's pool loop
// (FightHub::objectSection, fight/objects/ObjectSection.cpp): for each loop index i 1..10, in
// this order, the enemy bullet step of `b_i`, the turret bullet step of `tb_i` and the shell step
// of `d_i`. Each acts only on an item in frame 2 (active); the firing steps aimed them once
// (the enemy's shot, fight/enemy/EnemyAttack.cpp; the finger's Machine Gun). A hit writes a
// damage request, which the target's damage step takes: `hited` on the finger, `enemyHited` on
// the enemy. Several hits in one frame do not add up.

// Flies on, grows its streak `boxx` (frame `aa`, at most 20) and ages; a bullet whose timer ran
// out goes idle but still takes part in this frame's hit test. Touching the finger's hit shape
// `hitt` (its shape, at the stage point `p1x`, `p1y`) raises `hited` to the level's strength
// (0.2 on levels 1, 2, 4, 6; 10 on 3 and 5; none on 7 and 8) and sends the bullet idle.
void enemyBulletStep(FightHub& hub, PoolItem& bullet);

// Flies on, grows its streak and ages like an enemy bullet; within 50 of the enemy's origin it
// sets `enemyHited` to 6 and goes idle.
void turretBulletStep(FightHub& hub, PoolItem& bullet);

// Flies, spins and falls (at most 15 a frame), ignoring the ground and the actors; idle once
// below the view's bottom edge.
void shellStep(FightHub& hub, PoolItem& shell);

}  // namespace fight
