#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace kit {

// Helpers for art that lays itself out in stage coordinates: a plate kept on the stage, with a
// tail that leaves one of its borders toward what it points at (the speech bubble, the pause
// box's message).

// Where the art goes, in stage coordinates.
struct PlateLayout {
  rt::Point plate;          // the plate's centre
  rt::Point tailBase;       // where the tail's axis leaves the plate's border
  double tailRotation = 0;  // degrees, 0 pointing down
};

// Puts the art of `holder` where `layout` says: `plateArt` (whose own bounds are `plateSize`)
// centred on the plate's centre, the parts `onPlate` (captions) at that centre, the parts
// `tailParts` at the tail's base, turned to its rotation.
inline void placeArt(const rt::DisplayObject& holder, const PlateLayout& layout,
                     rt::DisplayObject& plateArt, const rt::Bounds& plateSize,
                     std::initializer_list<rt::DisplayObject*> onPlate,
                     std::initializer_list<rt::DisplayObject*> tailParts) {
  rt::Point centre = holder.globalToLocal(layout.plate);
  plateArt.setX(centre.x - (plateSize.minX + plateSize.maxX) / 2);
  plateArt.setY(centre.y - (plateSize.minY + plateSize.maxY) / 2);
  for (rt::DisplayObject* part : onPlate) {
    part->setX(centre.x);
    part->setY(centre.y);
  }
  rt::Point base = holder.globalToLocal(layout.tailBase);
  for (rt::DisplayObject* part : tailParts) {
    part->setX(base.x);
    part->setY(base.y);
    part->setRotation(layout.tailRotation);
  }
}

// Where something `length` long that would start at `at` starts so that it lies `margin` inside
// [0, extent] (at `margin` when it is longer than the room).
inline double keepInside(double at, double length, double extent, double margin) {
  return std::clamp(at, margin, std::max(margin, extent - margin - length));
}

// Where along a border from `from`, `length` long, a tail aimed at `at` leaves it, kept
// `cornerClear` away from the border's ends (from its start when the border is too short).
inline double alongBorder(double at, double from, double length, double cornerClear) {
  return std::clamp(at, from + cornerClear,
                    std::max(from + cornerClear, from + length - cornerClear));
}

// The rotation (degrees, 0 pointing down) of a tail leaving a border whose outward normal is
// `normal` at `base`, turned from square toward `target` by at most `maxTurn` degrees.
inline double tailRotation(rt::Point base, rt::Point normal, rt::Point target, double maxTurn) {
  constexpr double kDegrees = 180 / M_PI;
  double square = std::atan2(normal.y, normal.x) * kDegrees;
  double aim = std::atan2(target.y - base.y, target.x - base.x) * kDegrees;
  double turn = std::remainder(aim - square, 360.0);
  if (!std::isfinite(turn)) turn = 0;
  return square + std::clamp(turn, -maxTurn, maxTurn) - 90;
}

// Whether a box holds something and all its sides are numbers.
inline bool finite(const rt::Bounds& b) {
  return !b.empty && std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) &&
         std::isfinite(b.maxY);
}

// The stage bounds of what an object draws (its children included); empty when it draws nothing
// or its place is not a number.
inline rt::Bounds drawnBounds(const rt::DisplayObject& object) {
  rt::Bounds drawn;
  object.addBounds(object.concatenatedMatrix(), drawn);
  return finite(drawn) ? drawn : rt::Bounds{};
}

// Whether two boxes share more than an edge.
inline bool overlap(const rt::Bounds& a, const rt::Bounds& b) {
  return !a.empty && !b.empty && a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY &&
         b.minY < a.maxY;
}

}  // namespace kit
