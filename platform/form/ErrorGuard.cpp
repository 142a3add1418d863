/*
 * Turns a caught exception into text for the error dialog in use and halts the application when
 * the answer is EndProgram.
 */
#include "ErrorGuard.h"

#include "Application.h"
#include "Dialogs.h"

#include <QString>

namespace {

void report(const QString &message)
{
    if (Dialogs::Current().Error(message) == ErrorChoice::EndProgram)
        Application::Halt();
}

} // namespace

void ReportException(const std::exception &error) { report(QString::fromUtf8(error.what())); }

void ReportUnknownException() { report(QStringLiteral("Unknown error")); }
