// Level 5's own play: the level moves the enemy itself and only its own bashes count. Strokes
// through the standing enemy knock it down after twenty; the common play answers the marker (the
// grab); the carried enemy is pressed to the left wall to crush it and taken into the path of a
// rising balcony, which hits it hard.
#include <memory>

#include "levels/sol_5.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

namespace {

class Level5Play : public LevelPlay {
 public:
  std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) override {
    if (view.act != 1 || view.pausedd != 1 || view.marker) return std::nullopt;
    shell::MainTimeline& hub = player.game().hub();
    fight::Container_140& world = *hub.cnt;
    auto* level = dynamic_cast<levels::sol_5*>(&world.level(5));
    if (!level || !level->allVars) return std::nullopt;
    if (level->allVars->clipped == 2) {
      // A balcony in play: into its column, below the middle, where it rises through.
      for (auto& balcony : level->balcon) {
        if (balcony && balcony->currentFrame() == 2)
          return player.onPoint(world.x() + level->x() + balcony->x(), 300);
      }
      return player.onPoint(100, 240);  // the enemy against the left wall
    }
    if (view.enemyDown) return player.closeIn(view.enemyX, view.enemyY - 30);
    return player.slam(view);
  }
};

}  // namespace

std::unique_ptr<LevelPlay> level5Play() {
  return std::make_unique<Level5Play>();
}

}  // namespace zt
