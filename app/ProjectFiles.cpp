/*
 * Builds the paths of a project's files by plain joining with "/", and creates the folder and its
 * description files. The path functions touch no disk, so a caller can ask for a path before the
 * folder exists. CreateProjectFolder has to succeed before the descriptions are written, since
 * they go straight into that folder.
 */
#include "ProjectFiles.h"

#include "CreateFolder.h"
#include "Dialogs.h"
#include "TextFile.h"

#include <QFileInfo>

namespace {

QString inFolder(const QString &folder, const QString &name) { return folder + QLatin1Char('/') + name; }

} // namespace

QString ProjectFolder(const QString &root, const QString &name) { return inFolder(root, name); }

bool CreateProjectFolder(const QString &folder)
{
    // A plain file of that name is not a folder, so it passes this test and is left to
    // CreateFolder.
    if (QFileInfo(folder).isDir()) {
        Dialogs::Current().Message(QStringLiteral("Error: Directory Exists ..."));
        return false;
    }
    QString reason;
    if (!CreateFolder(folder, reason)) {
        Dialogs::Current().Message(
            QStringLiteral("Unable to create Project/Directory, please review project`s name."));
        return false;
    }
    return true;
}

void WriteProjectDescriptions(const QString &folder, const ProjectDescriptions &texts)
{
    WriteWholeFile(inFolder(folder, QStringLiteral("Author.txt")), texts.author.toUtf8());
    WriteWholeFile(inFolder(folder, QStringLiteral("About.txt")), texts.about.toUtf8());
    WriteWholeFile(inFolder(folder, QStringLiteral("License.txt")), texts.license.toUtf8());
}

QString MarkerPath(const QString &folder) { return inFolder(folder, QStringLiteral("project.pjct")); }

QString MainModulePath(const QString &folder, const QString &name)
{
    return inFolder(folder, name + QStringLiteral(".py"));
}

// With root "C:/P", project "Demo" and name "main" this gives "C:/P/Demo/main.py"; the name
// "main.py" would give "main.py.py".
QString NewModulePath(const QString &root, const QString &project, const QString &name)
{
    return MainModulePath(ProjectFolder(root, project), name);
}

bool MayReplace(const QString &path)
{
    const QFileInfo file(path);
    // A folder of that name loses nothing: writing there fails and says so.
    if (!file.exists() || file.isDir())
        return true;
    return Dialogs::Current().Confirm(QStringLiteral("Replace the existing file ") + path
                                      + QStringLiteral("? Its content will be lost."));
}
