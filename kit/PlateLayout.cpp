/*
 * Lays out a plate and its tail on the stage. Measure keeps the plate's own bounds, the stage box
 * and the tail's reach. PlateAt and plateAround then clamp the plate's box inside the stage.
 * BorderFacing picks the border the tail leaves, and tail finds its base and turn. Place last maps
 * these stage points into the holder's coordinates and moves the art.
 */
#include "kit/PlateLayout.h"

#include "runtime/display/Stage.h"

namespace kit {

namespace {

// This is in stage units: with the current border 10 beyond the aim, another border must lie more
// than 18 beyond to take the tail.
constexpr double kBorderHold = 8;  // how much farther another border must face to take the tail

// An identity matrix gives the bounds in the object's own coordinates, so its place and scale on
// the stage do not count.
rt::Bounds ownBounds(const rt::DisplayObject& object) {
  rt::Bounds own;
  object.addBounds(rt::Matrix{}, own);
  return own;
}

}  // namespace

bool PlateLayout::measure(const rt::DisplayObject& plate, const rt::DisplayObject& tail,
                          const rt::Stage& stage) {
  rt::Bounds plateOwn = ownBounds(plate);
  rt::Bounds tailOwn = ownBounds(tail);
  rt::Bounds stageBox = rt::Bounds::box(0, 0, stage.stageWidth(), stage.stageHeight());
  // The check comes before any member is written, so a failed measure keeps the last measured
  // values.
  if (!plateOwn.finite() || !tailOwn.finite() || !stageBox.finite()) return false;
  plateOwn_ = plateOwn;
  stage_ = stageBox;
  // The tail is drawn pointing down, so only its part below the origin counts; art wholly above
  // the origin gives 0.
  tailReach_ = std::max(0.0, tailOwn.maxY);
  return true;
}

rt::Bounds PlateLayout::plateAt(double left, double top) const {
  return rt::keepInside(rt::Bounds::box(left, top, width(), height()), stage_, kStageMargin);
}

rt::Bounds PlateLayout::plateAround(rt::Point centre) const {
  return plateAt(centre.x - width() / 2, centre.y - height() / 2);
}

rt::Side PlateLayout::borderFacing(const rt::Bounds& plate, rt::Point aim,
                                   std::optional<rt::Side> current) const {
  struct Border {
    rt::Side side;
    double beyond;  // how far the aim lies beyond the border
    double room;    // from the border to the stage's edge
  };
  // Beyond is positive when the aim lies outside that border. For example, a plate with maxY 200
  // and an aim at y 260 put the bottom border 60 beyond.
  const Border borders[] = {
      {rt::Side::bottom, aim.y - plate.maxY, stage_.maxY - plate.maxY},
      {rt::Side::top, plate.minY - aim.y, plate.minY - stage_.minY},
      {rt::Side::left, plate.minX - aim.x, plate.minX - stage_.minX},
      {rt::Side::right, aim.x - plate.maxX, stage_.maxX - plate.maxX},
  };
  const Border* best = nullptr;
  const Border* kept = nullptr;
  for (const Border& border : borders) {
    // Borders closer to the stage's edge than the tail's reach plus one unit are skipped.
    if (border.room < tailReach_ + 1) continue;
    if (current && border.side == *current) kept = &border;
    // The comparison is strict, so on a tie the border listed first wins, starting with bottom.
    if (!best || border.beyond > best->beyond) best = &border;
  }
  if (!best) return rt::Side::bottom;
  // The current border stays unless the best lies more than kBorderHold farther beyond; when
  // current is itself the best, it is kept.
  if (kept && !(best->beyond > kept->beyond + kBorderHold)) return kept->side;
  return best->side;
}

PlateLayout::Tail PlateLayout::tail(const rt::Bounds& plate, rt::Side border, double along,
                                    rt::Point aim) const {
  Tail tail;
  tail.border = border;
  tail.base = rt::alongBorder(plate, border, along, kCornerClear);
  tail.rotation = rt::tailRotation(border, tail.base, aim, kTailTurn);
  return tail;
}

void PlateLayout::place(const rt::DisplayObject& holder, const rt::Bounds& plate, const Tail& tail,
                        rt::DisplayObject& plateArt,
                        std::initializer_list<rt::DisplayObject*> onPlate,
                        std::initializer_list<rt::DisplayObject*> tailParts) const {
  // The plate's stage centre is mapped into the holder's space, and plateArt is offset by its own
  // centre so that its box centres there.
  rt::Point centre = holder.globalToLocal(plate.centre());
  rt::Point ownCentre = plateOwn_.centre();
  plateArt.setX(centre.x - ownCentre.x);
  plateArt.setY(centre.y - ownCentre.y);
  for (rt::DisplayObject* part : onPlate) {
    part->setX(centre.x);
    part->setY(centre.y);
  }
  rt::Point base = holder.globalToLocal(tail.base);
  for (rt::DisplayObject* part : tailParts) {
    part->setX(base.x);
    part->setY(base.y);
    part->setRotation(tail.rotation);
  }
}

rt::Bounds drawnBounds(const rt::DisplayObject& object) {
  rt::Bounds drawn;
  object.addInkBounds(object.concatenatedMatrix(), drawn);
  // A non-finite result becomes an empty Bounds.
  return drawn.finite() ? drawn : rt::Bounds{};
}

}  // namespace kit
