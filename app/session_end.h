#pragma once
// The end of the user's session (log-off, shutdown: SIGTERM, SIGHUP, SIGINT)
// ends the program the same way at any moment: before the windows exist,
// start-up stops; after, the event loop ends without closing any window, so
// FormClose does not run. Exit code 0 either way.
class QCoreApplication;

namespace brixo {

// First thing in the program, before the window system starts: from here on
// each of those signals is caught, save one the parent set to be ignored
// (`nohup` ignores SIGHUP), which stays ignored.
void CatchSessionEnd();
// Whether one of those signals has arrived since CatchSessionEnd.
bool SessionEnded();
// Ends the application's event loop once one has arrived (at once if one
// already has). Calls CatchSessionEnd if it has not run.
void EndLoopOnSessionEnd(QCoreApplication& application);

}  // namespace brixo
