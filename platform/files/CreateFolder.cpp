/*
 * Creates one folder; a missing parent or an existing path fails.
 */
#include "CreateFolder.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

bool CreateFolder(const QString &path, QString &reason)
{
    // The umask narrows 0777.
    if (mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
}
