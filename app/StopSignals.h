#pragma once

namespace app {

// SIGINT, SIGTERM and SIGHUP as a request to end the run in order, as closing the window does:
// the headless loop and the window's loop each end at their next frame. Once one has come, a
// second of any of them ends the program at once, as the signal would (each file keeps its last
// complete save). A signal the program was started with ignored (SIGINT of a job a script
// started in the background, SIGHUP under nohup) stays ignored. SIGQUIT keeps its default.
void catchStopSignals();  // as the program starts, before anything else is opened

// The stop signal that has come (SIGINT, SIGTERM or SIGHUP), 0 while none has. Safe from any
// thread.
int stopSignal();

// The signal's name ("SIGHUP").
const char* stopSignalName(int signal);

}  // namespace app
