#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "tests/support/game/GameHarness.h"

namespace zt {

// ============================================================================================
// The scripted player: plays a fight by pointer input only, as a person would
// ============================================================================================
//
// Each frame it looks at the fight (the hub's phase and pause, the level's marker, the enemy,
// the pause box), decides where its one finger is and whether it touches the screen, queues
// that as pointer down, move or up, and steps one tick. It never writes the game's state.
//
//   zt::GameHarness game;
//   zt::startFight(game, 3);
//   zt::ScriptedPlayer player(game);
//   player.playFight();                  // until the game leaves the fight place
//
// The common play, in this order of priority:
//   1. the pause box shows: hold on its marker until the fight runs again;
//   2. the level's own play (LevelPlay below), when it has a move for this frame;
//   3. the level's marker shows: a touch sign, the finger onto it and held there; a swipe sign,
//      the finger 40 units before the marker, then 60 units on in the sign's direction in one
//      frame (a swipe of 60 a frame ending 20 past the marker's centre);
//   4. the free fight (act 1), when fighting: held by the enemy, shake (60 a frame side to
//      side); the enemy down, reloading or blocking, slam through it (70 a frame side to side
//      across its body); else close in on it (at most 40 a frame) to let it grab the finger;
//   5. otherwise (introduction, finisher, dead page, a hint): keep the finger on the screen
//      where it is, so the fight does not pause (a hint closes by itself under the held touch).
// Outside the fight place the finger is lifted.
//
// Teaching a level: derive a LevelPlay, answer `move` for the frames where the level asks for
// more than the common play, and return it from zt::levelPlay (ScriptedPlayerLevels.cpp, one
// case per level). The moves below (holdStill, onPoint, swipe, slam, shake, closeIn) are the
// vocabulary to build it from.

// What the player sees in one frame. Points are stage points (the world's and the level's
// points plus the world container's position and the level clip's own).
struct FightView {
  double lvl = 0;
  double act = 0;
  double pausedd = 1;
  bool pausePage = false;  // the pause box shows
  double pauseX = 0;       // its marker, where a held touch resumes the fight
  double pauseY = 0;
  bool hint = false;    // a tutorial hint shows
  bool marker = false;  // the level's marker shows
  double markerX = 0;
  double markerY = 0;
  int sign = 0;  // the marker's sign: 1 touch, 2 down, 3 left, 4 up, 5 right
  double enemyX = 0;
  double enemyY = 0;
  double fingerX = 0;
  double fingerY = 0;
  bool enemyDown = false;    // knocked 2
  bool holdsFinger = false;  // clipped 2
  bool blocking = false;     // blocking 2
  bool reloading = false;    // reloading 2
  bool touching = false;     // the hub's pressed 2
};

// One frame's finger: a stage point and whether it touches the screen.
struct Touch {
  double x = 600;
  double y = 150;
  bool down = true;
};

class ScriptedPlayer;

// What a level teaches the player beyond the common play.
class LevelPlay {
 public:
  virtual ~LevelPlay() = default;
  // The finger for this frame, or none to leave it to the common play (the pause box comes
  // first anyway).
  virtual std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) {
    return std::nullopt;
  }
};

// The play of level `lvl`: the level's own LevelPlay, or the common play alone (null).
std::unique_ptr<LevelPlay> levelPlay(double lvl);

class ScriptedPlayer {
 public:
  explicit ScriptedPlayer(GameHarness& game);

  // One frame: looks, decides, queues the touch (delivered at the start of the next tick) and
  // steps one tick.
  void play();
  // Plays frames until `done` holds (tested before each frame); false when `maxFrames` ran out.
  bool playUntil(const std::function<bool()>& done, long maxFrames);
  // Plays until the game has left the fight place; false when `maxFrames` ran out first.
  bool playFight(long maxFrames = 20000);

  // Whether it fights back in the free fight (the default), or only keeps its finger down where
  // it is (a fight to lose). Markers and the pause box are answered either way.
  void setFighting(bool fighting) { fighting_ = fighting; }
  bool fighting() const { return fighting_; }

  // The fight as the player sees it now (the script ends when there is no fight place).
  FightView look() const;
  // The last finger played.
  const Touch& touch() const { return touch_; }
  // Frames played in the current fight place (0 on its first frame).
  long fightFrame() const { return fightFrame_; }
  GameHarness& game() { return game_; }

  // ---- Moves, each the finger for one frame ----
  // Where it is, touching.
  Touch holdStill() const;
  // On a stage point, touching (a person can reach any point in one frame).
  Touch onPoint(double x, double y) const;
  // The swipe of `sign` (2..5) across (x, y): 40 units before it, then 20 past it.
  Touch swipe(double x, double y, int sign);
  // Side to side by 70 across the enemy's body (35 each side, 25 above its feet).
  Touch slam(const FightView& view);
  // Side to side by 60 where the finger is.
  Touch shake();
  // Toward a stage point, at most `step` units.
  Touch closeIn(double x, double y, double step = 40) const;

 private:
  Touch commonMove(const FightView& view);
  void deliver(const Touch& next);

  GameHarness& game_;
  bool fighting_ = true;
  Touch touch_;
  bool down_ = false;  // the touch as last delivered
  long fightFrame_ = -1;
  double playedLevel_ = 0;
  std::unique_ptr<LevelPlay> levelPlay_;
  // A swipe under way: the frame its approach was played and its marker.
  long swipeFrame_ = -10;
  double swipeX_ = 0;
  double swipeY_ = 0;
  int swing_ = 1;  // the side of the next slam or shake
};

}  // namespace zt
