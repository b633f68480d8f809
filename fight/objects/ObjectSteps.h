#pragma once

namespace fight {

class FightHub;
class PoolItem;

// The steps of the object section's pool loop that move debris and grenades (FightHub::
// objectSection in fight/objects/ObjectSection.cpp calls them for loop index i, in running
// frames only). Each acts only on an item in frame 2 (active) and reads and writes the hub's
// members of the names the rules use. The world's clips are looked up on use: a missing clip
// (the level's ground `hitt`, the finger) ends the frame (rt::ScriptAbort).

// The debris step of `p_i` (fight/objects/Debris.cpp): it moves, turns, falls, is blown or
// rises by level (debrisMotion), turns back at the view's left, right and (with limitOn_Up 2)
// top edges, bounces on the level's ground above a falling speed of 5 and lands below it, is
// kicked by the finger within 50 (not on levels 4 and 5; effect 122 to 128, then 15 frames of
// rest: a fast finger gives it its speed x 1.25, a slow one reverses its speed whatever its
// course, so a piece keeps bouncing on a finger held still) and goes idle when its timer has run
// out.
void debrisStep(FightHub& hub, PoolItem& piece);

// The grenade step of `grenade_i` (fight/objects/Grenades.cpp), on levels 2 and 6 only. Its
// child `boxx` is the phase: 1 live, 2 exploded and dropping to the floor, 3 the mark.
//   live: flies, falls (at most 15), turns back at the view's edges (the top always), bounces
//         on the ground only when falling faster than 5 (slower, it sinks on), burns its fuse;
//         when the fuse is out it explodes: the phase goes to 2, an explosion of the pool at
//         its place at scale 2, `hited` raised to 20 when the finger is within 200, `shake` 45;
//   exploded: drops 50 to 70 a frame until its point is in the ground (the mark, phase 3, and a
//         request of five debris pieces of kind 1 flying up) or `distanceFloor` has run out
//         (idle, no mark);
//   mark: stays until the grenade is thrown again or cleared (cleanCnt).
void grenadeStep(FightHub& hub, PoolItem& grenade);

// Shared by both steps (fight/objects/Debris.cpp).
// Turns the item's speed back when it is beyond the view's left or right edge, or above its top
// edge when `topIsWall`; the position is not corrected and there is no bottom edge.
void turnAtViewEdges(const FightHub& hub, PoolItem& item, bool topIsWall);
// Writes the item's stage point (`p1x`, `p1y`: the container's position plus the item's) and
// answers whether the current level's ground shape holds it (the shape, not its box).
bool onGround(FightHub& hub, PoolItem& item);

}  // namespace fight
