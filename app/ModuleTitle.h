#pragma once

#include <QString>

// The file-name part of a path: what follows its last "/" or "\".
QString FileNamePart(const QString &path);

// The title a module gives the application and the main window: its file-name
// part followed by " ~ Ombrix".
QString ModuleTitle(const QString &path);
