#pragma once

namespace app {

// SIGINT and SIGTERM as a request to end a headless run in order, as closing the window ends a
// window session. Once one has come, a second of either ends the program at once, as the signal
// would (each file keeps its last complete save). A signal the program was started with ignored
// (SIGINT of a job a script started in the background) stays ignored.
void catchStopSignals();  // once a run: later calls do nothing

// The stop signal that has come (SIGINT or SIGTERM), 0 while none has.
int stopSignal();

}  // namespace app
