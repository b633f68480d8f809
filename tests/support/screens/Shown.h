#pragma once

// Whether a part the game shows can be seen: a part that is not hidden by the game (`visible`
// false, a mask) but is all but transparent or scaled to nothing leaves a blank where the player
// expects a button, a price or a picture, and nothing else would tell. The game's own hiding is
// told apart from such a part, which the tour fails, named.

#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace zt::screens {

// A part drawn at this opacity or less shows nothing. The movie's faintest part in a box is the
// hint's fading arrow at 0.16; its texts are drawn at 1, in any language.
constexpr double kFaintest = 0.1;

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

// A part drawn at less than this fraction of its own art's size is scaled to nothing: the scale
// from its art to the stage (the geometric mean of the two, rt::detailOf) below a quarter draws
// a picture of 100 pixels 25 across or less, a button squashed to a line. The movie's smallest
// part in a box is drawn at 0.4 (the achievement banner's picture), in any language.
constexpr double kLeastScale = 0.25;

// The scale from the object's own art to the stage.
double drawnScale(const rt::DisplayObject& o);

// The opacity the object is drawn at: its own and its holders' multiplied, each taken between 0
// and 1 as the renderer draws it; the object and the holders drawn at less than full (innermost
// first), each a part that makes it faint; and the one of them where the opacity from the stage
// down first falls to kFaintest or below (null while it does not), the part to tell it by.
struct Faintest {
  double alpha;
  std::vector<const rt::DisplayObject*> factors;
  const rt::DisplayObject* part;
};
Faintest faintest(const rt::DisplayObject& o);
// Each factor of `f` named with its alpha, rounded: "..a.b (B) at alpha 0.2, ..a (A) at alpha
// 0.2".
std::string faintFactors(const Faintest& f);

// Why the object, which the game shows, is drawn as nothing through its holders: at alpha 0.1 or
// less, with each part that makes it so unless that is the object alone; or scaled to nothing
// (below kLeastScale of its art's size). "" when it shows.
std::string drawnAsNothing(const rt::DisplayObject& o);

// The first of the object and its parents scaled to nothing (drawn as a point or a line), else
// null.
const rt::DisplayObject* scaledAway(const rt::DisplayObject& o);

// A figure such as an alpha or a scale as a reader wants it: to two decimals, or to one
// significant digit below 0.01 ("0.04", "0.2", "0.003", "-1").
std::string figure(double v);

// Whether the object holds a plain text that the game does not hide.
bool holdsText(const rt::DisplayObject& o);

}  // namespace zt::screens
