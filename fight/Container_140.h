#pragma once

#include <array>
#include <memory>

#include "fight/PoolItem.h"
#include "fight/enemy/Enemy_Mc.h"
#include "fight/finger/Finger_Mc.h"
#include "kit/Clip.h"
#include "runtime/timeline/Child.h"

namespace fight {

// The world container, the hub's `cnt` on the fight place: everything that lives in the fight
// world is its child, in world units (y down). The camera moves the container itself: its x, y
// are the negative of the view's top-left corner. Eight frames, one per level; the fight's
// set-up sends it to frame `lvl` (gotoAndStop).
//
// Frame N creates the level clip `sol_N` (the movie's symbol of that name, with the class the
// levels register for it), keeps it as the member "sol_" + N and adds it at child index 0, below
// every placed child, at (0, 0) unscaled and unrotated. Nothing removes a level clip: a frame
// change keeps the ones made before (level 7 chains into level 8 beside itself). A fresh
// container sent to frame N at once makes only `sol_N` (its frame-1 script is dropped by the
// goto); on level 1 the goto stays on frame 1 and the pending frame-1 script makes `sol_1` once.
//
// The placed children below span all eight frames (movie/fight.json; their symbols in
// movie/finger.json, movie/enemy.json and movie/effects.json). Pools are taken by the rule of
// fight/Pool.h, with the hub's cursors.
class Container_140 : public kit::Clip {
 public:
  Container_140();

  void frame1();
  void frame2();
  void frame3();
  void frame4();
  void frame5();
  void frame6();
  void frame7();
  void frame8();

  rt::Child<Enemy_Mc> enemy{this, "enemy"};
  rt::Child<Finger_Mc> finger{this, "finger"};
  rt::Child<rt::MovieClip> blast{this, "blast"};  // the bash blast, played from frame 2
  rt::Child<rt::MovieClip> stars{this, "stars"};  // over a dazed enemy: frame 1 off, 2 shown

  // Effect pools, item n at index n - 1 (b[0] is `b_1`), with their hub cursors.
  rt::Children<PoolItem, 10> b{this, "b_"};                 // enemy bullets, bullet_nb
  rt::Children<PoolItem, 10> tb{this, "tb_"};               // turret bullets, turretbullet_nb
  rt::Children<PoolItem, 10> d{this, "d_"};                 // shells, douille_nb
  rt::Children<PoolItem, 10> p{this, "p_"};                 // debris, part_nb
  rt::Children<PoolItem, 3> grenade{this, "grenade_"};      // grenade_nb
  rt::Children<PoolItem, 3> explosion{this, "explosion_"};  // explosion_nb
  rt::Children<PoolItem, 3> blood{this, "blood_"};          // blood_nb
  rt::Children<PoolItem, 3> spark{this, "spark_"};          // spark_nb
  rt::Children<PoolItem, 5> shadow{this, "shadow_"};        // the finger's trail, never taken

  // The level clips made by the frame scripts, "sol_" + n at index n - 1 (null until made).
  std::array<std::shared_ptr<rt::MovieClip>, 8> sol;

  // The member "sol_" + n; none (n outside 1..8, or not made) ends the script with
  // `<container> has no member "sol_<n>"` (rt::ScriptAbort).
  rt::MovieClip& level(double n) const;
  // The ground shape of level n, its child `hitt`: the fight tests stage points against it with
  // hitTestPoint(x, y, true). A missing level or child ends the script.
  rt::MovieClip& ground(double n) const;

 private:
  // The script of frame n.
  void addLevel(int n);
};

}  // namespace fight
