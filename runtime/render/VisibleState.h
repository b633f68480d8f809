#pragma once

#include <cstdint>

namespace rt {

class DisplayObject;
class Stage;

// A hash of everything drawing the stage reads: the stage's quality, the text language
// (textSettings) and every drawn object's transform, opacity, mask bounds, shapes (geometry and
// colours), text and format, and bitmap, in display order. Two equal hashes mean the same picture
// (barring a collision), so the window skips drawing and showing a frame whose hash did not change.
// Costs a walk of the display list without drawing (microseconds for a menu).
std::uint64_t visibleStateHash(const Stage& stage);

// Mixes into h what the object itself draws (its shapes, its text, its bitmap), without its
// transform and children.
std::uint64_t hashOwnDrawing(std::uint64_t h, const DisplayObject& o);

}  // namespace rt
