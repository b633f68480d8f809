// Level 4 taught to the scripted player: the jet is beaten with its own rocket and with bashes.
//
// While the rocket rests the finger slams across the jet (a bash every 25 frames). Shortly
// before the launch (the rocket rests 350 frames) it waits at the right edge, on the jet's
// line, so the launched rocket flies away from the jet after it. When the rocket comes within
// 220 it jumps to the other edge: from the right edge that puts the jet between the finger and
// the rocket, whose turn brings it back through the jet; from the left edge (the rocket passed
// the jet before it could hit it) back to the right, for another pass.
#include <cmath>
#include <memory>
#include <optional>

#include "fight/Container_140.h"
#include "levels/sol_4.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

namespace {

constexpr double kLine = 240;  // the height the finger keeps, so the jet keeps it too
constexpr double kRightEdge = 780;
constexpr double kLeftEdge = 10;
constexpr double kDodge = 220;    // the rocket this near: jump to the other edge
constexpr long kRestSlams = 300;  // of the rocket's 350 frames at rest, the frames to bash

class Level4Play : public LevelPlay {
 public:
  std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) override {
    if (view.act != 1 || view.pausedd != 1) return std::nullopt;
    shell::MainTimeline& hub = player.game().hub();
    auto* level = dynamic_cast<levels::sol_4*>(&hub.cnt->level(4));
    if (!level || !level->jet || !level->rocket) return std::nullopt;
    rt::Point jet = level->localToGlobal({level->jet->x(), level->jet->y()});

    if (level->rocket->currentFrame() == 2) {
      restFrames_ = 0;
      rt::Point rocket = level->localToGlobal({level->rocket->x(), level->rocket->y()});
      double near = std::hypot(rocket.x - view.fingerX, rocket.y - view.fingerY);
      if (near < kDodge) edge_ = view.fingerX < 400 ? kRightEdge : kLeftEdge;
      return player.onPoint(edge_, kLine);
    }
    restFrames_ += 1;
    edge_ = kRightEdge;
    if (restFrames_ > kRestSlams) return player.onPoint(kRightEdge, kLine);
    swing_ = -swing_;
    return player.onPoint(jet.x + 35 * swing_, kLine);
  }

 private:
  long restFrames_ = 0;  // running fight frames since the rocket last came to rest
  double edge_ = kRightEdge;
  int swing_ = 1;
};

}  // namespace

std::unique_ptr<LevelPlay> level4Play() {
  return std::make_unique<Level4Play>();
}

}  // namespace zt
