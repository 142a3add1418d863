#pragma once

#include <QString>

// The files of a project: a folder under the projects root holding the marker,
// the three description files and the main module.

// root + "/" + name, also for an empty name or a root ending in "/".
QString ProjectFolder(const QString &root, const QString &name);

// Creates a new project's folder (one level). When the folder exists already or
// cannot be created, tells the user so and answers false.
bool CreateProjectFolder(const QString &folder);

struct ProjectDescriptions {
    QString author;
    QString about;
    QString license;
};

// "Author.txt", "About.txt" and "License.txt", in this order, each holding its
// text exactly.
void WriteProjectDescriptions(const QString &folder, const ProjectDescriptions &texts);

// The marker "project.pjct" and the main module, name + ".py".
QString MarkerPath(const QString &folder);
QString MainModulePath(const QString &folder, const QString &name);

// A module created in a project: ".py" is always appended.
QString NewModulePath(const QString &root, const QString &project, const QString &name);

// Whether a module may be written at path: nothing is there to lose, or the user
// agreed to replace the file.
bool MayReplace(const QString &path);
