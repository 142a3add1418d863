/*
 * Runs a QsciScintilla editor that shows over-long lines in pieces, while callers see whole lines
 * and positions counted from 1. Input handlers and editing methods open an Operation; nested ones
 * only count, and the end of the outermost one refreshes the marks, compares the status with the
 * one last reported and emits OnChange and OnStatusChange. Scintilla announces text changes to
 * textChanging before it makes them, so work that needs the result waits in announced until
 * settleChange. Replacing the text or adding lines goes through changeDirectly, whose directDepth
 * keeps this from counting as the user's edit.
 */
#include "TSynEdit.h"

#include "CaretMoves.h"
#include "DisplayColumn.h"
#include "EditCommands.h"
#include "EditorLook.h"
#include "Exception.h"
#include "PieceKeys.h"
#include "Sci.h"
#include "TextFile.h"

#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

using B = QsciScintillaBase;

constexpr int ModifiedMarker = 10;
constexpr int SavedMarker = 11;
constexpr int BlockIndicator = TSynEdit::MarkAllIndicator + 1;
constexpr int BlockIndentWidth = 2;

// Scintilla keeps every line end as LF; a lone CR would be a line end to it
// but not to us, so CR LF and CR become LF on the way in.
QByteArray withLfLineEnds(const QByteArray &text)
{
    if (!text.contains('\r'))
        return text;
    QByteArray result = text;
    // The pairs go first: replacing the lone CR before them would turn "a\r\nb" into "a\n\nb" and
    // add a line.
    return result.replace("\r\n", "\n").replace('\r', '\n');
}

void appendBytes(const B &editor, QByteArrayView bytes)
{
    Sci::SendText(editor, B::SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.constData());
}

} // namespace

TSynEdit::TSynEdit(QWidget *parent)
    : QsciScintilla(parent),
      gutterNumbers(*this, pieces, EditorLook::NumberMargin),
      changeMarks(*this, ModifiedMarker, SavedMarker),
      bookmarks(*this),
      bracketHighlight(*this),
      markAll(*this, MarkAllIndicator),
      persistentBlock(*this, BlockIndicator),
      highlighterBridge(*this, StrikeOutIndicator)
{
    // In place of QScintilla's own accessible text, which counts the characters
    // from the start of the document on every caret move and edit.
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(AccessibleEditor::Create), true);
    SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    SendScintilla(SCI_SETEOLMODE, SC_EOL_LF);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, true);
    SendScintilla(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, true);
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, SCMOD_ALT);

    // Only our table: neither QScintilla's nor Scintilla's own defaults.
    standardCommands()->clearKeys();
    standardCommands()->clearAlternateKeys();
    SendScintilla(SCI_CLEARALLCMDKEYS);
    for (const KeyBinding &binding : StandardKeyTable())
        if (binding.command == EditorCommand::Scintilla)
            SendScintilla(SCI_ASSIGNCMDKEY, ScintillaKeyDefinition(binding), binding.message);

    const QPalette colors = palette();
    SendScintilla(SCI_SETSELFORE, true, colors.color(QPalette::HighlightedText));
    SendScintilla(SCI_SETSELBACK, true, colors.color(QPalette::Highlight));
    persistentBlock.Configure(colors.color(QPalette::Highlight));
    markAll.Configure(QColor(0x40, 0x80, 0xff));
    bookmarks.Configure(QColor(0xc0, 0xd8, 0xff));

    // Only the announcements of changes: QScintilla's handling of the changes
    // themselves counts characters from the start of the document each time.
    SendScintilla(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length) { textChanging(position, type, length); });
    // Scrolling changes no text, but the end of an otherwise empty operation marks the lines that
    // came into view and reports a new top line or left column.
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { Operation scrolled(*this); });

    textFont = QFont(QStringLiteral("Courier New"));
    textFont.setStyleHint(QFont::TypeWriter);
    textFont.setPixelSize(13);
    gutter.color = colors.color(QPalette::Window);
    SetOptions(eoAutoIndent | eoGroupUndo | eoScrollPastEol | eoSmartTabs | eoTabsToSpaces | eoTrimTrailingSpaces
               | eoBracketHighlight);
    SetBlockOptions(eoOverwriteBlock);
    SetTabWidth(8);
    SetCaretTypes(ctVerticalLine, ctBlock);
    SetRightEdge(80, QColor(Qt::lightGray));
    SetScrollBars(ssBoth);
    SetGutter(gutter);
    reported = status();
}

