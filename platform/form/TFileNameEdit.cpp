/*
 * Starts the dialog in the current path's folder; without a choice the text stays.
 */
#include "TFileNameEdit.h"

#include "Dialogs.h"

#include <QFileInfo>

void TFileNameEdit::ButtonClick()
{
    FileDialogSettings settings;
    if (!Text().isEmpty())
        settings.initialDir = QFileInfo(Text()).path();
    if (const auto chosen = Dialogs::Current().OpenFile(settings))
        SetText(*chosen);
}
