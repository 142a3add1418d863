#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

// Only regular files are read or written: a named pipe would block the window
// until something writes to it, a device like /dev/zero never ends, and a
// write must never replace a device or a pipe by a file.

// The largest file that is read: 1 GiB.
constexpr qint64 MaxFileSize = qint64(1) << 30;

// Why the file described by info is refused ("it is a named pipe, not a file",
// or its size when it is larger than MaxFileSize); empty when it is not.
QString RefusalReason(const struct stat &info);
// The same for what lies at path; empty also when nothing is there.
QString RefusalReason(const QString &path);

// Opens path for reading without ever blocking, looking at what was opened
// before a byte is read. Throws "Unable to open file "<path>": <reason>" for what
// RefusalReason refuses; other failures leave the file closed with errno set.
bool OpenForReading(QFile &file, const QString &path);
