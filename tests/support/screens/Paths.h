#pragma once

// How the tour names what it finds: an object by its instance names from the stage down and
// its symbol, so a message points at the placement in the movie to fix.

#include <string>

#include "runtime/display/DisplayObject.h"

namespace zt::screens {

// The object's instance names from the stage down, with its symbol: "..submenuu.boxx (Box)".
std::string pathOf(const rt::DisplayObject& o);

// The symbol of a clip, else "".
std::string symbolOf(const rt::DisplayObject& o);

// The frame of the object's parent clip, else 0.
int parentFrame(const rt::DisplayObject& o);

// A span of stage units to a tenth: "12.0..40.5".
std::string span(double from, double to);

}  // namespace zt::screens
