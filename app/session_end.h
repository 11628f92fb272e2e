#pragma once
// The end of the user's session (log-off, shutdown: SIGTERM, SIGHUP, SIGINT)
// ends the event loop without closing any window, so FormClose does not run.
class QCoreApplication;

namespace brixo {

void EndLoopOnSessionEnd(QCoreApplication& application);

}  // namespace brixo