TSynEdit::~TSynEdit()
{
    // Scintilla may still notify while the base classes are destroyed.
    disconnect(this, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        disconnect(bar, nullptr, this, nullptr);
}

// ---- Lines and text -------------------------------------------------------

int TSynEdit::LineCount() const { return noLines ? 0 : pieces.LogicalLineCount(); }

QByteArray TSynEdit::Line(int index) const
{
    // LineCount is 0 while noLines is set, so even index 0 throws then, although Scintilla's
    // document has one empty line.
    if (index < 0 || index >= LineCount())
        throw Exception(QStringLiteral("List index (%1) out of bounds").arg(index));
    const int first = pieces.ToDisplayLine(index);
    return pieces.Bytes(Sci::LineStart(*this, first), Sci::LineEnd(*this, pieces.LastPiece(first)));
}

QList<QByteArray> TSynEdit::Lines() const
{
    if (noLines)
        return {};
    // The document leaves out the end of its last line, so "a\n" here means two lines, "a" and an
    // empty one.
    return pieces.Text().toByteArray().split('\n');
}

QByteArray TSynEdit::Text() const
{
    if (noLines)
        return {};
    const QByteArrayView bytes = pieces.Text();
    QByteArray text;
    text.reserve(bytes.size() + 1);
    text.append(bytes);
    text.append('\n');
    return text;
}

QByteArrayView TSynEdit::TextInPlace() const
{
    if (noLines)
        return {};
    return pieces.Text();
}

// Matches the size of Text, which adds the final line end: "ab\ncd" in the document is 5 bytes and
// gives 6, a single empty line gives 1 and no lines give 0. TextInPlace has no such final byte.
qsizetype TSynEdit::TextLength() const { return noLines ? 0 : pieces.LogicalLength() + 1; }

// Makes a change on the program's behalf: it works on a read-only text too, and directDepth keeps
// textChanging from setting modified or raising OnChange. With UndoRecord::OneStep the whole
// change is undone at once; otherwise it is not recorded and the earlier undo steps are lost with
// it.
template <class Change>
void TSynEdit::changeDirectly(Change &&change, UndoRecord undo)
{
    Operation operation(*this);
    const bool wasReadOnly = ReadOnly();
    ++directDepth;
    SendScintilla(SCI_SETREADONLY, false);
    if (undo == UndoRecord::OneStep)
        SendScintilla(SCI_BEGINUNDOACTION);
    else
        SendScintilla(SCI_SETUNDOCOLLECTION, false);
    change();
    if (undo == UndoRecord::OneStep) {
        SendScintilla(SCI_ENDUNDOACTION);
    } else {
        // Scintilla's undo list must not outlive changes it did not record.
        SendScintilla(SCI_SETUNDOCOLLECTION, true);
        SendScintilla(SCI_EMPTYUNDOBUFFER);
    }
    // Restored before the operation ends, so lifting read-only for the change is not reported as
    // scReadOnly.
    SendScintilla(SCI_SETREADONLY, wasReadOnly);
    --directDepth;
}

void TSynEdit::AddLine(const QByteArray &line) { AddLines({line}); }

void TSynEdit::AddLines(const QList<QByteArray> &lines)
{
    if (lines.isEmpty())
        return;
    // One append for all: a module read line by line would otherwise pay a
    // whole editing operation per line.
    QByteArray bytes = noLines ? QByteArray() : QByteArrayLiteral("\n");
    // Line ends go between lines, and one goes in front when there are lines already: adding "c"
    // and "d" to "a\nb" appends "\nc\nd". Without lines the first one fills the document's empty
    // line instead.
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index > 0)
            bytes += '\n';
        bytes += withLfLineEnds(lines[index]);
    }
    changeDirectly([&] {
        appendBytes(*this, LinePieces::Split(bytes));
        // textChanging clears the flag only when bytes are inserted; one empty line added to no
        // lines inserts none.
        noLines = false;
    });
}

void TSynEdit::replaceDocument(QByteArrayView bytes, bool noLinesAfter, UndoRecord undo)
{
    changeDirectly(
        [&] {
            SendScintilla(SCI_CLEARALL);
            appendBytes(*this, bytes);
            // Set after the append, because inserting bytes clears the flag in textChanging.
            noLines = noLinesAfter;
            gutterNumbers.Invalidate();
            persistentBlock.Drop();
        },
        undo);
}

void TSynEdit::ClearLines() { replaceDocument({}, true); }

void TSynEdit::Reserve(qsizetype bytes) { SendScintilla(SCI_ALLOCATE, uintptr_t(bytes)); }

void TSynEdit::SetText(const QByteArray &text) { setWholeText(text, UndoRecord::None); }

void TSynEdit::SetTextAsOneUndoStep(const QByteArray &text) { setWholeText(text, UndoRecord::OneStep); }

void TSynEdit::setWholeText(const QByteArray &text, UndoRecord undo)
{
    // An empty text leaves no lines, while "\n" leaves one empty line: both put zero bytes into
    // the document, and only noLines tells them apart.
    const QByteArray bytes = LinePieces::Split(withLfLineEnds(text));
    // The document holds no final line end: the text adds it to the last line.
    replaceDocument(QByteArrayView(bytes).chopped(bytes.endsWith('\n') ? 1 : 0), text.isEmpty(), undo);
}

