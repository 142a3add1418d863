#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The stand-in program of the process tests (standin.sh beside this file): each
// start appends how it was started to the file named by OMBRIX_RECORD, delays
// by OMBRIX_DELAY and holds until the file named by OMBRIX_HOLD exists.

// What one start of the stand-in recorded.
struct StandInRun {
    QString program; // its argument 0
    QStringList arguments;
    QString folder;
    QString marker; // OMBRIX_MARKER
    QString pid;
};

// A copy of the stand-in at `path`, executable by its owner; folders are made.
void InstallStandIn(const QString &path);

// Every start recorded in `record`, in order.
QList<StandInRun> ReadStandInRuns(const QString &record);
