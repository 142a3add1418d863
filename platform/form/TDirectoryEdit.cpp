/*
 * Offers the current text as the starting folder and replaces it only when a folder was chosen.
 */
#include "TDirectoryEdit.h"

#include "Dialogs.h"

void TDirectoryEdit::ButtonClick()
{
    FileDialogSettings settings;
    settings.initialDir = Text();
    if (const auto chosen = Dialogs::Current().SelectDirectory(settings))
        SetText(*chosen);
}
