// What level 7 teaches the scripted player (ScriptedPlayer.h).
#include <algorithm>
#include <cmath>

#include "fight/Container_140.h"
#include "levels/sol_7.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

namespace {

// The pit's middle, in the level, and how far a shove carries the lying enemy: the fight slows
// him by 5 % a frame, so he slides 20 times his first speed, which is 1.25 times the finger's.
constexpr double kPitX = 235;
constexpr double kSlideFrames = 20;
constexpr double kShoveFactor = 1.25;
// A place to fire from in stade 16: the flames, emitted 30 left of the held weapon toward 200
// left of the finger, reach the beam's heat point at once from here.
constexpr double kFiringX = 250;
constexpr double kFiringY = 255;

// The fight of level 7: the standing enemy is beaten with blows until the floor knocks him
// down; lying, he is shoved into the pit, slowly enough to stop over it (four falls lower the
// floor to 0, and then blows end him). In stade 16 the finger fires at the beam.
class Level7Play : public LevelPlay {
 public:
  std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) override {
    shell::MainTimeline& hub = player.game().hub();
    auto level = std::dynamic_pointer_cast<levels::sol_7>(hub.cnt->sol[6]);
    if (!level || !level->allVars || view.pausedd != 1) return std::nullopt;
    double stade = level->allVars->stade;
    if (stade == 16) {
      rt::Point point = level->localToGlobal({kFiringX, kFiringY});
      return player.onPoint(point.x, point.y);
    }
    if (stade != 8 || view.act != 1 || !player.fighting()) {
      shove_ = 0;
      return std::nullopt;
    }
    if (!view.enemyDown) {
      shove_ = 0;
      return player.slam(view);
    }
    return shoveIntoThePit(view, player, hub, *level);
  }

 private:
  std::optional<Touch> shoveIntoThePit(const FightView& view, ScriptedPlayer& player,
                                       shell::MainTimeline& hub, levels::sol_7& level) {
    bool lying = std::abs(hub.speedX) + std::abs(hub.speedY) < 0.5;
    if (shove_ == 0) {
      if (!lying) return player.holdStill();
      // The finger's speed that leaves him over the pit, and where it starts: 75 from him on
      // the far side, out of reach.
      double pitX = level.localToGlobal({kPitX, 0}).x;
      double gap = pitX - view.enemyX;
      shove_ = std::clamp(gap / kSlideFrames / kShoveFactor, -14.0, 14.0);
      if (std::abs(shove_) < 1) shove_ = gap < 0 ? -1 : 1;
      return player.onPoint(view.enemyX - (shove_ > 0 ? 75 : -75), view.enemyY - 20);
    }
    if (!lying) {
      // Shoved: out of his way until he lies again.
      shove_ = 0;
      return player.onPoint(view.fingerX, view.enemyY - 150);
    }
    return player.onPoint(view.fingerX + shove_, view.enemyY - 20);
  }

  double shove_ = 0;  // the finger's speed of the shove under way, 0 while none
};

}  // namespace

std::unique_ptr<LevelPlay> level7Play() {
  return std::make_unique<Level7Play>();
}

}  // namespace zt
