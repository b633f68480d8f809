#include "fight/effects/BullOverCrovet_243.h"

#include <cmath>
#include <limits>

#include "fight/FightHub.h"
#include "fight/overlay/StatusDisplayRule.h"
#include "runtime/display/Stage.h"

namespace fight {

namespace {

constexpr double kTailGap = 22;    // between the plate and the face: the tail's room
constexpr double kTailLean = 16;   // the tail's base off the face's centre, away from the side
constexpr double kFaceReach = 24;  // half the face's box when no face is found
constexpr double kPlaceHold = 12;  // the room to spare a higher place needs to take the plate
constexpr int kSideHold = 3;       // frames a new frame holds before the art turns to its side
constexpr double kSettled = 0.01;  // the plate's distance from its place taken as none
constexpr double kFaceClear = 4;   // a plate going round the face keeps this far from its box

rt::Bounds boxAround(rt::Point p, double reach) {
  return rt::Bounds::box(p.x - reach, p.y - reach, 2 * reach, 2 * reach);
}

bool finite(rt::Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// `from` a fifth of the way toward `to`, as the bubble eases toward its speaker; `to` once that
// close.
rt::Point easedToward(rt::Point from, rt::Point to) {
  const rt::Point step{eased(from.x, to.x, kBubbleEase), eased(from.y, to.y, kBubbleEase)};
  return std::abs(step.x - to.x) < kSettled && std::abs(step.y - to.y) < kSettled ? to : step;
}

int rank(BullOverCrovet_243::Place place) {
  using Place = BullOverCrovet_243::Place;
  return place == Place::above ? 0 : place == Place::below ? 2 : 1;
}

}  // namespace

BullOverCrovet_243::BullOverCrovet_243() {
  frameScript(1, &BullOverCrovet_243::frame1);
  frameScript(2, &BullOverCrovet_243::frame2);
}

void BullOverCrovet_243::frame1() {
  stop();
}

void BullOverCrovet_243::frame2() {
  stop();
}

rt::Bounds BullOverCrovet_243::plateAt(Place place, const rt::Bounds& face,
                                       const kit::PlateLayout& art, double* room) {
  const double w = art.width(), h = art.height();
  const double margin = kit::PlateLayout::kStageMargin;
  const rt::Bounds& stage = art.stage();
  const rt::Point centre = face.centre();
  double left = centre.x - w / 2;
  double top = centre.y - h / 2;
  switch (place) {
    case Place::above:
      top = face.minY - kTailGap - h;
      break;
    case Place::below:
      top = face.maxY + kTailGap;
      break;
    case Place::right:
      left = face.maxX + kTailGap;
      break;
    case Place::left:
      left = face.minX - kTailGap - w;
      break;
  }
  // Above and below the plate may slide along the stage; beside the face it must fit as it is.
  bool acrossX = place == Place::right || place == Place::left;
  double low = acrossX ? left - stage.minX : top - stage.minY;
  double high = acrossX ? stage.maxX - (left + w) : stage.maxY - (top + h);
  if (room) *room = std::min(low, high) - margin;
  return art.plateAt(left, top);
}

BullOverCrovet_243::Place BullOverCrovet_243::choosePlace(const rt::Bounds& face, int side,
                                                          std::optional<Place> current,
                                                          const kit::PlateLayout& art) {
  auto roomAt = [&](Place place) {
    double room = 0;
    plateAt(place, face, art, &room);
    return room;
  };
  const Place order[] = {Place::above, side < 0 ? Place::left : Place::right,
                         side < 0 ? Place::right : Place::left, Place::below};
  if (current && roomAt(*current) >= 0) {
    for (Place place : order) {
      if (rank(place) < rank(*current) && roomAt(place) >= kPlaceHold) return place;
    }
    return *current;
  }
  Place nearest = order[0];
  double nearestRoom = -std::numeric_limits<double>::infinity();
  for (Place place : order) {
    double room = roomAt(place);
    if (room >= 0) return place;
    if (room > nearestRoom) {
      nearest = place;
      nearestRoom = room;
    }
  }
  return nearest;
}

void BullOverCrovet_243::show(bool shown) {
  if (shown && !visible()) afresh_ = true;
  setVisible(shown);
}

rt::Bounds BullOverCrovet_243::speakerFace(const FightHub& hub) {
  const Container_140* world = hub.cnt.get();
  const rt::DisplayObject* face = nullptr;
  if (world && hub.bulleWho == 1 && world->finger) {
    face = world->finger->hitt.get();
  } else if (world && hub.bulleWho == 2 && world->enemy) {
    face = world->enemy->head();
  }
  const rt::Bounds none = boxAround({x(), y()}, kFaceReach);
  if (!face) return none;

  // The face's own box is read again only for another face or another frame of it.
  auto* faceClip = face->as<rt::MovieClip>();
  int frame = faceClip ? faceClip->currentFrame() : 0;
  auto seen = face->weak_from_this();
  if (faceSeen_.owner_before(seen) || seen.owner_before(faceSeen_) || faceSeen_.expired() ||
      frame != faceFrameSeen_) {
    faceOwn_ = {};
    face->addBounds(rt::Matrix{}, faceOwn_);
    faceSeen_ = seen;
    faceFrameSeen_ = frame;
  }
  if (faceOwn_.empty) return none;
  rt::Bounds drawn;
  rt::addBoxBounds(faceOwn_.minX, faceOwn_.minY, faceOwn_.width(), faceOwn_.height(),
                   face->concatenatedMatrix(), drawn);
  return drawn.finite() ? drawn : none;
}

std::optional<rt::Point> BullOverCrovet_243::speakerPoint(const FightHub& hub) {
  const Container_140* world = hub.cnt.get();
  bool found = world && (hub.bulleWho == 1 || (hub.bulleWho == 2 && world->enemy));
  std::optional<rt::Point> point = found ? hub.bubbleTarget() : std::nullopt;
  return point && finite(*point) ? point : std::nullopt;
}

void BullOverCrovet_243::keepSide() {
  int frame = currentFrame();
  if (afresh_ || frame == sideFrame_ || ++framesOnOtherSide_ >= kSideHold) {
    sideFrame_ = frame;
    framesOnOtherSide_ = 0;
  }
}

rt::Point BullOverCrovet_243::towardGoal(const rt::Bounds& face) const {
  // A fifth of the way toward its place around the face of the last picture, as the bubble
  // eases toward its speaker's point of the last frame.
  const rt::Point step = easedToward(plateAt_, plateGoal_);
  if (step.x == plateGoal_.x && step.y == plateGoal_.y) return plateGoal_;
  const rt::Bounds clear =
      rt::Bounds::box(face.minX - kFaceClear, face.minY - kFaceClear, face.width() + 2 * kFaceClear,
                      face.height() + 2 * kFaceClear);
  // A plate clear of the face goes round it: where the step would cover the face, along one
  // axis only, while that still makes a good part of the step.
  auto covers = [&](rt::Point at) { return art_.plateAround(at).overlaps(clear); };
  if (covers(plateAt_) || !covers(step)) return step;
  const double length = std::hypot(step.x - plateAt_.x, step.y - plateAt_.y);
  const rt::Point alongX{step.x, plateAt_.y}, alongY{plateAt_.x, step.y};
  const double lengthX = std::abs(step.x - plateAt_.x), lengthY = std::abs(step.y - plateAt_.y);
  bool useX = !covers(alongX) && lengthX >= length / 4;
  bool useY = !covers(alongY) && lengthY >= length / 4;
  if (useX && (!useY || lengthX >= lengthY)) return alongX;
  if (useY) return alongY;
  return step;
}

void BullOverCrovet_243::follow(const FightHub& hub) {
  rt::MovieClip* plateArt = plate.get();
  const rt::Stage* onStage = stage();
  if (!plateArt || !tail || !tailFill || !boxx || !onStage) return;
  // Shown again with the same speaker and message, the art goes on where it stood, moved as far
  // as the bubble moved while hidden.
  const bool sameSpeech = !speech_.changed({hub.bulleWho, hub.bulleMsg});
  if (afresh_ && sameSpeech && art_.measured() && place_) {
    afresh_ = false;
    plateAt_ = {plateAt_.x + x() - bubbleAt_.x, plateAt_.y + y() - bubbleAt_.y};
  }
  bubbleAt_ = {x(), y()};
  if (afresh_ || !art_.measured()) {
    if (!art_.measure(*plateArt, *tail, *onStage)) return;
    afresh_ = true;
    place_.reset();
    border_.reset();
    placeInputs_.forget();
    placedInputs_.forget();
  }
  keepSide();
  const int side = sideFrame_ == 2 ? -1 : 1;
  const rt::Bounds face = speakerFace(hub);

  if (afresh_) {
    // At its place, moved as far from it as the bubble is from its speaker's point now.
    place_ = choosePlace(face, side, std::nullopt, art_);
    plateGoal_ = plateAt(*place_, face, art_).centre();
    rt::Point target = speakerPoint(hub).value_or(rt::Point{x(), y()});
    plateAt_ = {plateGoal_.x + x() - target.x, plateGoal_.y + y() - target.y};
    borderAim_ = face.centre();
  } else {
    plateAt_ = towardGoal(face);
    borderAim_ = easedToward(borderAim_, face.centre());
  }
  if (!finite(borderAim_)) borderAim_ = face.centre();
  if (!finite(plateAt_)) plateAt_ = plateGoal_;
  afresh_ = false;

  // The place for the next frame, around the face as this picture shows it.
  if (placeInputs_.changed({face.minX, face.minY, face.maxX, face.maxY, double(side)})) {
    place_ = choosePlace(face, side, place_, art_);
    plateGoal_ = plateAt(*place_, face, art_).centre();
  }

  const rt::Point aim = face.centre();
  // The art is the bubble's child: placed again when the bubble moved too.
  if (!placedInputs_.changed({x(), y(), plateAt_.x, plateAt_.y, aim.x, aim.y, borderAim_.x,
                              borderAim_.y, double(side)})) {
    return;
  }
  // The tail leaves the border facing the face's eased point, turned toward the face.
  rt::Bounds plateBox = art_.plateAround(plateAt_);
  border_ = art_.borderFacing(plateBox, borderAim_, border_);
  bool alongX = *border_ == rt::Side::top || *border_ == rt::Side::bottom;
  auto tailStage = art_.tail(plateBox, *border_, alongX ? aim.x - side * kTailLean : aim.y, aim);
  art_.place(*this, plateBox, tailStage, *plateArt, {boxx.get()}, {tail.get(), tailFill.get()});
}

}  // namespace fight
