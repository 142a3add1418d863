#pragma once

#include "CodeScan.h"

class QListWidget;
class TSynEdit;

// The class and function lists of the main window, filled from the editor's text.

// Scans the editor's text and makes `modules` and `classes` show the result.
void RunCodeAnalyser(const TSynEdit &editor, QListWidget &modules, QListWidget &classes, ScanVariant variant);

// Selects, in the editor, the first occurrence of the entry selected in `list`;
// a stale entry or no selection puts the caret at the start of the text.
void SelectFirstOccurrence(TSynEdit &editor, const QListWidget &list);