void TSynEdit::LoadFromFile(const QString &path)
{
    const QByteArray content = ReadWholeFile(path);
    SetText(content);
    // A single CR LF is enough, so a file with mixed line ends is saved with CR LF throughout.
    crlfFile = content.contains("\r\n");
}

void TSynEdit::SaveToFile(const QString &path)
{
    QByteArray content = Text();
    if (crlfFile)
        content.replace("\n", "\r\n");
    WriteWholeFile(path, content);
}

void TSynEdit::MarkTextAsSaved() { changeMarks.MarkSaved(); }

// ---- Edits and the mark ---------------------------------------------------

void TSynEdit::textChanging(int position, int type, int length)
{
    const bool inserting = type & SC_MOD_BEFOREINSERT;
    if (!inserting && !(type & SC_MOD_BEFOREDELETE))
        return;
    // The order matters. The previous change is made by now and has to be settled while announced
    // still describes it; then BytesChanging goes out with the length and position before this
    // change, and only after that are pieces, accessibleUpdates and characterOffsets told of it.
    settleChange();
    // Breaks are not part of the text that callers see: deleting 10 bytes with one break among
    // them gives 9.
    const long removed = inserting ? 0 : length - pieces.BreaksIn(position, position + length);
    emit BytesChanging(pieces.ToLogical(position), removed, pieces.LogicalLength());
    pieces.Changing(position, length, inserting);
    accessibleUpdates.TextChanging(*this, position, inserting ? 0 : length, inserting ? length : 0);
    characterOffsets.Changing(position, inserting ? 0 : length, inserting ? length : 0);
    // Deleting does not set the flag: text emptied by editing still has one empty line.
    if (inserting)
        noLines = false;
    // Keeps the line and the line count from before the change for settleChange to compare with.
    // The last field is false during changeDirectly, which keeps such changes out of the change
    // marks.
    announced = AnnouncedChange{Sci::LineOf(*this, position), Sci::LineCount(*this), directDepth == 0};
    if (directDepth > 0)
        return;
    editRecorded = true;
    modified = true;
    if (operationDepth == 0) {
        // A change from outside our operations (a QsciScintilla call of its own) is
        // reported once it is made: when the event loop runs again, or before the
        // next input or operation of ours, whichever comes first.
        ++operationDepth;
        outsideChangePending = true;
        qApp->installEventFilter(this);
        QMetaObject::invokeMethod(this, [this] { reportOutsideChange(); }, Qt::QueuedConnection);
    }
}

void TSynEdit::reportOutsideChange()
{
    // The queued call, the next input and the next operation all lead here, and only the first
    // finds the flag set. The leaveOperation below then pairs exactly once with the count that
    // textChanging raised.
    if (!std::exchange(outsideChangePending, false))
        return;
    qApp->removeEventFilter(this);
    leaveOperation();
}

bool TSynEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->isInputEvent())
        reportOutsideChange();
    return QsciScintilla::eventFilter(watched, event);
}

void TSynEdit::settleChange()
{
    // Runs once the announced change is in the text: before the next announcement and at the end
    // of the outermost operation. With nothing announced, only characterOffsets hears of it.
    characterOffsets.Changed();
    if (!announced)
        return;
    const AnnouncedChange change = *std::exchange(announced, std::nullopt);
    const int linesAdded = Sci::LineCount(*this) - change.linesBefore;
    if (linesAdded != 0)
        gutterNumbers.Invalidate();
    if (change.recorded)
        changeMarks.LinesEdited(change.line, change.line + std::max(linesAdded, 0));
}

void TSynEdit::SetModified(bool value)
{
    Operation operation(*this);
    modified = value;
}

void TSynEdit::ClearAll()
{
    Operation operation(*this);
    // Unlike ClearLines this is an edit that can be undone, and it leaves one empty line because
    // noLines stays as it was.
    if (Sci::Length(*this) == 0)
        return;
    SendScintilla(SCI_CLEARALL);
    gutterNumbers.Invalidate();
}

void TSynEdit::Undo()
{
    Operation operation(*this);
    SendScintilla(SCI_UNDO);
}

void TSynEdit::Redo()
{
    Operation operation(*this);
    SendScintilla(SCI_REDO);
}

void TSynEdit::CutToClipboard()
{
    Operation operation(*this);
    if (!Sci::SelectionEmpty(*this)) {
        // copyWithoutBreaks does the copying as part of the condition, so only the deletion is
        // left; when it returns false nothing is copied yet and SCI_CUT does both. Scintilla does
        // not take the kept block below for a selection, so that is copied and deleted by its
        // range.
        if (!ReadOnly() && copyWithoutBreaks(Sci::SelectionStart(*this), Sci::SelectionEnd(*this)))
            SendScintilla(SCI_DELETERANGE, Sci::SelectionStart(*this), Sci::SelectionEnd(*this) - Sci::SelectionStart(*this));
        else
            SendScintilla(SCI_CUT);
    } else if (const auto block = persistentBlock.Range(); block && !ReadOnly()) {
        if (!copyWithoutBreaks(block->first, block->second))
            SendScintilla(SCI_COPYRANGE, block->first, block->second);
        SendScintilla(SCI_DELETERANGE, block->first, block->second - block->first);
        persistentBlock.Drop();
    }
}

