/*
 * Builds the key table at compile time and looks key presses up in it. Rows written out by hand
 * and thirty generated digit rows are joined in one constant array, which StandardKeyTable exposes
 * and FindKeyBinding searches after bringing the event's key and modifiers to the form the rows
 * use. ScintillaKeyDefinition turns a row into the number for Scintilla's own key map. No two rows
 * share both key and modifiers, so their order does not affect a lookup; a new row must keep that,
 * since the first match wins.
 */
#include "KeyTable.h"

#include <Qsci/qsciscintillabase.h>

#include <array>

namespace {

using B = QsciScintillaBase;
// None alone means no modifiers; a binding without caret motion has Motion::None.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// Motion defaults to None, which suits the scrolling and editing rows. A row that moves the caret
// must name its motion, because nothing derives it from the message.
constexpr KeyBinding sci(int key, Qt::KeyboardModifiers modifiers, int message, Motion motion = Motion::None)
{
    return {key, modifiers, EditorCommand::Scintilla, message, 0, motion};
}

// The parameters put motion before argument, the reverse of KeyBinding's fields, so that a row
// with a motion need not give a number; the return swaps them back.
constexpr KeyBinding ours(int key, Qt::KeyboardModifiers modifiers, EditorCommand command,
                          Motion motion = Motion::None, int argument = 0)
{
    return {key, modifiers, command, 0, argument, motion};
}

// Appends ten rows and leaves at behind them, so that successive calls fill consecutive places.
// Digit 3 with Ctrl and GotoBookmark becomes Key_3, Ctrl, message 0, argument 3.
template <std::size_t N>
constexpr void addDigits(std::array<KeyBinding, N> &table, std::size_t &at, Qt::KeyboardModifiers modifiers,
                         EditorCommand command)
{
    for (int digit = 0; digit <= 9; ++digit)
        table[at++] = ours(Qt::Key_0 + digit, modifiers, command, Motion::None, digit);
}

// Keys are written as FindKeyBinding normalises them: Shift+Tab is Key_Tab with Shift, and the
// keypad's Enter is Key_Return. A row naming Key_Backtab or Key_Enter would never match.
constexpr KeyBinding fixedBindings[] = {
    sci(Qt::Key_Up, None, B::SCI_LINEUP, Motion::Move),
    sci(Qt::Key_Up, Shift, B::SCI_LINEUPEXTEND, Motion::Extend),
    sci(Qt::Key_Up, Ctrl, B::SCI_LINESCROLLUP),
    sci(Qt::Key_Down, None, B::SCI_LINEDOWN, Motion::Move),
    sci(Qt::Key_Down, Shift, B::SCI_LINEDOWNEXTEND, Motion::Extend),
    sci(Qt::Key_Down, Ctrl, B::SCI_LINESCROLLDOWN),
    sci(Qt::Key_Left, None, B::SCI_CHARLEFT, Motion::Move),
    sci(Qt::Key_Left, Shift, B::SCI_CHARLEFTEXTEND, Motion::Extend),
    sci(Qt::Key_Left, Ctrl, B::SCI_WORDLEFT, Motion::Move),
    sci(Qt::Key_Left, Shift | Ctrl, B::SCI_WORDLEFTEXTEND, Motion::Extend),
    sci(Qt::Key_Right, None, B::SCI_CHARRIGHT, Motion::Move),
    sci(Qt::Key_Right, Shift, B::SCI_CHARRIGHTEXTEND, Motion::Extend),
    sci(Qt::Key_Right, Ctrl, B::SCI_WORDRIGHT, Motion::Move),
    sci(Qt::Key_Right, Shift | Ctrl, B::SCI_WORDRIGHTEXTEND, Motion::Extend),
    sci(Qt::Key_PageDown, None, B::SCI_PAGEDOWN, Motion::Move),
    sci(Qt::Key_PageDown, Shift, B::SCI_PAGEDOWNEXTEND, Motion::Extend),
    ours(Qt::Key_PageDown, Ctrl, EditorCommand::PageBottom, Motion::Move),
    ours(Qt::Key_PageDown, Shift | Ctrl, EditorCommand::PageBottom, Motion::Extend),
    sci(Qt::Key_PageUp, None, B::SCI_PAGEUP, Motion::Move),
    sci(Qt::Key_PageUp, Shift, B::SCI_PAGEUPEXTEND, Motion::Extend),
    ours(Qt::Key_PageUp, Ctrl, EditorCommand::PageTop, Motion::Move),
    ours(Qt::Key_PageUp, Shift | Ctrl, EditorCommand::PageTop, Motion::Extend),
    sci(Qt::Key_Home, None, B::SCI_HOME, Motion::Move),
    sci(Qt::Key_Home, Shift, B::SCI_HOMEEXTEND, Motion::Extend),
    sci(Qt::Key_Home, Ctrl, B::SCI_DOCUMENTSTART, Motion::Move),
    sci(Qt::Key_Home, Shift | Ctrl, B::SCI_DOCUMENTSTARTEXTEND, Motion::Extend),
    sci(Qt::Key_End, None, B::SCI_LINEEND, Motion::Move),
    sci(Qt::Key_End, Shift, B::SCI_LINEENDEXTEND, Motion::Extend),
    sci(Qt::Key_End, Ctrl, B::SCI_DOCUMENTEND, Motion::Move),
    sci(Qt::Key_End, Shift | Ctrl, B::SCI_DOCUMENTENDEXTEND, Motion::Extend),

    sci(Qt::Key_Up, Shift | Alt, B::SCI_LINEUPRECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_Down, Shift | Alt, B::SCI_LINEDOWNRECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_Left, Shift | Alt, B::SCI_CHARLEFTRECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_Right, Shift | Alt, B::SCI_CHARRIGHTRECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_PageUp, Shift | Alt, B::SCI_PAGEUPRECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_PageDown, Shift | Alt, B::SCI_PAGEDOWNRECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_Home, Shift | Alt, B::SCI_HOMERECTEXTEND, Motion::ColumnExtend),
    sci(Qt::Key_End, Shift | Alt, B::SCI_LINEENDRECTEXTEND, Motion::ColumnExtend),
    ours(Qt::Key_PageUp, Shift | Ctrl | Alt, EditorCommand::PageTop, Motion::ColumnExtend),
    ours(Qt::Key_PageDown, Shift | Ctrl | Alt, EditorCommand::PageBottom, Motion::ColumnExtend),
    ours(Qt::Key_Home, Shift | Ctrl | Alt, EditorCommand::ColumnEditorTop, Motion::ColumnExtend),
    ours(Qt::Key_End, Shift | Ctrl | Alt, EditorCommand::ColumnEditorBottom, Motion::ColumnExtend),

    sci(Qt::Key_Insert, None, B::SCI_EDITTOGGLEOVERTYPE),
    sci(Qt::Key_Delete, None, B::SCI_CLEAR),
    sci(Qt::Key_Backspace, None, B::SCI_DELETEBACK),
    sci(Qt::Key_Backspace, Shift, B::SCI_DELETEBACK),
    sci(Qt::Key_Backspace, Ctrl, B::SCI_DELWORDLEFT),
    ours(Qt::Key_T, Ctrl, EditorCommand::DeleteWord),
    sci(Qt::Key_Y, Ctrl, B::SCI_LINEDELETE),
    sci(Qt::Key_Y, Shift | Ctrl, B::SCI_DELLINERIGHT),
    ours(Qt::Key_Return, None, EditorCommand::LineBreak),
    ours(Qt::Key_M, Ctrl, EditorCommand::LineBreak),
    ours(Qt::Key_N, Ctrl, EditorCommand::InsertLine),
    ours(Qt::Key_Tab, None, EditorCommand::Tab),
    sci(Qt::Key_Tab, Shift, B::SCI_BACKTAB),
    ours(Qt::Key_I, Shift | Ctrl, EditorCommand::BlockIndent),
    ours(Qt::Key_U, Shift | Ctrl, EditorCommand::BlockUnindent),

    ours(Qt::Key_Z, Ctrl, EditorCommand::Undo),
    ours(Qt::Key_Backspace, Alt, EditorCommand::Undo),
    ours(Qt::Key_Z, Shift | Ctrl, EditorCommand::Redo),
    ours(Qt::Key_Backspace, Shift | Alt, EditorCommand::Redo),
    ours(Qt::Key_A, Ctrl, EditorCommand::SelectAll),
    ours(Qt::Key_C, Ctrl, EditorCommand::Copy),
    ours(Qt::Key_Insert, Ctrl, EditorCommand::Copy),
    ours(Qt::Key_X, Ctrl, EditorCommand::Cut),
    ours(Qt::Key_Delete, Shift, EditorCommand::Cut),
    ours(Qt::Key_V, Ctrl, EditorCommand::Paste),
    ours(Qt::Key_Insert, Shift, EditorCommand::Paste),

    ours(Qt::Key_N, Shift | Ctrl, EditorCommand::NormalSelect),
    ours(Qt::Key_C, Shift | Ctrl, EditorCommand::ColumnSelect),
    ours(Qt::Key_L, Shift | Ctrl, EditorCommand::LineSelect),
    ours(Qt::Key_B, Shift | Ctrl, EditorCommand::MatchBracket),
    ours(Qt::Key_M, Alt, EditorCommand::ToggleMarkAll),
    ours(Qt::Key_Insert, Shift | Alt, EditorCommand::Fold),
    ours(Qt::Key_Plus, Shift | Alt, EditorCommand::Fold),
};

constexpr std::size_t fixedCount = std::size(fixedBindings);
// Three addDigits calls of ten rows each; a further call needs ten more. Too small a size does not
// compile, since a constant expression may not index past the array. Too large a size leaves
// zeroed rows at the end, which would match key 0 without modifiers.
constexpr std::size_t tableSize = fixedCount + 30;

constexpr std::array<KeyBinding, tableSize> buildTable()
{
    std::array<KeyBinding, tableSize> table{};
    std::size_t at = 0;
    for (const KeyBinding &binding : fixedBindings)
        table[at++] = binding;
    addDigits(table, at, Ctrl, EditorCommand::GotoBookmark);
    addDigits(table, at, Shift | Ctrl, EditorCommand::SetBookmark);
    // These rows match although their command does nothing: the lookup returns a binding, not
    // nullptr.
    addDigits(table, at, Shift | Alt, EditorCommand::Fold);
    return table;
}

// A constant with static storage, so the pointers and spans handed out stay valid for the whole
// run.
constexpr std::array<KeyBinding, tableSize> table = buildTable();

// X11 key codes of the digit row, 1 to 9 and then 0: with Shift or on layouts
// such as AZERTY the row gives other characters, but the bindings mean the keys.
int digitRowKey(quint32 scanCode)
{
    constexpr quint32 firstCode = 10;
    // The caller reads 0 as "not on the digit row". Qt::Key_0 is not 0 itself, so the digit 0 is
    // still told apart.
    if (scanCode < firstCode || scanCode > firstCode + 9)
        return 0;
    // Code 10 gives Key_1 and code 18 Key_9; code 19 gives (19 - 10 + 1) % 10 = 0, so Key_0.
    return Qt::Key_0 + int((scanCode - firstCode + 1) % 10);
}

// Letters pass through unchanged, because Qt::Key_A to Qt::Key_Z are the capitals' character
// codes, which Scintilla takes too. A sci row on a key without a case here needs one added, or its
// definition would carry key 0.
int scintillaKey(int key)
{
    switch (key) {
    case Qt::Key_Up: return B::SCK_UP;
    case Qt::Key_Down: return B::SCK_DOWN;
    case Qt::Key_Left: return B::SCK_LEFT;
    case Qt::Key_Right: return B::SCK_RIGHT;
    case Qt::Key_PageUp: return B::SCK_PRIOR;
    case Qt::Key_PageDown: return B::SCK_NEXT;
    case Qt::Key_Home: return B::SCK_HOME;
    case Qt::Key_End: return B::SCK_END;
    case Qt::Key_Insert: return B::SCK_INSERT;
    case Qt::Key_Delete: return B::SCK_DELETE;
    case Qt::Key_Backspace: return B::SCK_BACK;
    case Qt::Key_Tab: return B::SCK_TAB;
    case Qt::Key_Return: return B::SCK_RETURN;
    default: return key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0;
    }
}

} // namespace

