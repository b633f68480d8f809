/*
 * Implements the level cues as plain writes of the hub's fight variables and of the enemy's place.
 * Only effect calls out, to shell::playEffect, and only randomVariant draws a random number. No
 * cue reads the hub back, so a later cue in the same frame overwrites what an earlier one wrote to
 * the same field.
 */
#include "levels/Cues.h"

#include "fight/FightHub.h"
#include "runtime/random/Random.h"
#include "shell/sound/SoundRule.h"

namespace levels {

void effect(fight::FightHub& hub, double n) {
  shell::playEffect(hub, n);
}

// The same draw as kit::roll(m): with m 3, a draw of 0.9 gives round(3.7) = 4, so base + 8.
double randomVariant(double base, double m) {
  return 2 * rt::round(rt::random() * m + 1) + base;
}

void randomEffect(fight::FightHub& hub, double base, double m) {
  effect(hub, randomVariant(base, m));
}

void music(fight::FightHub& hub, double track) {
  hub.music = track;
}

// `who` is written even with message 0.
void bubble(fight::FightHub& hub, double message, double who) {
  hub.bulleMsg = message;
  hub.bulleWho = who;
}

void debris(fight::FightHub& hub, const Debris& request) {
  hub.partsGo = request.count;
  hub.partsGoTypee = request.kind;
  hub.partsGoPosiX = request.x;
  hub.partsGoPosiY = request.y;
  hub.partsGoSpeedX = request.speedX;
  hub.partsGoSpeedY = request.speedY;
  hub.partsGoScale = request.scale;
}

void shake(fight::FightHub& hub, double strength) {
  hub.shake = strength;
}

// Leaves the hub's emotion as it was.
void pose(fight::FightHub& hub, double customAnim) {
  hub.customAnim = customAnim;
}

void pose(fight::FightHub& hub, double customAnim, double emotion) {
  hub.customAnim = customAnim;
  hub.emotion = emotion;
}

// The speeds are zeroed on the hub; the position is written straight onto the world container's
// enemy clip.
void holdEnemy(fight::FightHub& hub, fight::Container_140& world, double x, double y) {
  hub.speedX = 0;
  hub.speedY = 0;
  fight::Enemy_Mc& enemy = *world.enemy;
  enemy.setX(x);
  enemy.setY(y);
}

}  // namespace levels
