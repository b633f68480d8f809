#pragma once

#include <chrono>

namespace app {

// SIGINT, SIGTERM and SIGHUP as a request to end the run in order, as closing the window does:
// the headless loop and the window's loop each end at their next frame.
//
// One act, one stop: every stop signal that comes within kSameStop of the first is part of that
// same stop, whatever its kind. One act often signals twice: a closing terminal (the shell's
// SIGHUP to its foreground job, then the system's to the same process group as the shell ends),
// `timeout` (the program, then its process group), a service manager (SIGTERM, then SIGHUP), a
// script that signals the process and its group. A stop signal that comes later is a second stop
// the user means (Ctrl-C pressed again while the exit waits for a hit in flight or a save) and
// ends the program at once, as that signal would (each file keeps its last complete save). So
// does a Ctrl-C typed at the terminal after the first stop, however soon: a key press signals
// once, so a second one is always meant (the terminal's SIGINT is told by its si_code,
// SI_KERNEL).
//
// The handler stays installed throughout. A signal the program was started with ignored (SIGINT
// of a job a script started in the background, SIGHUP under nohup) stays ignored; one it was
// started with blocked is let through, so it stops the run as ever. SIGQUIT keeps
// its default. A stop that comes before this is called (while the system still loads the
// program's libraries) ends the program as the signal would, with nothing written.
void catchStopSignals();  // as the program starts, before anything else is opened

// How long after the first stop signal another one still counts as the same stop.
inline constexpr std::chrono::milliseconds kSameStop{500};

// The first stop signal that came (SIGINT, SIGTERM or SIGHUP), 0 while none has. Safe from any
// thread.
int stopSignal();

// The signal's name ("SIGHUP").
const char* stopSignalName(int signal);

}  // namespace app
