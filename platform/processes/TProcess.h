#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

class ChildWatcher;

enum TProcessOption {
    // A start returns only after the child has ended.
    poWaitOnExit = 0x1,
};
Q_DECLARE_FLAGS(TProcessOptions, TProcessOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TProcessOptions)

// Starts programs as child processes, never through a shell. A child inherits the
// program's standard input, output and error, environment and current folder,
// and no other open descriptor. The component refers to the last child started.
class TProcess : public QObject {
    Q_OBJECT

public:
    explicit TProcess(QObject *parent = nullptr);

    QString CommandLine() const { return commandLine; }
    void SetCommandLine(const QString &commandLine) { this->commandLine = commandLine; }

    TProcessOptions Options() const { return options; }
    void SetOptions(TProcessOptions options) { this->options = options; }

    // Starts a new child from the command line's words (see SplitCommandLine),
    // whether or not an earlier child still runs. With poWaitOnExit it returns
    // once the child has ended. Raises Exception before any child exists:
    // "Cannot execute empty command-line", "Executable not found: "<name>"",
    // "Failed to Fork process", or "Cannot execute "<path>": <reason>" for a
    // program that is found but cannot be run.
    void Execute();

    // Whether the last child started still runs.
    bool Active() const;
    // On: starts as Execute() does, unless the last child started still runs.
    // Off: nothing, as a child is never stopped.
    void SetActive(bool on);

private:
    QString commandLine;
    TProcessOptions options;
    QPointer<ChildWatcher> last;
};