void TSynEdit::CopyToClipboard()
{
    if (!Sci::SelectionEmpty(*this)) {
        if (!copyWithoutBreaks(Sci::SelectionStart(*this), Sci::SelectionEnd(*this)))
            SendScintilla(SCI_COPY);
    } else if (const auto block = persistentBlock.Range()) {
        if (!copyWithoutBreaks(block->first, block->second))
            SendScintilla(SCI_COPYRANGE, block->first, block->second);
    }
}

// Returns false with the clipboard untouched when there are no breaks to take out or the selection
// is rectangular; the caller then has Scintilla copy.
bool TSynEdit::copyWithoutBreaks(long from, long to)
{
    // A column selection's pieces are what the user sees: Scintilla copies those.
    if (pieces.BreaksIn(from, to) == 0 || SendScintilla(SCI_SELECTIONISRECTANGLE))
        return false;
    QApplication::clipboard()->setText(QString::fromUtf8(pieces.Bytes(from, to)));
    return true;
}

void TSynEdit::PasteFromClipboard()
{
    Operation operation(*this);
    // An over-long line pasted comes in pieces, in the same undo step.
    const QByteArray text = withLfLineEnds(QApplication::clipboard()->text().toUtf8());
    // An equal size means that Split added no breaks, so Scintilla's own paste will do. Otherwise
    // the selection is replaced by nothing and the split text is then added at the caret.
    const QByteArray shown = LinePieces::Split(text);
    if (shown.size() == text.size() || ReadOnly() || SendScintilla(SCI_SELECTIONISRECTANGLE)) {
        SendScintilla(SCI_PASTE);
        return;
    }
    SendScintilla(SCI_BEGINUNDOACTION);
    Sci::SendText(*this, SCI_REPLACESEL, 0, "");
    Sci::SendText(*this, SCI_ADDTEXT, uintptr_t(shown.size()), shown.constData());
    SendScintilla(SCI_ENDUNDOACTION);
}

void TSynEdit::SelectAll()
{
    Operation operation(*this);
    // The caret goes to the end, as after selecting from the start by hand.
    SendScintilla(SCI_SETSEL, 0, Sci::Length(*this));
    SendScintilla(SCI_CHOOSECARETX);
}

// ---- Positions ------------------------------------------------------------

long TSynEdit::documentPosition(int position) const
{
    // Callers count from 1 and without breaks. With 10 bytes of text, position 0 gives -1 and is
    // raised to 0, position 1 gives 0, and 99 gives 98 and is cut to 10. ToDisplay then puts the
    // breaks back into the count, and CharacterStart moves from the middle of a multi-byte
    // character to its first byte.
    const long clamped = std::clamp(long(position) - 1, 0L, pieces.LogicalLength());
    return Sci::CharacterStart(*this, pieces.ToDisplay(clamped));
}

// What callers and the status take for the selection: Scintilla's own, else the kept block, else
// an empty range at the caret. The result is in document positions, breaks included.
std::pair<long, long> TSynEdit::selection() const
{
    if (!Sci::SelectionEmpty(*this))
        return {Sci::SelectionStart(*this), Sci::SelectionEnd(*this)};
    if (const auto block = persistentBlock.Range())
        return *block;
    const long caret = Sci::Caret(*this);
    return {caret, caret};
}

// The end is exclusive: the first three bytes selected give SelStart 1 and SelEnd 4, and no
// selection gives the caret's position for both.
int TSynEdit::SelStart() const { return int(pieces.ToLogical(selection().first) + 1); }
int TSynEdit::SelEnd() const { return int(pieces.ToLogical(selection().second) + 1); }

void TSynEdit::SetSelStart(int position)
{
    Operation operation(*this);
    // Once the caret stands alone, selection() would return a kept block and SelStart would not
    // give the position just set.
    persistentBlock.Drop();
    Sci::GoTo(*this, documentPosition(position));
}

// Has to come after SetSelStart, which empties the selection. In ASCII text without breaks,
// SetSelStart(4) and then SetSelEnd(8) put the caret at byte 3 and the anchor at byte 7.
void TSynEdit::SetSelEnd(int position)
{
    Operation operation(*this);
    persistentBlock.Drop();
    // The selection ends there; the caret stays at its start.
    SendScintilla(SCI_SETSEL, documentPosition(position), Sci::SelectionStart(*this));
    SendScintilla(SCI_CHOOSECARETX);
}

