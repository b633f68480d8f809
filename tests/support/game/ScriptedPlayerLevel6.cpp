// Level 6's own play: the beaten enemy carried under the finger to the slam spot and, once
// picked up again, up to the marker, at a person's pace; the slams themselves are the common
// swipe down (60 a frame, at least the 30 a slam needs), and the rests and pick-ups the common
// marker touches.
#include <cmath>

#include "fight/Container_140.h"
#include "levels/Level6Rules.h"
#include "shell/MainTimeline.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace zt {

namespace {

// Whether the enemy hangs under the finger at (dx, dy) from it.
bool hangs(const FightView& view, double dx, double dy) {
  return std::abs(view.enemyX - (view.fingerX + dx)) < 1 &&
         std::abs(view.enemyY - (view.fingerY + dy)) < 1;
}

class Level6Play : public LevelPlay {
 public:
  std::optional<Touch> move(const FightView& view, ScriptedPlayer& player) override {
    if (view.act != 2 || view.pausedd != 1) return std::nullopt;
    if (hangs(view, -20, 20) && !view.marker) {
      // Carried to the slam spot: held 60 above it until the spot shows.
      fight::Container_140& world = *player.game().hub().cnt;
      return player.closeIn(levels::level6::kSlamSpotX + world.x(),
                            levels::level6::kSlamSpotY - 60 + world.y(), 20);
    }
    if (hangs(view, -28, 40) && view.marker) return player.closeIn(view.markerX, view.markerY, 20);
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<LevelPlay> level6Play() {
  return std::make_unique<Level6Play>();
}

}  // namespace zt
