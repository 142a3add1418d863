/*
 * Keeps two separate paths, the name to show and the file Save writes to, and copies them to the
 * screen only in the steps that say so. Setting a name changes nothing visible until ShowName runs
 * after it. The title is computed from the path passed in and not from either field, so it can
 * differ from both.
 */
#include "ModuleIdentity.h"

#include "Application.h"
#include "LiteralWindowTitle.h"
#include "ModuleTitle.h"
#include "TStatusBar.h"

#include <QMainWindow>

ModuleIdentity::ModuleIdentity(QMainWindow &window, TStatusBar &statusBar)
    : window(window), statusBar(statusBar)
{
}

void ModuleIdentity::ReadingLines(const QString &path)
{
    Name(path);
    ShowName();
}

void ModuleIdentity::LinesRead(const QString &path) { showModuleTitle(path); }

void ModuleIdentity::Opened(const QString &path) { AimSaveAt(path); }

void ModuleIdentity::Created(const QString &path)
{
    Name(path);
    AimSaveAt(path);
}

void ModuleIdentity::LoadedWhole(const QString &path)
{
    AimSaveAt(path);
    Name(path);
    ShowName();
}

// The path written feeds the panel and Save, while the chosen name feeds only the titles.
void ModuleIdentity::SavedAs(const QString &written, const QString &chosen)
{
    Name(written);
    ShowName();
    showModuleTitle(chosen);
    // Save goes on writing where the module now lives.
    AimSaveAt(written);
}

void ModuleIdentity::SavedThroughDialog(const QString &path) { window.setWindowTitle(LiteralWindowTitle(path)); }

void ModuleIdentity::New()
{
    currentFileName.clear();
    // Save must not write the new module over the file opened last.
    lastOpenedFile.clear();
}

void ModuleIdentity::Emptied() { currentFileName.clear(); }

// Status panel 2, the third.
void ModuleIdentity::ShowName() { statusBar.Panels(2).SetText(currentFileName); }

void ModuleIdentity::showModuleTitle(const QString &path)
{
    // Set first, because the window caption is read back from the application's title.
    Application::SetTitle(ModuleTitle(path));
    window.setWindowTitle(LiteralWindowTitle(Application::Title()));
}
