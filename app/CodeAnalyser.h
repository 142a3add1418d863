#pragma once

#include "ChangedSpan.h"
#include "IncrementalCodeScan.h"

#include <QMetaObject>

class QListWidget;
class TSynEdit;

// The class and function lists of the main window, filled from the editor's text.
class CodeAnalyser {
public:
    CodeAnalyser(TSynEdit &editor, QListWidget &modules, QListWidget &classes);
    ~CodeAnalyser();
    CodeAnalyser(const CodeAnalyser &) = delete;
    CodeAnalyser &operator=(const CodeAnalyser &) = delete;

    // Makes `modules` and `classes` show the scan of the editor's text, touching
    // only the entries that differ. It rescans only what changed since the last run.
    void Run(ScanVariant variant);

private:
    TSynEdit &editor;
    QListWidget &modules;
    QListWidget &classes;
    ChangedSpan changed;
    IncrementalCodeScan scan;
    QMetaObject::Connection changes;
};

// Selects, in the editor, the first occurrence of the entry selected in `list`;
// a stale entry or no selection puts the caret at the start of the text.
void SelectFirstOccurrence(TSynEdit &editor, const QListWidget &list);
