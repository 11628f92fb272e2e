#include "app/session_end.h"

#include <csignal>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

namespace brixo {

namespace {
int signalPipe[2] = {-1, -1};
bool caught = false;
volatile std::sig_atomic_t ended = 0;

// Only async-signal-safe work here: the loop is told through the pipe, whose
// byte stays unread, so a loop that starts later still sees it.
void OnSignal(int)
{
    ended = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}
}  // namespace

void CatchSessionEnd()
{
    if (caught)
        return;
    caught = true;
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction inherited = {};
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
    // The pipe comes after the handler, which only sets the flag until then:
    // a program that holds a socket already catches the signals.
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    signalPipe[0] = ends[0];
    signalPipe[1] = ends[1];
    if (ended)
        OnSignal(0);
}

bool SessionEnded()
{
    return ended != 0;
}

void EndLoopOnSessionEnd(QCoreApplication& application)
{
    CatchSessionEnd();
    if (signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [] { QCoreApplication::exit(0); });
}

}  // namespace brixo
