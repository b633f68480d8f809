// What level 7 teaches the scripted player (ScriptedPlayer.h).
#include "fight/Container_140.h"
#include "levels/sol_7.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

namespace {

// The beam's heat point and a place to fire from: the flames, emitted 30 left of the held
// weapon toward 200 left of the finger, reach the point at once from here.
constexpr double kFiringX = 250;
constexpr double kFiringY = 255;

class Level7Play : public LevelPlay {
 public:
  std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) override {
    shell::MainTimeline& hub = player.game().hub();
    auto level = std::dynamic_pointer_cast<levels::sol_7>(hub.cnt->sol[6]);
    if (!level || !level->allVars || view.pausedd != 1) return std::nullopt;
    double stade = level->allVars->stade;
    if (stade == 16) {
      // Holding the weapon: fire at the beam from close by.
      rt::Point point = level->localToGlobal({kFiringX, kFiringY});
      return player.onPoint(point.x, point.y);
    }
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<LevelPlay> level7Play() {
  return std::make_unique<Level7Play>();
}

}  // namespace zt