int TSynEdit::CaretX() const
{
    const long caret = Sci::Caret(*this);
    int first = Sci::LineOf(*this, caret);
    // Scintilla's column is right while the caret is in the line's first piece. Column 4 with 3
    // columns of virtual space past the line end gives 8, counted from 1.
    if (!pieces.Continues(first))
        return Sci::Column(*this, caret) + Sci::CaretVirtualSpace(*this) + 1;
    // The pieces before the caret's count too, and their tabs reach across breaks.
    while (pieces.Continues(first))
        --first;
    return DisplayColumn(pieces.Bytes(Sci::LineStart(*this, first), caret), tabWidth) + Sci::CaretVirtualSpace(*this) + 1;
}

int TSynEdit::CaretY() const { return pieces.ToLogicalLine(Sci::LineOf(*this, Sci::Caret(*this))) + 1; }

// Scrolling within the pieces of one long line keeps the same number, so it raises no scTopLine.
int TSynEdit::TopLine() const { return pieces.ToLogicalLine(Sci::FirstVisibleLine(*this)) + 1; }

int TSynEdit::LeftChar() const
{
    // The width is at least 1 so that the division holds. With an 8-pixel blank, a view scrolled
    // by 35 pixels gives 35 / 8 = 4 and so column 5.
    const long charWidth = std::max(1L, SendScintilla(SCI_TEXTWIDTH, uintptr_t(STYLE_DEFAULT), " "));
    return int(SendScintilla(SCI_GETXOFFSET) / charWidth) + 1;
}

bool TSynEdit::InsertMode() const { return !SendScintilla(SCI_GETOVERTYPE); }

// ---- Operations and events ------------------------------------------------

StatusSnapshot TSynEdit::status() const
{
    StatusSnapshot now;
    now.caretX = CaretX();
    now.caretY = CaretY();
    now.leftChar = LeftChar();
    now.topLine = TopLine();
    now.insertMode = InsertMode();
    now.modified = modified;
    now.readOnly = ReadOnly();
    // A kept block counts as a selection here. Without either the fields stay 0, so a bare caret
    // move does not raise scSelection.
    if (const auto [start, end] = selection(); start != end) {
        now.selectionStart = start;
        now.selectionEnd = end;
    }
    now.columnSelection = SendScintilla(SCI_SELECTIONISRECTANGLE);
    return now;
}

void TSynEdit::refreshView()
{
    if (!Sci::SelectionEmpty(*this))
        persistentBlock.Drop();
    gutterNumbers.Refresh();
    bracketHighlight.Refresh();
    markAll.Refresh();
}

void TSynEdit::enterOperation()
{
    // Has to come before the count goes up: a pending outside change holds a count of 1, and with
    // another on top leaveOperation would only count down and report nothing.
    reportOutsideChange();
    ++operationDepth;
}

void TSynEdit::leaveOperation()
{
    if (operationDepth > 1) {
        --operationDepth;
        return;
    }
    // Still inside the operation: refreshing the view must not end another one.
    settleChange();
    if (editRecorded && !options.testFlag(eoGroupUndo)) {
        // An empty undo action ends Scintilla's merging of typed characters.
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_ENDUNDOACTION);
    }
    refreshView();
    const StatusSnapshot now = status();
    // Compared with what was last reported rather than with the start of this operation, so a
    // change of status made outside an operation is reported by the next one.
    const TSynStatusChanges changes = reported.ChangesTo(now);
    reported = now;
    if (changes.testFlag(scInsertMode))
        applyCaretType();
    accessibleUpdates.OperationEnded(*this, changes & (scCaretX | scCaretY), changes.testFlag(scSelection));
    // The flag is taken and the depth set to 0 before anything is emitted, so a handler that
    // changes the editor starts an outermost operation of its own with its own events. By then
    // reported is up to date for that.
    const bool changed = std::exchange(editRecorded, false);
    operationDepth = 0;
    if (changed)
        emit OnChange();
    if (changes)
        emit OnStatusChange(changes);
}

// ---- Keys -----------------------------------------------------------------

bool TSynEdit::claimsKey(const QKeyEvent &event) const
{
    const KeyBinding *binding = FindKeyBinding(event);
    // Without wantTabs a bound Tab is left unclaimed, and keyPressEvent ignores it so that it is
    // passed on.
    return binding && (wantTabs || binding->key != Qt::Key_Tab);
}

bool TSynEdit::event(QEvent *event)
{
    // The editor's own bindings win over menu shortcuts on the same keys.
    if (event->type() == QEvent::ShortcutOverride && claimsKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QsciScintilla::event(event);
}

void TSynEdit::keyPressEvent(QKeyEvent *event)
{
    Operation operation(*this);
    const KeyBinding *binding = FindKeyBinding(*event);
    if (!binding) {
        // Keys outside the table type their text; with Ctrl or Alt they do nothing.
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            event->ignore();
            return;
        }
        // Typed text would replace the selection in Scintilla, so with eoOverwriteBlock off the
        // selection is emptied at the caret first; keys that type nothing leave it.
        if (!blockOptions.testFlag(eoOverwriteBlock) && !event->text().isEmpty())
            SendScintilla(SCI_SETEMPTYSELECTION, Sci::Caret(*this));
        QsciScintilla::keyPressEvent(event);
        return;
    }
    if (!claimsKey(*event)) {
        event->ignore();
        return;
    }
    event->accept();
    runBinding(*binding, event);
}

