#pragma once

#include "AccessibleEditor.h"
#include "Bookmarks.h"
#include "BracketMatch.h"
#include "ChangeMarks.h"
#include "CharacterOffsets.h"
#include "ClickCounter.h"
#include "GutterNumbers.h"
#include "HighlighterBridge.h"
#include "KeyTable.h"
#include "LinePieces.h"
#include "MarkAll.h"
#include "PersistentBlock.h"
#include "StatusSnapshot.h"
#include "SynEditTypes.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QList>
#include <QMenu>
#include <QPointer>

#include <optional>

// The source editor. Its text is a list of lines of bytes (UTF-8, kept exactly as
// given: invalid sequences and NUL bytes too) and "no lines" differs from one
// empty line. Positions in Text() are 1-based bytes, every line end one byte.
// An over-long line is shown in pieces (see LinePieces); lines, positions and
// the text given out are those of the whole lines.
//
// OnChange comes once after each editing step recorded for undo; OnStatusChange
// once per operation with what it changed. Both are synchronous. Direct line
// operations (AddLine(s), ClearLines, SetText, LoadFromFile) record no undo step,
// raise no OnChange and leave the modified mark as it is.
class TSynEdit : public QsciScintilla {
    Q_OBJECT

public:
    // The Scintilla indicator that marks every occurrence of a word.
    static constexpr int MarkAllIndicator = QsciScintillaBase::INDIC_CONTAINER;
    // The one that strikes out the tokens of a struck-out attribute.
    static constexpr int StrikeOutIndicator = MarkAllIndicator + 2;

    explicit TSynEdit(QWidget *parent = nullptr);
    ~TSynEdit() override;

    // The line list, indexed from 0; Line fails with an Exception out of range.
    int LineCount() const;
    QByteArray Line(int index) const;
    QList<QByteArray> Lines() const;
    void AddLine(const QByteArray &line);
    void AddLines(const QList<QByteArray> &lines);
    void ClearLines();
    // Makes room for a text of this many bytes at once: a long module appended
    // in batches would otherwise leave the buffer up to a third larger than it.
    void Reserve(qsizetype bytes);

    // Every line followed by LF; no lines give "".
    QByteArray Text() const;
    // Text() without its last line end, read in place: valid until the next change.
    QByteArrayView TextInPlace() const;
    qsizetype TextLength() const;
    // Replaces every line by the lines of text, split at LF, CR LF and CR.
    void SetText(const QByteArray &text);
    // The same, but recorded as one undo step (earlier steps are kept); still
    // no OnChange and the mark untouched.
    void SetTextAsOneUndoStep(const QByteArray &text);

    // Fails with "Unable to open file "<path>"" before anything changes. An
    // empty file gives no lines; a file holding CR LF makes later saves write CR LF.
    void LoadFromFile(const QString &path);
    // Replaces the file atomically: a failed save keeps its old content.
    void SaveToFile(const QString &path);
    // Turns the gutter's marks of edited lines into saved ones; only the save of
    // the text's own file does this, not a copy written elsewhere.
    void MarkTextAsSaved();

    bool Modified() const { return modified; }
    void SetModified(bool value);

    // Removes all text as one undoable edit; with no text it does nothing.
    void ClearAll();

    int SelStart() const;
    void SetSelStart(int position);
    int SelEnd() const;
    void SetSelEnd(int position);

    // 1-based; the column is the displayed one (tabs expanded).
    int CaretX() const;
    int CaretY() const;
    int TopLine() const;
    int LeftChar() const;
    bool InsertMode() const;

    void Undo();
    void Redo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void SelectAll();

    TSynEditorOptions Options() const { return options; }
    void SetOptions(TSynEditorOptions value);
    TSynEditorBlockOptions BlockOptions() const { return blockOptions; }
    void SetBlockOptions(TSynEditorBlockOptions value);
    void SetBracketHighlightStyle(TSynBracketHighlightStyle side);
    void SetCaretTypes(TSynEditCaretType insertCaret, TSynEditCaretType overwriteCaret);
    // Column 0 shows no right margin.
    void SetRightEdge(int column, const QColor &color);
    void SetScrollBars(TScrollStyle style);
    int TabWidth() const { return tabWidth; }
    void SetTabWidth(int width);
    // Whether Tab is typed into the editor or moves the focus on.
    bool WantTabs() const { return wantTabs; }
    void SetWantTabs(bool value);
    void SetGutter(const TSynGutter &gutter);
    TSynSelectionMode SelectionMode() const { return selectionMode; }
    void SetSelectionMode(TSynSelectionMode mode);

