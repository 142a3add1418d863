#pragma once

#include <QKeyEvent>

#include <span>

// The editor's standard table of key bindings, the same for every editor. Bindings
// Scintilla has a command for run through its own key map; the others are ours.
enum class EditorCommand {
    Scintilla, // the binding's message is a Scintilla command
    PageTop,
    PageBottom,
    ColumnEditorTop,
    ColumnEditorBottom,
    LineBreak,
    InsertLine,
    DeleteWord,
    Tab,
    BlockIndent,
    BlockUnindent,
    Undo,
    Redo,
    SelectAll,
    Copy,
    Cut,
    Paste,
    GotoBookmark,
    SetBookmark,
    NormalSelect,
    ColumnSelect,
    LineSelect,
    MatchBracket,
    ToggleMarkAll,
    Fold, // there is nothing to fold: the key does nothing
};

// How a binding moves the caret: not at all, alone, extending the selection
// of the current selection mode, or extending a column selection.
enum class Motion { None, Move, Extend, ColumnExtend };

struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    EditorCommand command;
    int message;  // the Scintilla command, or 0
    int argument; // the bookmark number
    Motion motion;
};

std::span<const KeyBinding> StandardKeyTable();

// The binding a key press runs, or nullptr. The digit row counts as digits
// whatever Shift makes of it on the keyboard layout.
const KeyBinding *FindKeyBinding(const QKeyEvent &event);

// The key definition SCI_ASSIGNCMDKEY takes for a Scintilla binding.
long ScintillaKeyDefinition(const KeyBinding &binding);
