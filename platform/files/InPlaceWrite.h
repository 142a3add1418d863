#pragma once

#include <QByteArray>
#include <QString>

// Rewrites an existing regular file through its own inode, so that its owner,
// group, mode and every hard link stay as they are; for files that an atomic
// replace would change. The old content is first copied aside in the same folder
// and synced; the new content is then written, flushed and synced, and the copy
// removed. On any failure the old content is put back and an Exception raised:
// "Unable to create file "<path>"" when the file cannot be opened for writing,
// "Unable to write file "<path>": <reason>" otherwise, naming the copy when even
// putting the old content back failed.
void WriteInPlace(const QString &path, const QByteArray &content);
