#include "TextFile.h"

#include "Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString quoted(const QString &path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

// The run-time library's wording for why a text file could not be opened.
QString openErrorText(const QFile &file)
{
    const QFileInfo info(file.fileName());
    if (!info.exists())
        return info.dir().exists() ? QStringLiteral("File not found") : QStringLiteral("Path not found");
    if (info.isDir())
        return QStringLiteral("Is a directory");
    if (!info.isReadable())
        return QStringLiteral("Access denied");
    return file.errorString();
}

constexpr qint64 ReadChunk = 1 << 16;

} // namespace

QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Unable to open file ") + quoted(path));
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("Unable to read file ") + quoted(path) + QStringLiteral(": ")
                        + file.errorString());
    return content;
}

void WriteWholeFile(const QString &path, const QByteArray &content)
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
        throw Exception(QStringLiteral("Unable to write file ") + quoted(path) + QStringLiteral(": ")
                        + reason);
    }
    if (!file.commit())
        throw Exception(QStringLiteral("Unable to write file ") + quoted(path) + QStringLiteral(": ")
                        + file.errorString());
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
    : file(path)
{
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(openErrorText(file));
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
