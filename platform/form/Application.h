#pragma once

#include <QString>

// The application object's few services: its title (which message dialogs use as
// caption), the settings folder derived from it, and ending the program.
namespace Application {

QString Title();
void SetTitle(const QString &title);

// The system-wide configuration folder: "/etc", or the folder named by
// OMBRIX_SYSCONFDIR (tests and packagers only). Never ends with a separator.
QString SystemConfigFolder();

// SystemConfigFolder() + "/" + Title() + "/".
QString GlobalConfigDir();

// Ends the event loop once the current handler returns.
void Terminate();

// Ends the program at once, as the default error dialog's "end" choice does.
// Sets HaltRequested() so that a caller outside the event loop can stop too.
void Halt();
bool HaltRequested();

} // namespace Application
