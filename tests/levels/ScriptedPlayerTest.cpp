#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "levels/Level.h"
#include "tests/support/game/FightSupport.h"
#include "tests/support/game/ScriptedPlayer.h"

namespace {

using levels::MarkerSign;

struct CourseVars : levels::LevelVars {
  double mark = 0;   // the mark shown (index into the course)
  double calls = 0;  // running calls of prog
};

// A level of markers only, played as level 2 during its introduction: each mark shows at its
// point with its sign and is passed as a level passes its markers (the finger within 60 of it
// and, for a swipe, its move in the frame at least 30 in the sign's direction).
class MarkerCourse : public levels::Level<MarkerCourse, 2, CourseVars> {
 public:
  struct Mark {
    double x, y;
    MarkerSign sign;
  };
  static inline const std::vector<Mark> kCourse = {{300, 200, MarkerSign::down},
                                                   {520, 260, MarkerSign::left},
                                                   {400, 320, MarkerSign::up},
                                                   {250, 150, MarkerSign::right},
                                                   {560, 200, MarkerSign::touch}};
  std::vector<double> shownIn;   // the running call that showed each mark
  std::vector<double> passedIn;  // the running call that saw it passed

  void runningFrame(Call& call) {
    double n = ++call.v.calls;
    auto index = static_cast<std::size_t>(call.v.mark);
    if (index >= kCourse.size()) return;
    const Mark& mark = kCourse[index];
    if (!redCercle->visible()) {
      showMarker(mark.x, mark.y, mark.sign);
      shownIn.push_back(n);
      return;
    }
    fight::Finger_Mc& finger = *call.world.finger;
    if (markerPassed(call.hub, finger.x(), finger.y(), mark.sign, 60, 30)) {
      hideMarker();
      passedIn.push_back(n);
      call.v.mark += 1;
    }
  }
};

// Every sign is answered by pointer input within a few frames of showing: a swipe by its
// approach and its stroke, a touch by the finger on the marker.
TEST(ScriptedPlayer, AnswersEveryMarkerSignByPointerInput) {
  zt::GameHarness game;
  game.player().classes().add<MarkerCourse>("sol_2");
  auto& hub = zt::startFight(game, 2);
  auto level = std::dynamic_pointer_cast<MarkerCourse>(hub.cnt->sol[1]);
  ASSERT_TRUE(level);
  zt::ScriptedPlayer player(game);
  ASSERT_TRUE(player.playUntil(
      [&] { return level->passedIn.size() == MarkerCourse::kCourse.size(); }, 100));
  ASSERT_EQ(level->shownIn.size(), level->passedIn.size());
  for (std::size_t i = 0; i < level->shownIn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(level->passedIn[i] - level->shownIn[i], 3);
  }
  EXPECT_EQ(hub.pausedd, 1);  // never frozen: the finger stayed down
}

}  // namespace
