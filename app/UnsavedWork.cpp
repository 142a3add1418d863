#include "UnsavedWork.h"

#include "Dialogs.h"
#include "TSynEdit.h"

bool MayDiscard(const TSynEdit &editor, const QString &question)
{
    return !editor.Modified() || Dialogs::Current().Confirm(question);
}
