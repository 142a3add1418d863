#include "ChildWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Called directly: glibc 2.36 declares pidfd_open() without C linkage for C++.
int pidfdOpen(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

} // namespace

ChildWatcher::ChildWatcher(pid_t pid, QObject *parent)
    : QObject(parent)
    , pid(pid)
    , pidfd(pidfdOpen(pid))
{
    // Without a pidfd (a kernel before 5.3) the child is still reaped whenever
    // HasEnded() is asked.
    if (pidfd < 0)
        return;
    notifier = new QSocketNotifier(pidfd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { HasEnded(); });
}

ChildWatcher::~ChildWatcher()
{
    release();
}

bool ChildWatcher::HasEnded()
{
    if (ended)
        return true;
    const pid_t result = waitpid(pid, nullptr, WNOHANG);
    // ECHILD: someone else collected it; it has ended all the same.
    if (result == pid || (result < 0 && errno == ECHILD)) {
        ended = true;
        release();
        deleteLater();
    }
    return ended;
}

void ChildWatcher::release()
{
    // HasEnded() runs inside the notifier's own signal: it goes once that returns.
    if (notifier) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    notifier = nullptr;
    if (pidfd >= 0)
        close(pidfd);
    pidfd = -1;
}
