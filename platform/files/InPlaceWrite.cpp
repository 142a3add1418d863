/*
 * Rewrites an existing file through one open descriptor, so the inode stays the same. WriteInPlace
 * checks what it opened, copies the old content to a sibling file and syncs it, and only then
 * overwrites the target. If that fails, the same copy routine runs the other way to put the old
 * content back. Descriptors owns both descriptors and the copy's name, so every return or throw
 * cleans up, unless the copy has become the only whole version left.
 */
#include "InPlaceWrite.h"

#include "Exception.h"
#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString quoted(const QString &path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

bool writeAll(int descriptor, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = pwrite(descriptor, data, size_t(size), off_t(offset));
        if (written < 0 && errno == EINTR)
            continue;
        // A zero return sets no errno, so one is supplied for the caller's message.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

// Makes `to` hold exactly what `from` holds, synced to the disk.
bool copyContent(int from, int to)
{
    char chunk[1 << 16];
    qint64 offset = 0;
    for (;;) {
        const ssize_t read = pread(from, chunk, sizeof chunk, off_t(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (!writeAll(to, chunk, read, offset))
            return false;
        offset += read;
    }
    // Cuts off whatever the destination held beyond the copied bytes. Putting 10 old bytes back
    // over 25 new ones writes 10, then truncates at 10.
    return ftruncate(to, off_t(offset)) == 0 && fsync(to) == 0;
}

bool replaceContent(int descriptor, const QByteArray &content)
{
    return writeAll(descriptor, content.constData(), content.size(), 0)
           && ftruncate(descriptor, off_t(content.size())) == 0 && fsync(descriptor) == 0;
}

// Closes the descriptors and removes the copy's name as it goes out of scope.
struct Descriptors {
    int target = -1;
    int copy = -1;
    QByteArray copyName;
    bool keepCopy = false;
    ~Descriptors()
    {
        if (copy >= 0)
            close(copy);
        if (!copyName.isEmpty() && !keepCopy)
            unlink(copyName.constData());
        if (target >= 0)
            close(target);
    }
};

} // namespace

void WriteInPlace(const QString &path, const QByteArray &content)
{
    const auto fail = [&path](const QString &reason) {
        throw Exception(QStringLiteral("Unable to write file ") + quoted(path) + QStringLiteral(": ") + reason);
    };
    Descriptors files;
    // Opened for reading too, since the old content is copied through this descriptor, and without
    // O_TRUNC, which would destroy it first.
    files.target = open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (files.target < 0)
        throw Exception(QStringLiteral("Unable to create file ") + quoted(path));
    struct stat info {};
    if (fstat(files.target, &info) != 0)
        fail(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        throw Exception(QStringLiteral("Unable to create file ") + quoted(path) + QStringLiteral(": ")
                        + RefusalReason(info));

    // Beside the file itself, also when path is a symbolic link to it.
    files.copyName = QFile::encodeName(QFileInfo(path).canonicalFilePath()) + ".old-XXXXXX";
    // Fills in the X's inside copyName itself, so the destructor unlinks the real name.
    files.copy = mkostemp(files.copyName.data(), O_CLOEXEC);
    if (files.copy < 0) {
        const QString reason = qt_error_string(errno);
        // No copy was made, so the destructor must find no name to unlink.
        files.copyName.clear();
        fail(QStringLiteral("no copy of its old content can be made beside it: ") + reason);
    }
    if (!copyContent(files.target, files.copy))
        fail(QStringLiteral("no copy of its old content can be made beside it: ") + qt_error_string(errno));

    if (replaceContent(files.target, content))
        return;
    // Taken now, because the copying back below can overwrite errno.
    const QString reason = qt_error_string(errno);
    if (!copyContent(files.copy, files.target)) {
        files.keepCopy = true;
        fail(reason + QStringLiteral("; its old content is kept in ")
             + quoted(QFile::decodeName(files.copyName)));
    }
    fail(reason);
}
