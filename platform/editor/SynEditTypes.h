#pragma once

#include <QColor>
#include <QFlags>

// The editor's settings and events under the editor framework's own names.

// What changed in one operation of the editor; OnStatusChange reports the set.
enum TSynStatusChange {
    scCaretX = 0x01,
    scCaretY = 0x02,
    scLeftChar = 0x04,
    scTopLine = 0x08,
    scInsertMode = 0x10,
    scModified = 0x20,
    scSelection = 0x40,
    scReadOnly = 0x80,
};
Q_DECLARE_FLAGS(TSynStatusChanges, TSynStatusChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynStatusChanges)

enum TSynEditorOption {
    eoAutoIndent = 0x01,         // a new line takes the indentation of the one above
    eoGroupUndo = 0x02,          // consecutive edits of one kind are undone together
    eoScrollPastEof = 0x04,      // the last line can scroll up to the top
    eoBracketHighlight = 0x08,   // the bracket at the caret and its match stand out
    eoScrollPastEol = 0x10,      // the caret can go past the end of a line
    eoSmartTabs = 0x20,          // Tab goes to the next word start of the line above
    eoTabsToSpaces = 0x40,       // Tab and indentation insert blanks
    eoTrimTrailingSpaces = 0x80, // a line broken by Enter loses its trailing blanks
};
Q_DECLARE_FLAGS(TSynEditorOptions, TSynEditorOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynEditorOptions)

enum TSynEditorBlockOption {
    eoPersistentBlock = 0x01, // the selection stays when the caret moves away
    eoOverwriteBlock = 0x02,  // typing replaces the selection
};
Q_DECLARE_FLAGS(TSynEditorBlockOptions, TSynEditorBlockOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSynEditorBlockOptions)

// Which bracket beside the caret is matched and highlighted.
enum TSynBracketHighlightStyle { sbhsLeftOfCursor, sbhsRightOfCursor, sbhsBoth };

enum TSynEditCaretType { ctVerticalLine, ctHorizontalLine, ctBlock };

enum TScrollStyle {
    ssAutoBoth, // each scroll bar only when needed
    ssBoth,     // both always
};

enum TSynSelectionMode { smNormal, smColumn, smLine };

// The gutter, parts from the left: bookmarks, line numbers, change marks, a
// separator and the fold column, which takes what the others leave of Width.
struct TSynGutter {
    int width = 30;
    QColor color;

    int bookmarkWidth = 0;

    int lineNumberWidth = 0;
    int digits = 2;
    bool leadingZeros = false;
    int firstNumber = 1;
    bool numbersBold = false;
    bool numbersItalic = false;
    QColor numbersColor; // invalid: the gutter's colour

    int changesWidth = 0;
    QColor modifiedColor;
    QColor savedColor;

    int separatorWidth = 0;
    QColor separatorColor;
};
