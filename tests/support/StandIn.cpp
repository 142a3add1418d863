#include "StandIn.h"

#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void InstallStandIn(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::copy(QStringLiteral(OMBRIX_STANDIN), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QList<StandInRun> ReadStandInRuns(const QString &record)
{
    QList<StandInRun> runs;
    StandInRun run;
    for (const QString &line : QString::fromUtf8(ReadBytes(record)).split(u'\n')) {
        const QString key = line.section(u'=', 0, 0);
        // Everything after the first separator is kept, so "arg=a=b" gives the key "arg" and the
        // value "a=b".
        const QString value = line.section(u'=', 1);
        // A run counts only once its "end" line is there; a half-written one is left out. The
        // reset keeps arguments from running into the next run.
        if (line == u"end") {
            runs.append(run);
            run = {};
        } else if (key == u"program") {
            run.program = value;
        } else if (key == u"arg") {
            run.arguments.append(value);
        } else if (key == u"cwd") {
            run.folder = value;
        } else if (key == u"marker") {
            run.marker = value;
        } else if (key == u"pid") {
            run.pid = value;
        }
    }
    return runs;
}