std::span<const KeyBinding> StandardKeyTable() { return table; }

const KeyBinding *FindKeyBinding(const QKeyEvent &event)
{
    // Other bits, such as the one Qt sets for keypad keys, are dropped so that those keys match as
    // well. Meta is kept: no row has it, so a press with Meta held finds nothing instead of
    // running the binding without it.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & (Shift | Ctrl | Alt | Qt::MetaModifier);
    // A key already reported as a digit is kept, and the scan code counts only with Ctrl or Alt
    // held, so plain typing is not remapped. Ctrl+Shift+1 on a US layout arrives as Key_Exclam
    // with scan code 10, becomes Key_1 and finds SetBookmark with argument 1.
    int key = event.key();
    if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    else if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    else if ((key < Qt::Key_0 || key > Qt::Key_9) && (modifiers & (Ctrl | Alt)))
        if (const int digit = digitRowKey(event.nativeScanCode()))
            key = digit;
    // Modifiers must match exactly: Ctrl+A has a row, but Ctrl+Shift+A finds none.
    for (const KeyBinding &binding : table)
        if (binding.key == key && binding.modifiers == modifiers)
            return &binding;
    return nullptr;
}

// Meaningful for rows whose command is Scintilla; the digit and Key_Plus rows have no key in
// scintillaKey and would give key 0.
long ScintillaKeyDefinition(const KeyBinding &binding)
{
    int modifiers = 0;
    if (binding.modifiers & Shift)
        modifiers |= B::SCMOD_SHIFT;
    if (binding.modifiers & Ctrl)
        modifiers |= B::SCMOD_CTRL;
    if (binding.modifiers & Alt)
        modifiers |= B::SCMOD_ALT;
    // The key is in the low 16 bits and the modifiers above them: Ctrl+Y is 89 + (2 << 16) =
    // 131161.
    return scintillaKey(binding.key) | (long(modifiers) << 16);
}
