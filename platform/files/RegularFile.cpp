/*
 * Decides which files may be opened and opens them for reading. Both RefusalReason forms end in
 * the same test of a stat result, where an empty string means accepted. OpenForReading applies it
 * twice, to the path and then to the open descriptor, and hands the descriptor to the QFile only
 * after the second test.
 */
#include "RegularFile.h"

#include "Exception.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

QString whatItIs(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    return QStringLiteral("a special file");
}

[[noreturn]] void refuse(const QString &path, const QString &reason)
{
    throw Exception(QStringLiteral("Unable to open file \"") + path + QStringLiteral("\": ") + reason);
}

} // namespace

QString RefusalReason(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is ") + whatItIs(info.st_mode) + QStringLiteral(", not a file");
    // A file of exactly 1073741824 bytes still passes; one byte more is refused.
    if (info.st_size > MaxFileSize)
        return QStringLiteral("it holds %1 bytes, more than the 1 GiB (%2 bytes) that can be opened")
            .arg(info.st_size)
            .arg(MaxFileSize);
    return {};
}

QString RefusalReason(const QString &path)
{
    struct stat info {};
    // A failing stat is no refusal: the open that follows fails by itself and sets errno for the
    // caller.
    if (stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return RefusalReason(info);
}

bool OpenForReading(QFile &file, const QString &path)
{
    // Looked at first, so that a refused pipe or device is not even opened.
    if (const QString reason = RefusalReason(path); !reason.isEmpty())
        refuse(path, reason);
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // What was opened may have replaced what was looked at.
    struct stat info {};
    const QString reason = fstat(descriptor, &info) == 0 ? RefusalReason(info) : qt_error_string(errno);
    if (!reason.isEmpty()) {
        close(descriptor);
        refuse(path, reason);
    }
    // Non-blocking mode was wanted only for the open; the other status flags are kept.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle makes the QFile close the descriptor; when this open fails, it is still ours
    // to close.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        errno = EIO;
        return false;
    }
    return true;
}
