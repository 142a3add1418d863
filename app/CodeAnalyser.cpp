#include "CodeAnalyser.h"

#include "ListEntries.h"
#include "TSynEdit.h"

void RunCodeAnalyser(const TSynEdit &editor, QListWidget &modules, QListWidget &classes, ScanVariant variant)
{
    const CodeScan scan = ScanCode(editor.Text(), variant);
    ShowEntries(modules, scan.modules);
    ShowEntries(classes, scan.classes);
}

void SelectFirstOccurrence(TSynEdit &editor, const QListWidget &list)
{
    const QByteArray entry = SelectedEntry(list);
    const qsizetype position = FirstOccurrence(editor.Text(), entry);
    editor.SetSelStart(int(position));
    editor.SetSelEnd(int(position + entry.size()));
}
