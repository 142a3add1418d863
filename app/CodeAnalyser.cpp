/*
 * Keeps two list widgets in step with the editor's text. Byte changes gather in one span between
 * runs; a run hands that span to the incremental scan and patches in the rows that come back.
 * Those rows count from the previous run's lists, so nothing else may edit them.
 */
#include "CodeAnalyser.h"

#include "ListEntries.h"
#include "TSynEdit.h"

#include <utility>

CodeAnalyser::CodeAnalyser(TSynEdit &editor, QListWidget &modules, QListWidget &classes)
    : editor(editor), modules(modules), classes(classes)
{
    changes = QObject::connect(&editor, &TSynEdit::BytesChanging, &editor,
                               [this](qsizetype position, qsizetype removed, qsizetype length) {
                                   changed.Note(position, removed, length);
                               });
}

// The editor may outlive this object, and its signal would then call into a dead `this`.
CodeAnalyser::~CodeAnalyser() { QObject::disconnect(changes); }

void CodeAnalyser::Run(ScanVariant variant)
{
    const IncrementalCodeScan::Change change = scan.Update(editor.TextInPlace(), std::exchange(changed, {}), variant);
    ReplaceEntries(modules, change.modules.row, change.modules.removed, change.modules.inserted);
    ReplaceEntries(classes, change.classes.row, change.classes.removed, change.classes.inserted);
}

void SelectFirstOccurrence(TSynEdit &editor, const QListWidget &list)
{
    const QByteArray entry = SelectedEntry(list);
    const qsizetype position = FirstOccurrence(editor.Text(), entry);
    editor.SetSelStart(int(position));
    editor.SetSelEnd(int(position + entry.size()));
}
