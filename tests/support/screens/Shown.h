#pragma once

// Whether a part the game shows can be seen: a part that is not hidden by the game (`visible`
// false, a mask) but is all but transparent or scaled to nothing leaves a blank where the player
// expects a button, a price or a picture, and nothing else would tell. The game's own hiding is
// told apart from such a part, which the tour fails, named.

#include <string>

#include "runtime/display/DisplayObject.h"

namespace zt::screens {

// A part drawn at this opacity or less shows nothing.
constexpr double kFaintest = 0.05;

// Whether the object itself shows nothing: hidden, a mask, all but transparent or scaled to
// nothing (a point or a line).
bool unseenItself(const rt::DisplayObject& o);
// Whether the object and all its parents are shown.
bool shown(const rt::DisplayObject& o);
// The first of the object and its parents that shows nothing itself, else null.
const rt::DisplayObject* unseenPart(const rt::DisplayObject& o);
// Why the object shows nothing, `part` being the first of it and its parents that shows nothing.
std::string whyUnseen(const rt::DisplayObject& o, const rt::DisplayObject& part);

// Whether the game hides the object: it or a parent is hidden (`visible` false, set by the
// game's code or by its frame's rule) or is a mask. A part faint or scaled to nothing is not
// hidden: the tour reads it and fails it.
bool hiddenByGame(const rt::DisplayObject& o);

// The part of the object and its parents drawn faintest, and the opacity the object is drawn at
// (theirs multiplied, as the renderer draws it).
struct Faintest {
  const rt::DisplayObject* part;
  double alpha;
};
Faintest faintest(const rt::DisplayObject& o);

// The first of the object and its parents scaled to nothing (drawn as a point or a line), else
// null.
const rt::DisplayObject* scaledAway(const rt::DisplayObject& o);

// Whether the object holds a plain text that the game does not hide.
bool holdsText(const rt::DisplayObject& o);

}  // namespace zt::screens
