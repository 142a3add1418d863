#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <optional>

// Text files as the program keeps them: bytes in, bytes out, never a lossy
// conversion. Every failure raises an Exception naming the file. Only regular
// files of at most 1 GiB are read, and no open ever blocks (RegularFile.h).

// The whole content. Fails with "Unable to open file "<path>"".
QByteArray ReadWholeFile(const QString &path);
// The same, but nothing when no file is at path.
std::optional<QByteArray> ReadWholeFileIfExists(const QString &path);

// Replaces the file's content atomically: a temporary file in the same folder is
// written, flushed, given the old file's owner, group and mode and renamed over
// the target, so a failed write keeps the old content. A file with several hard
// links, or whose owner or mode this process cannot give to a new file, is
// rewritten in place instead (InPlaceWrite.h). Fails with "Unable to create file
// "<path>"" when the file cannot be created (also, with the reason, when a pipe,
// a device or a folder is at path), with "Unable to write file "<path>":
// <reason>" when writing fails.
void WriteWholeFile(const QString &path, const QByteArray &content);

// Splits at LF, CR LF and CR; a final line end adds no line, empty text gives none.
QList<QByteArray> SplitLines(const QByteArray &text);

// Every line followed by lineEnd.
QByteArray JoinLines(const QList<QByteArray> &lines, const QByteArray &lineEnd = "\n");

// Reads a file line by line (a line ends at LF, CR LF or CR). Opening fails with
// the run-time library's input/output error text, "File not found" for a missing
// file, or with the refusal of what is no regular file or too large; a failing
// read raises the same kind of error.
class TextFileReader {
public:
    explicit TextFileReader(const QString &path);

    // The next line without its line end.
    QByteArray ReadLine();
    bool AtEnd();

private:
    bool fill();

    QFile file;
    QByteArray buffer;
    qsizetype position = 0;
};