void TSynEdit::runBinding(const KeyBinding &binding, QKeyEvent *event)
{
    const bool ours = binding.command != EditorCommand::Scintilla;
    // The motion comes first: Keep has to see the selection before the command moves the caret
    // away from it. Extending by one of our own commands, or a plain Extend in a mode other than
    // smNormal, returns through extendSelection; the rest goes on to the code below.
    switch (binding.motion) {
    case Motion::Move:
        if (blockOptions.testFlag(eoPersistentBlock))
            persistentBlock.Keep();
        break;
    case Motion::Extend:
        if (ours || selectionMode != smNormal)
            return extendSelection(binding, event, selectionMode);
        break;
    case Motion::ColumnExtend:
        if (ours)
            return extendSelection(binding, event, smColumn);
        break;
    case Motion::None:
        break;
    }
    if (ours) {
        runCommand(binding);
    } else if (!PieceKeys::Run(*this, pieces, binding.message)) {
        PieceKeys::StepOverBreak(*this, pieces, binding.message);
        QsciScintilla::keyPressEvent(event);
    }
}

long TSynEdit::commandTarget(EditorCommand command) const
{
    switch (command) {
    case EditorCommand::PageTop: return CaretMoves::PageTop(*this);
    case EditorCommand::PageBottom: return CaretMoves::PageBottom(*this);
    case EditorCommand::ColumnEditorTop: return 0;
    case EditorCommand::ColumnEditorBottom: return Sci::Length(*this);
    default: return Sci::Caret(*this);
    }
}

void TSynEdit::extendSelection(const KeyBinding &binding, QKeyEvent *event, TSynSelectionMode mode)
{
    // Both ends are read before the selection is emptied. The command then moves a lone caret from
    // where the selection's moving end was, and SelectShaped builds the selection anew from the
    // old anchor to wherever the caret landed, in the shape of mode.
    const long anchor = CaretMoves::SelectionAnchor(*this);
    const long from = CaretMoves::SelectionCaret(*this);
    // From an empty selection a stream-extending command moves the caret alone.
    SendScintilla(SCI_SETEMPTYSELECTION, from);
    long caret;
    if (binding.command == EditorCommand::Scintilla) {
        QsciScintilla::keyPressEvent(event);
        caret = Sci::Caret(*this);
    } else {
        caret = commandTarget(binding.command);
    }
    CaretMoves::SelectShaped(*this, anchor, caret, mode);
}

void TSynEdit::runCommand(const KeyBinding &binding)
{
    switch (binding.command) {
    case EditorCommand::Scintilla: break; // Scintilla's key map runs these
    case EditorCommand::PageTop:
    case EditorCommand::PageBottom:
    case EditorCommand::ColumnEditorTop:
    case EditorCommand::ColumnEditorBottom: CaretMoves::MoveTo(*this, commandTarget(binding.command)); break;
    case EditorCommand::LineBreak: EditCommands::LineBreak(*this, options.testFlag(eoTrimTrailingSpaces)); break;
    case EditorCommand::InsertLine: EditCommands::InsertLine(*this); break;
    case EditorCommand::DeleteWord:
        PieceKeys::StepOverBreak(*this, pieces, SCI_DELWORDRIGHT);
        EditCommands::DeleteWord(*this);
        break;
    case EditorCommand::Tab:
        EditCommands::Tab(*this, options.testFlag(eoSmartTabs), options.testFlag(eoTabsToSpaces), tabWidth);
        break;
    case EditorCommand::BlockIndent: EditCommands::IndentBlock(*this, BlockIndentWidth); break;
    case EditorCommand::BlockUnindent: EditCommands::UnindentBlock(*this, BlockIndentWidth); break;
    case EditorCommand::Undo: Undo(); break;
    case EditorCommand::Redo: Redo(); break;
    case EditorCommand::SelectAll: SelectAll(); break;
    case EditorCommand::Copy: CopyToClipboard(); break;
    case EditorCommand::Cut: CutToClipboard(); break;
    case EditorCommand::Paste: PasteFromClipboard(); break;
    case EditorCommand::GotoBookmark: bookmarks.GoTo(binding.argument); break;
    case EditorCommand::SetBookmark: bookmarks.Toggle(binding.argument); break;
    case EditorCommand::NormalSelect: SetSelectionMode(smNormal); break;
    case EditorCommand::ColumnSelect: SetSelectionMode(smColumn); break;
    case EditorCommand::LineSelect: SetSelectionMode(smLine); break;
    case EditorCommand::MatchBracket: BracketMatch::JumpToMatch(*this); break;
    case EditorCommand::ToggleMarkAll: markAll.Toggle(); break;
    case EditorCommand::Fold: break;
    }
}

