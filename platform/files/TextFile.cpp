#include "TextFile.h"

#include "Exception.h"
#include "InPlaceWrite.h"
#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString quoted(const QString &path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

// The run-time library's wording for why a text file could not be opened.
QString openErrorText(const QString &path)
{
    const QString reason = qt_error_string(errno);
    const QFileInfo info(path);
    if (!info.exists())
        return info.dir().exists() ? QStringLiteral("File not found") : QStringLiteral("Path not found");
    if (!info.isReadable())
        return QStringLiteral("Access denied");
    return reason;
}

std::optional<QByteArray> readWholeFile(const QString &path, bool missingIsNothing)
{
    QFile file;
    if (!OpenForReading(file, path)) {
        if (missingIsNothing && errno == ENOENT)
            return std::nullopt;
        throw Exception(QStringLiteral("Unable to open file ") + quoted(path));
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Unable to read file ") + quoted(path) + QStringLiteral(": ")
                        + file.errorString());
    return content;
}

[[noreturn]] void writeFailed(const QString &path, const QString &reason)
{
    throw Exception(QStringLiteral("Unable to write file ") + quoted(path) + QStringLiteral(": ") + reason);
}

// Gives the new file the old one's owner, group and whole mode, setuid, setgid
// and sticky bits included; false when this process may not. The owner comes
// first, since changing it clears the setuid and setgid bits.
bool takeOverAttributes(int descriptor, const struct stat &old)
{
    return fchown(descriptor, old.st_uid, old.st_gid) == 0 && fchmod(descriptor, old.st_mode & 07777) == 0;
}

// Replaces the file by a new one renamed over it; false, with nothing changed,
// when the old file's owner or mode cannot be given to the new one.
bool replaceAtomically(const QString &path, const QByteArray &content, const struct stat *old)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Unable to create file ") + quoted(path));
    // On a full disk QSaveFile::write can come back short while commit() still
    // succeeds, so every count and the flush are checked before committing.
    const bool written = file.write(content) == content.size() && file.flush();
    if (!written) {
        const QString reason = file.errorString();
        file.cancelWriting();
        writeFailed(path, reason);
    }
    if (old && !takeOverAttributes(file.handle(), *old)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        writeFailed(path, file.errorString());
    return true;
}

constexpr qint64 ReadChunk = 1 << 16;

} // namespace

QByteArray ReadWholeFile(const QString &path) { return *readWholeFile(path, false); }

std::optional<QByteArray> ReadWholeFileIfExists(const QString &path) { return readWholeFile(path, true); }

void WriteWholeFile(const QString &path, const QByteArray &content)
{
    struct stat old {};
    if (stat(QFile::encodeName(path).constData(), &old) != 0) {
        replaceAtomically(path, content, nullptr);
        return;
    }
    // A pipe or a device is never replaced by a file.
    if (!S_ISREG(old.st_mode))
        throw Exception(QStringLiteral("Unable to create file ") + quoted(path) + QStringLiteral(": ")
                        + RefusalReason(old));
    // A new file would take the place of only one of the file's names.
    if (old.st_nlink > 1 || !replaceAtomically(path, content, &old))
        WriteInPlace(path, content);
}

QList<QByteArray> SplitLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QByteArray JoinLines(const QList<QByteArray> &lines, const QByteArray &lineEnd)
{
    qsizetype total = 0;
    for (const QByteArray &line : lines)
        total += line.size() + lineEnd.size();
    QByteArray text;
    text.reserve(total);
    for (const QByteArray &line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

TextFileReader::TextFileReader(const QString &path)
{
    if (!OpenForReading(file, path))
        throw Exception(openErrorText(path));
}

bool TextFileReader::fill()
{
    if (position < buffer.size())
        return true;
    buffer = file.read(ReadChunk);
    position = 0;
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Read error: ") + file.errorString());
    return !buffer.isEmpty();
}

bool TextFileReader::AtEnd() { return !fill(); }

QByteArray TextFileReader::ReadLine()
{
    QByteArray line;
    while (fill()) {
        const char *data = buffer.constData();
        qsizetype end = position;
        while (end < buffer.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        line.append(data + position, end - position);
        if (end == buffer.size()) {
            position = end;
            continue;
        }
        position = end + 1;
        if (data[end] == '\r' && fill() && buffer[position] == '\n')
            ++position;
        return line;
    }
    return line;
}