    bool ReadOnly() const;
    void SetReadOnly(bool value);
    QColor Color() const { return paper; }
    void SetColor(const QColor &color);
    QFont Font() const { return textFont; }
    void SetFont(const QFont &font);
    QMenu *PopupMenu() const { return popupMenu; }
    void SetPopupMenu(QMenu *menu);

    // The highlighter that colours the text, shared with other editors; nullptr
    // for plain text. Attaching one scans and paints every line again with its
    // attributes: foreground clNone takes the font colour, background clNone the
    // editor's colour.
    TSynCustomHighlighter *Highlighter() const { return highlighterBridge.Highlighter(); }
    void SetHighlighter(TSynCustomHighlighter *highlighter);

    // What the gutter shows for a line: its number's text and its change mark.
    QByteArray LineNumberText(int line) const;
    ChangeMarks::State LineChangeState(int line) const;
    int BookmarkLine(int number) const;
    // The 1-based positions of the highlighted bracket and its match, or (0, 0).
    std::pair<int, int> HighlightedBrackets() const;
    QByteArray MarkedWord() const { return markAll.Word(); }
    // Character offsets for assistive tools.
    const CharacterOffsets &Offsets() const { return characterOffsets; }

signals:
    void OnChange();
    void OnStatusChange(TSynStatusChanges changes);
    // Before any change of the bytes, direct ones too: `removed` bytes at the
    // 0-based `position` give way to others, in a text of `length` bytes.
    void BytesChanging(qsizetype position, qsizetype removed, qsizetype length);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Everything between construction and destruction is one operation: edits
    // are counted, and when the outermost one ends the events are raised once.
    class Operation {
    public:
        explicit Operation(TSynEdit &editor) : editor(editor) { editor.enterOperation(); }
        ~Operation() { editor.leaveOperation(); }
        Operation(const Operation &) = delete;
        Operation &operator=(const Operation &) = delete;

    private:
        TSynEdit &editor;
    };

    // A direct change of the lines: no OnChange, mark untouched, and either no
    // undo step (the undo list is emptied) or one step for the whole change.
    enum class UndoRecord { None, OneStep };
    template <class Change>
    void changeDirectly(Change &&change, UndoRecord undo = UndoRecord::None);

    void enterOperation();
    void leaveOperation();
    void reportOutsideChange();
    StatusSnapshot status() const;
    void textChanging(int position, int type, int length);
    void settleChange();
    void refreshView();
    void applyStyles();
    void applyCaretType();
    void replaceDocument(QByteArrayView bytes, bool noLinesAfter, UndoRecord undo = UndoRecord::None);
    void setWholeText(const QByteArray &text, UndoRecord undo);
    long documentPosition(int position) const;
    std::pair<long, long> selection() const;

    // Copies the display range's text without its breaks; false when it holds none.
    bool copyWithoutBreaks(long from, long to);
    void runBinding(const KeyBinding &binding, QKeyEvent *event);
    void runCommand(const KeyBinding &binding);
    long commandTarget(EditorCommand command) const;
    void extendSelection(const KeyBinding &binding, QKeyEvent *event, TSynSelectionMode mode);
    bool claimsKey(const QKeyEvent &event) const;
    template <class Handler>
    void mouseEvent(QMouseEvent *event, Handler &&handler);
    bool selectParagraphOnFourthClick(QMouseEvent *event);

    bool noLines = true;
    bool crlfFile = false;
    bool modified = false;
    int operationDepth = 0;
    int directDepth = 0;
    bool editRecorded = false;
    bool outsideChangePending = false;
    StatusSnapshot reported;

    // The change Scintilla announced last, settled once it is made (by the next
    // announcement or the end of the operation).
    struct AnnouncedChange {
        int line;
        int linesBefore;
        bool recorded;
    };
    std::optional<AnnouncedChange> announced;

    TSynEditorOptions options;
    TSynEditorBlockOptions blockOptions;
    TSynBracketHighlightStyle bracketSide = sbhsBoth;
    TSynEditCaretType insertCaret = ctVerticalLine;
    TSynEditCaretType overwriteCaret = ctBlock;
    TSynSelectionMode selectionMode = smNormal;
    int tabWidth = 8;
    bool wantTabs = true;
    QColor paper = Qt::white;
    QFont textFont;
    TSynGutter gutter;
    QPointer<QMenu> popupMenu;

    LinePieces pieces{*this};
    GutterNumbers gutterNumbers;
    ChangeMarks changeMarks;
    Bookmarks bookmarks;
    BracketHighlight bracketHighlight;
    MarkAll markAll;
    PersistentBlock persistentBlock;
    HighlighterBridge highlighterBridge;
    CharacterOffsets characterOffsets{*this};
    AccessibleUpdates accessibleUpdates;

    ClickCounter clicks;
};