void TSynEdit::SetSelectionMode(TSynSelectionMode mode)
{
    Operation operation(*this);
    selectionMode = mode;
    if (!Sci::SelectionEmpty(*this))
        CaretMoves::SelectShaped(*this, CaretMoves::SelectionAnchor(*this), CaretMoves::SelectionCaret(*this), mode);
}

void TSynEdit::inputMethodEvent(QInputMethodEvent *event)
{
    Operation operation(*this);
    QsciScintilla::inputMethodEvent(event);
}

bool TSynEdit::focusNextPrevChild(bool next)
{
    // Scintilla keeps Tab for itself; an editor that does not want it passes it on.
    return wantTabs ? QsciScintilla::focusNextPrevChild(next) : QWidget::focusNextPrevChild(next);
}

// ---- Mouse ----------------------------------------------------------------

template <class Handler>
void TSynEdit::mouseEvent(QMouseEvent *event, Handler &&handler)
{
    Operation operation(*this);
    // Both are needed: in a move event button() is empty and only buttons() has the left one,
    // while on its release buttons() has lost it and only button() names it.
    const bool left = (event->buttons() | event->button()) & Qt::LeftButton;
    if (left && selectionMode == smColumn) {
        // Scintilla selects a column while Alt is held.
        QMouseEvent column(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                           event->button(), event->buttons(), event->modifiers() | Qt::AltModifier,
                           event->pointingDevice());
        handler(&column);
        event->setAccepted(column.isAccepted());
    } else {
        handler(event);
    }
    // Scintilla has dealt with the event by now, so its selection is reshaped to lines again with
    // each step of a drag.
    if (left && selectionMode == smLine && !Sci::SelectionEmpty(*this))
        CaretMoves::SelectShaped(*this, Sci::Anchor(*this), Sci::Caret(*this), smLine);
}

void TSynEdit::mousePressEvent(QMouseEvent *event)
{
    Operation operation(*this);
    // Other buttons leave the block, so it can still be copied from a context menu.
    if (event->button() == Qt::LeftButton)
        persistentBlock.Drop();
    if (!selectParagraphOnFourthClick(event))
        mouseEvent(event, [this](QMouseEvent *e) { QsciScintilla::mousePressEvent(e); });
}

void TSynEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    Operation operation(*this);
    if (!selectParagraphOnFourthClick(event))
        mouseEvent(event, [this](QMouseEvent *e) { QsciScintilla::mouseDoubleClickEvent(e); });
}

// Both press handlers ask here first, because Qt sends the second press of a quick pair as a
// double click and the count needs it too. Only left presses are counted, as the test of the
// button comes before Press.
bool TSynEdit::selectParagraphOnFourthClick(QMouseEvent *event)
{
    // Scintilla knows up to triple clicks; it does not see the fourth, which
    // would start a selection of its own.
    if (event->button() != Qt::LeftButton || clicks.Press(event->position().toPoint(), event->timestamp()) != 4)
        return false;
    const QPoint at = event->position().toPoint();
    CaretMoves::SelectParagraph(*this, SendScintilla(SCI_POSITIONFROMPOINT, at.x(), at.y()));
    event->accept();
    return true;
}

void TSynEdit::mouseMoveEvent(QMouseEvent *event)
{
    mouseEvent(event, [this](QMouseEvent *e) { QsciScintilla::mouseMoveEvent(e); });
}

void TSynEdit::mouseReleaseEvent(QMouseEvent *event)
{
    mouseEvent(event, [this](QMouseEvent *e) { QsciScintilla::mouseReleaseEvent(e); });
}

void TSynEdit::wheelEvent(QWheelEvent *event)
{
    Operation operation(*this);
    QsciScintilla::wheelEvent(event);
}

void TSynEdit::dropEvent(QDropEvent *event)
{
    Operation operation(*this);
    QsciScintilla::dropEvent(event);
}

void TSynEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (popupMenu)
        popupMenu->popup(event->globalPos());
    event->accept();
}

void TSynEdit::resizeEvent(QResizeEvent *event)
{
    QsciScintilla::resizeEvent(event);
    // Opened after the resizing because just its end is wanted: it marks the lines now on screen
    // and reports a top line that moved.
    Operation resized(*this);
}

// ---- Settings -------------------------------------------------------------

void TSynEdit::SetOptions(TSynEditorOptions value)
{
    // Stored as a whole because eoGroupUndo, eoSmartTabs and eoTrimTrailingSpaces are not passed
    // on here: leaveOperation and runCommand read them from options when needed.
    options = value;
    setAutoIndent(value.testFlag(eoAutoIndent));
    SendScintilla(SCI_SETUSETABS, !value.testFlag(eoTabsToSpaces));
    SendScintilla(SCI_SETENDATLASTLINE, !value.testFlag(eoScrollPastEof));
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS,
                  SCVS_RECTANGULARSELECTION | (value.testFlag(eoScrollPastEol) ? SCVS_USERACCESSIBLE : 0));
    bracketHighlight.Configure(value.testFlag(eoBracketHighlight), bracketSide);
}

