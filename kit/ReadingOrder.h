#pragma once

#include <initializer_list>

#include "runtime/display/DisplayObject.h"

namespace kit {

// A phrase set in several clips side by side on one row (a title in halves, a role and its
// player) reads in the language's direction. The art places the clips left to right in reading
// order, each drawn about its own origin, and aligns their texts to the phrase's start and end.
// For a right-to-left language the row is mirrored about its parent's x = 0, so the phrase
// starts on the right; a row already standing in the language's order is left as it is (the
// call may be repeated). Missing clips (null) are skipped.
//
//   kit::readInOrder({title2.get(), title3.get(), title4.get()}, rightToLeft);
inline void readInOrder(std::initializer_list<rt::DisplayObject*> phrase, bool rightToLeft) {
  rt::DisplayObject* first = nullptr;
  rt::DisplayObject* last = nullptr;
  for (rt::DisplayObject* clip : phrase) {
    if (!clip) continue;
    if (!first) first = clip;
    last = clip;
  }
  if (!first || first == last || first->x() == last->x()) return;
  if ((first->x() > last->x()) == rightToLeft) return;
  for (rt::DisplayObject* clip : phrase)
    if (clip) clip->setX(-clip->x());
}

}  // namespace kit
