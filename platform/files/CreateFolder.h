#pragma once

#include <QString>

// Creates one level of folder (its parent must exist). Answers false and puts the
// system's reason into `reason` when that fails.
bool CreateFolder(const QString &path, QString &reason);
