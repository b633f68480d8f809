#pragma once

namespace shell {

class LinkButton;
class ShellHub;

// The vibration switch of the options box (`mc9`) and of the vibration prompt (`mc2`).

// A switch: 1 becomes 2, 2 (or more) becomes 1.
double toggled(double flag);

// Toggles the hub's vibrationOn and stores it in the shared object at once (flushed), as the
// language is, so the choice outlives the run. Without the shared object the call ends.
void toggleVibration(ShellHub& hub);

// A vibration switch rests on its frame 1, where its frame-1 script starts its variables
// afresh; the icon is written after the switch is sent there, so it shows in this frame. The
// caller takes the switch's click (kit::clicked) before this, since re-entering frame 1 drops
// it.
void restVibrationSwitch(LinkButton& vibration, const ShellHub& hub);

}  // namespace shell
