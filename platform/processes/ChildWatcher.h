#pragma once

#include <QObject>

#include <sys/types.h>

class QSocketNotifier;

// A child that runs beside the program. It is reaped as soon as it ends, so none
// is left as a zombie, and only by its own pid: other children of the program
// (QProcess's among them) are never collected here. Once reaped it deletes itself.
class ChildWatcher : public QObject {
public:
    ChildWatcher(pid_t pid, QObject *parent);
    ~ChildWatcher() override;

    // Reaps the child if it has ended by now.
    bool HasEnded();

private:
    void release();

    pid_t pid;
    bool ended = false;
    int pidfd = -1;
    QSocketNotifier *notifier = nullptr;
};
