#include "TProcess.h"

#include "ChildWatcher.h"
#include "CommandLine.h"
#include "Exception.h"

#include <QFile>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// posix_spawn reports a failed exec to the parent, unlike a bare fork, so a
// program that cannot be run is an error rather than a child that vanishes.
pid_t spawn(const QString &program, const QStringList &words)
{
    QList<QByteArray> encoded;
    for (const QString &word : words)
        encoded.append(QFile::encodeName(word));
    std::vector<char *> arguments;
    for (QByteArray &word : encoded)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the standard streams are handed on, whatever else is open without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t pid = 0;
    const QByteArray path = QFile::encodeName(program);
    const int error = posix_spawn(&pid, path.constData(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // Creating the process itself fails only for want of processes or memory;
    // every other error comes from running the program.
    if (error == EAGAIN || error == ENOMEM)
        throw Exception(QStringLiteral("Failed to Fork process"));
    if (error != 0)
        throw Exception(QStringLiteral("Cannot execute \"%1\": %2").arg(program, qt_error_string(error)));
    return pid;
}

void waitForEnd(pid_t pid)
{
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

TProcess::TProcess(QObject *parent)
    : QObject(parent)
{
}

void TProcess::Execute()
{
    if (commandLine.isEmpty())
        throw Exception(QStringLiteral("Cannot execute empty command-line"));
    const QStringList words = SplitCommandLine(commandLine);
    const QString name = words.value(0);
    const QString program = FindProgram(name);
    if (program.isEmpty())
        throw Exception(QStringLiteral("Executable not found: \"%1\"").arg(name));

    const pid_t pid = spawn(program, words);
    if (options.testFlag(poWaitOnExit)) {
        last = nullptr;
        waitForEnd(pid);
    } else {
        last = new ChildWatcher(pid, this);
    }
}

bool TProcess::Active() const
{
    return last && !last->HasEnded();
}

void TProcess::SetActive(bool on)
{
    if (on && !Active())
        Execute();
}
