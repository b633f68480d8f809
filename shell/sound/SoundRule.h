#pragma once

namespace shell {

class ShellHub;

// The per-frame sound rule of the place handlers (the fight uses its parts with its own global
// volume). Each ends the calling handler when the place has no sound holder.

// Keeps the track in the hub's `music` playing: a music clip outside the track's two frames
// stops every sound and plays the track from its start; a track is never restarted otherwise.
void keepTrack(ShellHub& hub);
// The global volume (pan 0), then the music (0.5) and effect (1) volumes, both 0 while muted or
// while the application is in the background.
void setVolumes(ShellHub& hub, double globalVolume);
// Steps 1 to 4 with the global volume st_volum / 100.
void soundRule(ShellHub& hub);

// Starts effect n: the effect clip plays from frame n.
void playEffect(ShellHub& hub, double n);

}  // namespace shell
