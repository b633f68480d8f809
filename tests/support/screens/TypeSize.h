#pragma once

// Type on the stage read at a glance: no caption below 16 pixels (capitals about 11.5 high),
// the pause box's one instruction not below 20, read while a finger waits; nor a field that may
// shrink its text below that to fit it, since a longer text (another language, a larger count)
// would be drawn so. Sizes are the type's height as drawn, so a caption squashed to 0.77 of its
// height counts at 0.77 of its size however wide it is drawn.

#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/display/TextField.h"

namespace zt::screens {

// The least type sizes, in pixels on the stage; the pause box's instruction is text 62.
constexpr double kLeastPixels = 16;
constexpr double kLeastInstructionPixels = 20;
constexpr int kPauseInstruction = 62;

// How high a unit of type is drawn on the stage: the field's scale across its lines (a caption
// squashed to 0.77 of its height is drawn 0.77 as high, however wide).
double typeHeight(const rt::Matrix& m);

// The fault of a field whose type is drawn at `drawn` pixels high, `height` stage pixels a unit
// of its type (the pause box's instruction when `instruction`): "" when it reads.
std::string sizeFault(const rt::TextField& field, double drawn, double height, bool instruction);

}  // namespace zt::screens
