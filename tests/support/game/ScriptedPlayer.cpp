/*
 * Plays a fight by pointer input alone. Each play call reads a FightView from the hub, the world,
 * the level marker and the overlay, picks a Touch, delivers it as a pointer down, move or up, and
 * steps one tick. The pause page comes first, then the level's LevelPlay, then commonMove. Across
 * frames it keeps the last touch, the frame count in the fight place, the level whose play is
 * loaded, a swipe under way, and the side of the next slam or shake.
 */
#include "tests/support/game/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>

#include "fight/Container_140.h"
#include "fight/StatusOverlay_Mc.h"
#include "levels/LevelMarker_Mc.h"
#include "shell/MainTimeline.h"
#include "shell/menus/Symbol34_264.h"

namespace zt {

namespace {

// The stage's edges, kept a little inside.
double onStageX(double x) {
  return std::clamp(x, 2.0, 798.0);
}
double onStageY(double y) {
  return std::clamp(y, 2.0, 478.0);
}

// The unit step of a swipe sign: 2 down, 3 left, 4 up, 5 right.
void direction(int sign, double& dx, double& dy) {
  // Sign 2 gives (0, 1) and sign 5 gives (1, 0); any other sign, 1 included, gives (0, 0).
  dx = sign == 5 ? 1 : sign == 3 ? -1 : 0;
  dy = sign == 2 ? 1 : sign == 4 ? -1 : 0;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(GameHarness& game) : game_(game) {}

FightView ScriptedPlayer::look() const {
  shell::MainTimeline& hub = game_.hub();
  fight::Container_140& world = *hub.cnt;
  FightView view;
  view.lvl = hub.lvl;
  view.act = hub.act;
  view.pausedd = hub.pausedd;
  view.touching = hub.pressed == 2;
  view.enemyDown = hub.knocked == 2;
  view.holdsFinger = hub.clipped == 2;
  view.blocking = hub.blocking == 2;
  view.reloading = hub.reloading == 2;

  fight::Enemy_Mc& enemy = *world.enemy;
  // The enemy and the finger sit in the world container, so its position is added to get stage
  // points: with the world at x -100 and the enemy at 500, the stage x is 400.
  view.enemyX = world.x() + enemy.x();
  view.enemyY = world.y() + enemy.y();
  fight::Finger_Mc& finger = *world.finger;
  view.fingerX = world.x() + finger.x();
  view.fingerY = world.y() + finger.y();

  rt::MovieClip& level = world.level(hub.lvl);
  if (auto marker =
          std::dynamic_pointer_cast<levels::LevelMarker_Mc>(level.getChildByName("redCercle"))) {
    // The marker counts as shown only when both it and the level clip are visible.
    view.marker = marker->visible() && level.visible();
    rt::Point point = level.localToGlobal({marker->x(), marker->y()});
    view.markerX = point.x;
    view.markerY = point.y;
    if (marker->boxx) view.sign = marker->boxx->currentFrame();
  }

  fight::StatusOverlay_Mc& overlay = *hub.interr;
  view.hint = overlay.tuto->currentFrame() != 1;
  fight::PausePanel_Mc& panel = *overlay.panell;
  // Frame 2 of the panel is the pause page; its marker is read only when the box and its redCercle
  // both exist.
  if (panel.currentFrame() == 2) {
    if (auto box = std::dynamic_pointer_cast<shell::Symbol34_264>(panel.getChildByName("boxx"));
        box && box->redCercle) {
      view.pausePage = true;
      view.pauseX = box->redCercle->x();
      view.pauseY = box->redCercle->y();
    }
  }
  return view;
}

void ScriptedPlayer::play() {
  shell::MainTimeline& hub = game_.hub();
  // Outside the fight place the per-fight state is reset, so the next fight starts at frame 0 and
  // loads its level play again, and a held finger is lifted at its last point.
  if (hub.gotoPlace != 4) {
    fightFrame_ = -1;
    playedLevel_ = 0;
    levelPlay_.reset();
    if (hub.pressed == 2) deliver({touch_.x, touch_.y, false});
    game_.step();
    return;
  }
  fightFrame_ += 1;
  // The level play is rebuilt only when hub.lvl changes, so a LevelPlay keeps its own state
  // through one level.
  if (hub.lvl != playedLevel_) {
    playedLevel_ = hub.lvl;
    levelPlay_ = levelPlay(hub.lvl);
  }
  FightView view = look();
  Touch next;
  if (view.pausePage) {
    next = onPoint(view.pauseX, view.pauseY);
  } else {
    std::optional<Touch> own;
    if (levelPlay_) own = levelPlay_->move(view, *this);
    next = own ? *own : commonMove(view);
  }
  deliver(next);
  game_.step();
}

Touch ScriptedPlayer::commonMove(const FightView& view) {
  if (view.marker && view.pausedd == 1) {
    if (view.sign >= 2 && view.sign <= 5) return swipe(view.markerX, view.markerY, view.sign);
    return onPoint(view.markerX, view.markerY);
  }
  if (view.act == 1 && view.pausedd == 1 && fighting_) {
    if (view.holdsFinger) return shake();
    if (view.enemyDown || view.reloading || view.blocking) return slam(view);
    return closeIn(view.enemyX, view.enemyY - 30);
  }
  return holdStill();
}

bool ScriptedPlayer::playUntil(const std::function<bool()>& done, long maxFrames) {
  for (long i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    play();
  }
  return done();
}

bool ScriptedPlayer::playFight(long maxFrames) {
  shell::MainTimeline& hub = game_.hub();
  bool left = playUntil([&] { return hub.gotoPlace != 4; }, maxFrames);
  if (left && hub.pressed == 2) play();  // lifts the finger
  return left;
}

Touch ScriptedPlayer::holdStill() const {
  return {touch_.x, touch_.y, true};
}

Touch ScriptedPlayer::onPoint(double x, double y) const {
  return {onStageX(x), onStageY(y), true};
}

Touch ScriptedPlayer::swipe(double x, double y, int sign) {
  double dx = 0;
  double dy = 0;
  direction(sign, dx, dy);
  // The camera moves the marker on the stage by a few units a frame.
  bool approached =
      swipeFrame_ == fightFrame_ - 1 && std::abs(swipeX_ - x) < 20 && std::abs(swipeY_ - y) < 20;
  if (approached) {
    swipeFrame_ = -10;
    return onPoint(x + dx * 20, y + dy * 20);
  }
  swipeFrame_ = fightFrame_;
  swipeX_ = x;
  swipeY_ = y;
  return onPoint(x - dx * 40, y - dy * 40);
}

Touch ScriptedPlayer::slam(const FightView& view) {
  // swing_ flips before it is used, so consecutive slams alternate 35 either side of the enemy's
  // x.
  swing_ = -swing_;
  return onPoint(view.enemyX + 35 * swing_, view.enemyY - 25);
}

Touch ScriptedPlayer::shake() {
  swing_ = -swing_;
  return onPoint(touch_.x + 60 * swing_, touch_.y);
}

Touch ScriptedPlayer::closeIn(double x, double y, double step) const {
  double dx = x - touch_.x;
  double dy = y - touch_.y;
  double d = std::sqrt(dx * dx + dy * dy);
  // Within step, at a distance of zero or at NaN, the finger lands on the target; otherwise it
  // moves step units along the line, so (600,150) toward (600,250) with step 40 gives (600,190).
  if (!(d > step)) return onPoint(x, y);
  return onPoint(touch_.x + dx * step / d, touch_.y + dy * step / d);
}

void ScriptedPlayer::deliver(const Touch& next) {
  rt::Player& player = game_.player();
  // The screen's word on the touch (a test may have lifted the finger meanwhile).
  down_ = game_.hub().pressed == 2;
  if (next.down) {
    if (down_)
      player.pointerMove(next.x, next.y);
    else
      player.pointerDown(next.x, next.y);
  } else if (down_) {
    player.pointerUp(next.x, next.y);
  }
  down_ = next.down;
  touch_ = next;
}

}  // namespace zt
