#pragma once

#include <QByteArray>
#include <QStringList>

// The content of the history file: every entry followed by LF.
QByteArray HistoryFileContent(const QStringList &entries);