void TSynEdit::SetBlockOptions(TSynEditorBlockOptions value)
{
    blockOptions = value;
    if (!value.testFlag(eoPersistentBlock))
        persistentBlock.Drop();
}

void TSynEdit::SetBracketHighlightStyle(TSynBracketHighlightStyle side)
{
    bracketSide = side;
    bracketHighlight.Configure(options.testFlag(eoBracketHighlight), side);
}

void TSynEdit::SetCaretTypes(TSynEditCaretType insert, TSynEditCaretType overwrite)
{
    insertCaret = insert;
    overwriteCaret = overwrite;
    applyCaretType();
}

void TSynEdit::applyCaretType()
{
    // Scintilla draws its line caret upright when inserting and lying flat when
    // overwriting, so a line shape of either kind is its line style.
    const TSynEditCaretType type = InsertMode() ? insertCaret : overwriteCaret;
    SendScintilla(SCI_SETCARETSTYLE, type == ctBlock ? CARETSTYLE_BLOCK : CARETSTYLE_LINE);
}

void TSynEdit::SetRightEdge(int column, const QColor &color)
{
    SendScintilla(SCI_SETEDGEMODE, column > 0 ? EDGE_LINE : EDGE_NONE);
    SendScintilla(SCI_SETEDGECOLUMN, std::max(column, 0));
    SendScintilla(SCI_SETEDGECOLOUR, color);
}

void TSynEdit::SetScrollBars(TScrollStyle style)
{
    const Qt::ScrollBarPolicy policy = style == ssBoth ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    setVerticalScrollBarPolicy(policy);
    setHorizontalScrollBarPolicy(policy);
    // The horizontal range follows the longest line shown so far.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, true);
}

void TSynEdit::SetTabWidth(int width)
{
    // A width below 1 becomes 1; an indent of 0 makes Scintilla take the tab width for it.
    tabWidth = std::max(width, 1);
    SendScintilla(SCI_SETTABWIDTH, tabWidth);
    SendScintilla(SCI_SETINDENT, 0);
}

void TSynEdit::SetWantTabs(bool value) { wantTabs = value; }

void TSynEdit::SetGutter(const TSynGutter &value)
{
    // Stored first, because applyStyles takes the number font's settings from gutter.
    gutter = value;
    EditorLook::LayOutGutter(*this, value, bookmarks.Mask(), changeMarks.Mask());
    changeMarks.Configure(value.modifiedColor, value.savedColor);
    applyStyles();
    gutterNumbers.Configure(value.digits, value.leadingZeros, value.firstNumber);
}

void TSynEdit::applyStyles()
{
    EditorLook::ApplyStyles(*this, textFont, paper);
    gutterNumbers.SetNumberFont(EditorLook::NumberFont(*this, textFont, gutter));
    // The editor's look resets every style, the highlighter's too.
    highlighterBridge.ApplyStyles();
}

bool TSynEdit::ReadOnly() const { return SendScintilla(SCI_GETREADONLY); }

void TSynEdit::SetReadOnly(bool value)
{
    Operation operation(*this);
    SendScintilla(SCI_SETREADONLY, value);
}

void TSynEdit::SetColor(const QColor &color)
{
    paper = color;
    applyStyles();
}

void TSynEdit::SetFont(const QFont &font)
{
    textFont = font;
    applyStyles();
}

void TSynEdit::SetPopupMenu(QMenu *menu) { popupMenu = menu; }

void TSynEdit::SetHighlighter(TSynCustomHighlighter *highlighter) { highlighterBridge.Attach(highlighter); }

// ---- Gutter ---------------------------------------------------------------

QByteArray TSynEdit::LineNumberText(int line) const { return gutterNumbers.TextOf(line); }

ChangeMarks::State TSynEdit::LineChangeState(int line) const
{
    // A long line is modified when any of its pieces is, else saved when any is.
    const int first = pieces.ToDisplayLine(line);
    const int last = pieces.LastPiece(first);
    bool saved = false;
    for (int piece = first; piece <= last; ++piece) {
        const ChangeMarks::State state = changeMarks.StateOf(piece);
        if (state == ChangeMarks::State::Modified)
            return state;
        saved = saved || state == ChangeMarks::State::Saved;
    }
    return saved ? ChangeMarks::State::Saved : ChangeMarks::State::Unchanged;
}

int TSynEdit::BookmarkLine(int number) const
{
    const int line = bookmarks.LineOf(number);
    // A negative number stands for no line and is passed on unconverted.
    return line < 0 ? line : pieces.ToLogicalLine(line);
}

std::pair<int, int> TSynEdit::HighlightedBrackets() const
{
    const auto [bracket, match] = bracketHighlight.Highlighted();
    // Positions count from 1, so 0 can stand for no bracket.
    if (bracket < 0)
        return {0, 0};
    return {int(pieces.ToLogical(bracket) + 1), int(pieces.ToLogical(match) + 1)};
}
