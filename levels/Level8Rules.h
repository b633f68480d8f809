#pragma once

namespace levels {

// The closing sequence's rules over plain numbers (the level clip levels/sol_8.h applies them).

// Where the message panel `msgOver` stands for a pointer at (mouseX, mouseY) of the 800 x 480
// stage: it drifts against the pointer by `force` over the whole stage on each axis, from
// (435, 305) with the pointer at the top left to (405, 275) at the bottom right for force 30.
struct MessagePlace {
  double x;
  double y;
};
MessagePlace messageDrift(double mouseX, double mouseY, double force);

// The countdowns of the sequence's stades 1 to 6 (`timer_1`..`timer_6`): a page shows for its
// countdown plus one frame; the sixth stade ends the sequence in the frame it begins.
inline constexpr double kClosingTimers[6] = {150, 250, 400, 250, 150, 1000000};
// The stade that ends the sequence.
inline constexpr double kClosingEnd = 6;

}  // namespace levels
