#pragma once

namespace fight {
class Container_140;
class FightHub;
}  // namespace fight

namespace levels {

// The cues by which the level scripts direct the fight: writes of the hub's fight variables
// that the fight frame takes up on its next pass (same frame or the next), and the sound
// holder's effect clip. Each ends the caller's script where the hub lacks what it needs (no
// sound holder, no world container), after the writes made before that point.

// ---- Sound ----
// Effect n (an even number): the effect clip of the place's sound holder plays from frame n.
void effect(fight::FightHub& hub, double n);
// The random variant 2 x r + base, r = round(random x m + 1) (halves up): with m 2 one of
// base + 2, + 4, + 6 (the middle one half the time), with m 3 base + 2 .. base + 8.
double randomVariant(double base, double m);
// Plays randomVariant(base, m).
void randomEffect(fight::FightHub& hub, double base, double m);
// The music track: the fight frame switches the music clip to it (writing the playing track
// changes nothing).
void music(fight::FightHub& hub, double track);

// ---- Speech bubble ----
// Shows message `message` (a frame of the bubble) said by `who`: 1 the finger's last touch
// point, 2 the enemy. Message 0 removes the bubble.
void bubble(fight::FightHub& hub, double message, double who);

// ---- Debris and shake ----
// A debris request: `count` parts of kind `kind` (1..4) thrown from (x, y) at (speedX, speedY)
// per frame, scaled `scale`. The fight throws three parts a running frame; a new request
// replaces what is left of an unfinished one.
struct Debris {
  double count;
  double kind;
  double x;
  double y;
  double speedX;
  double speedY;
  double scale;
};
// Writes the request's fields in this order: partsGo, partsGoTypee, partsGoPosiX, partsGoPosiY,
// partsGoSpeedX, partsGoSpeedY, partsGoScale.
void debris(fight::FightHub& hub, const Debris& request);
// The screen shake's strength (the fight lowers it by 1 a running frame).
void shake(fight::FightHub& hub, double strength);

// ---- The enemy's pose ----
// Forces the enemy's animation (0 hands the choice back to the fight).
void pose(fight::FightHub& hub, double customAnim);
// Forces the animation, then the face (which the fight rewrites once `act` is not 0).
void pose(fight::FightHub& hub, double customAnim, double emotion);
// Holds the enemy still at (x, y) of the world: speeds 0 and 0, then its x and y.
void holdEnemy(fight::FightHub& hub, fight::Container_140& world, double x, double y);

}  // namespace levels
