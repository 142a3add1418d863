/*
 * Sends keys and mouse events to a shown TSynEdit and checks the text, caret, selection,
 * bookmarks, marks and focus that result. The table-driven tests pair a _data slot with a slot of
 * the same name: a row holds the starting text, an EditorAction to run on the editor, and the text
 * and caret expected afterwards. Caret and selection positions count from 1 and sit before the
 * character of that number, while direct Scintilla messages count from 0, so the tests convert
 * between the two. Options are set before the text and the action, as they decide what the keys
 * do. Text() ends its last line with a line break too, hence the trailing \n in the expected
 * results.
 */
#include "EditorTesting.h"

#include "KeyTable.h"

#include <QAction>
#include <QScrollBar>

#include <set>

class SynEditKeysTest : public QObject {
    Q_OBJECT

private slots:
    void tableHoldsEveryBindingOnce();
    // Qt Test finds the data by name: a slot gets its rows from the one called the same plus
    // _data, so both must be renamed together.
    void keyEdits_data();
    void keyEdits();
    void columnSelection();
    void selectionModes();
    void bookmarks();
    void markAllOccurrences();
    void markAllLeavesOtherSearchesAlone();
    void bracketHighlight_data();
    void bracketHighlight();
    void editorKeysWinOverMenuShortcuts();
    void tabMovesFocusWhenNotWanted();
    void optionsChangeTyping_data();
    void optionsChangeTyping();
    void mouseClicks_data();
    void mouseClicks();
};

using Mods = Qt::KeyboardModifiers;
constexpr Mods Ctrl = Qt::ControlModifier;
constexpr Mods Shift = Qt::ShiftModifier;
constexpr Mods Alt = Qt::AltModifier;

// Puts the key and modifiers of each binding into a set, which drops repeats: two bindings on the
// same combination would leave the set smaller than the table. The fixed size also catches a
// binding that got lost, and must be changed along with the table.
void SynEditKeysTest::tableHoldsEveryBindingOnce()
{
    const auto table = StandardKeyTable();
    QCOMPARE(table.size(), std::size_t(105));
    std::set<std::pair<int, int>> keys;
    for (const KeyBinding &binding : table)
        keys.insert({binding.key, int(binding.modifiers)});
    QCOMPARE(keys.size(), table.size());
}

void SynEditKeysTest::keyEdits_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<EditorAction>("action");
    QTest::addColumn<QByteArray>("result");
    // The caret as (column, line), both counted from 1.
    QTest::addColumn<QPoint>("caret");

    const auto row = [](const char *name, QByteArray text, EditorAction action, QByteArray result, QPoint caret) {
        QTest::newRow(name) << text << action << result << caret;
    };
    row("Ctrl+Y deletes the line", "ab\ncd\nef", Steps({Caret(5), Key(Qt::Key_Y, Ctrl)}), "ab\nef\n", {1, 2});
    row("Shift+Ctrl+Y deletes to the line end", "abcd\nef", Steps({Caret(2), Key(Qt::Key_Y, Shift | Ctrl)}),
        "a\nef\n", {2, 1});
    // Position 4 is before the blank after foo, so the blank goes with the word: " bar" is
    // deleted. From inside a word, as in the next row, the blank after it stays.
    row("Ctrl+T deletes the next word", "foo bar baz", Steps({Caret(4), Key(Qt::Key_T, Ctrl)}), "foo baz\n", {4, 1});
    row("Ctrl+T inside a word deletes its rest", "foo bar", Steps({Caret(2), Key(Qt::Key_T, Ctrl)}), "f bar\n",
        {2, 1});
    row("Ctrl+T at the line end joins the lines", "ab\ncd", Steps({Caret(3), Key(Qt::Key_T, Ctrl)}), "abcd\n",
        {3, 1});
    row("Ctrl+Backspace deletes the previous word", "foo bar", Steps({Caret(8), Key(Qt::Key_Backspace, Ctrl)}),
        "foo \n", {5, 1});
    // Ctrl+N and Ctrl+M split the text alike; the caret column tells them apart, staying at (3, 1)
    // here and moving to (1, 2) there.
    row("Ctrl+N inserts a line, the caret stays", "abcd", Steps({Caret(3), Key(Qt::Key_N, Ctrl)}), "ab\ncd\n",
        {3, 1});
    row("Ctrl+M breaks the line", "abcd", Steps({Caret(3), Key(Qt::Key_M, Ctrl)}), "ab\ncd\n", {1, 2});
    row("Shift+Ctrl+B jumps to the matching bracket", "(a[b]c)", Steps({Caret(1), Key(Qt::Key_B, Shift | Ctrl)}),
        "(a[b]c)\n", {7, 1});
    // Position 8 is behind the closing bracket at 7, with nothing to its right, so the bracket on
    // the left counts. The caret ends before the opening bracket at 2.
    row("Shift+Ctrl+B back from after a bracket", "x(a\n b)", Steps({Caret(8), Key(Qt::Key_B, Shift | Ctrl)}),
        "x(a\n b)\n", {2, 1});
    row("Shift+Ctrl+I indents the block", "a\nb\nc",
        Steps({Select(1, 4), Key(Qt::Key_I, Shift | Ctrl)}), "  a\n  b\nc\n", {1, 1});
    // Two of the three blanks go from the first line; the second line loses its whole tab.
    row("Shift+Ctrl+U unindents the block", "   a\n\tb", Steps({Select(1, 8), Key(Qt::Key_U, Shift | Ctrl)}),
        " a\nb\n", {1, 1});
    // Tab stops are 8 columns apart, at 1, 9, 17, so column 10 goes back to 9.
    row("Shift+Tab goes back a tab stop", "abcdefghij", Steps({Caret(10), Key(Qt::Key_Backtab, Shift)}),
        "abcdefghij\n", {9, 1});
    row("Insert toggles overwriting", "abc", Steps({Key(Qt::Key_Insert), Keys("xy")}), "xyc\n", {3, 1});
    row("Alt+Backspace undoes, Shift+Alt+Backspace redoes", "a",
        Steps({Keys("x"), Key(Qt::Key_Backspace, Alt), Key(Qt::Key_Backspace, Shift | Alt)}), "xa\n", {2, 1});
    row("Shift+Ctrl+Z redoes", "a", Steps({Keys("x"), Key(Qt::Key_Z, Ctrl), Key(Qt::Key_Z, Shift | Ctrl)}), "xa\n",
        {2, 1});
    // The cut takes "ab" and leaves "c"; pasting behind it gives "cab", which shows that both keys
    // use the same clipboard text.
    row("Shift+Delete cuts, Shift+Insert pastes", "abc",
        Steps({Select(1, 3), Key(Qt::Key_Delete, Shift), Key(Qt::Key_End), Key(Qt::Key_Insert, Shift)}), "cab\n",
        {4, 1});
    row("Ctrl+End and Ctrl+Home", "ab\ncd", Steps({Key(Qt::Key_End, Ctrl), Keys("x"), Key(Qt::Key_Home, Ctrl)}),
        "ab\ncdx\n", {1, 1});
    row("Ctrl+Right moves by word", "foo bar", Key(Qt::Key_Right, Ctrl), "foo bar\n", {5, 1});
    row("fold keys do nothing", "a", Steps({Key(Qt::Key_5, Shift | Alt), Key(Qt::Key_Plus, Shift | Alt)}), "a\n",
        {1, 1});
    row("unbound Ctrl keys type nothing", "a", Steps({Key(Qt::Key_S, Ctrl), Key(Qt::Key_D, Ctrl)}), "a\n", {1, 1});
}

void SynEditKeysTest::keyEdits()
{
    QFETCH(QByteArray, text);
    QFETCH(EditorAction, action);
    QFETCH(QByteArray, result);
    QFETCH(QPoint, caret);
    auto editor = ShownEditor();
    // Set for all rows, so the undo and redo rows do not depend on the editor's default options.
    editor->SetOptions(eoGroupUndo);
    editor->SetText(text);
    action(*editor);
    QCOMPARE(editor->Text(), result);
    QCOMPARE(QPoint(editor->CaretX(), editor->CaretY()), caret);
}

void SynEditKeysTest::columnSelection()
{
    auto editor = ShownEditor({"abcd", "efgh", "ij"});
    editor->SetSelStart(2);
    QTest::keyClick(editor.get(), Qt::Key_Right, Shift | Alt);
    QTest::keyClick(editor.get(), Qt::Key_Right, Shift | Alt);
    QTest::keyClick(editor.get(), Qt::Key_Down, Shift | Alt);
    // Anchor at column 2, two steps right and one down: columns 2 and 3 of the first two lines.
    // Each line of a copied column ends with a line break.
    QCOMPARE(Copied(*editor), QStringLiteral("bc\nfg\n"));

    // Shift+Ctrl+Alt+End reaches the last line; the column runs from the anchor.
    editor->SetSelStart(2);
    QTest::keyClick(editor.get(), Qt::Key_End, Shift | Ctrl | Alt);
    // The end of "ij" is column 3 and the anchor column 2, so the block is one column wide over
    // all three lines.
    QCOMPARE(Copied(*editor), QStringLiteral("b\nf\nj\n"));
}

// Switches between column, line and normal selection by key and repeats plain Shift+arrow moves in
// each. The mode stays in force after SetSelStart() until another mode key is pressed, so the
// order of the three parts matters.
void SynEditKeysTest::selectionModes()
{
    auto editor = ShownEditor({"abcd", "efgh"});
    QTest::keyClick(editor.get(), Qt::Key_C, Shift | Ctrl);
    QCOMPARE(editor->SelectionMode(), smColumn);
    editor->SetSelStart(2);
    QTest::keyClick(editor.get(), Qt::Key_Down, Shift);
    QTest::keyClick(editor.get(), Qt::Key_Right, Shift);
    QCOMPARE(Copied(*editor), QStringLiteral("b\nf\n"));

    QTest::keyClick(editor.get(), Qt::Key_L, Shift | Ctrl);
    QCOMPARE(editor->SelectionMode(), smLine);
    editor->SetSelStart(2);
    QTest::keyClick(editor.get(), Qt::Key_Right, Shift);
    // One step right inside the line takes the whole line, without its line break.
    QCOMPARE(Copied(*editor), QStringLiteral("abcd"));

    QTest::keyClick(editor.get(), Qt::Key_N, Shift | Ctrl);
    QCOMPARE(editor->SelectionMode(), smNormal);
    editor->SetSelStart(2);
    QTest::keyClick(editor.get(), Qt::Key_Down, Shift);
    // From before b to the same column one line down, the line break included.
    QCOMPARE(Copied(*editor), QStringLiteral("bcd\ne"));
    // A plain caret move ends the selection again.
    QTest::keyClick(editor.get(), Qt::Key_Right);
    QCOMPARE(editor->SelStart(), editor->SelEnd());
}

void SynEditKeysTest::bookmarks()
{
    auto editor = ShownEditor({"one", "two", "three"});
    editor->SetSelStart(7); // "tw|o"
    QTest::keyClick(editor.get(), Qt::Key_3, Shift | Ctrl);
    // BookmarkLine() counts lines from 0, unlike CaretY(), and gives -1 for a bookmark that is not
    // set.
    QCOMPARE(editor->BookmarkLine(3), 1);
    // It moves with its line.
    editor->SetSelStart(1);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QCOMPARE(editor->BookmarkLine(3), 2);
    QTest::keyClick(editor.get(), Qt::Key_3, Ctrl);
    QCOMPARE(QPoint(editor->CaretX(), editor->CaretY()), QPoint(3, 3));
    // A bookmark not set goes nowhere.
    QTest::keyClick(editor.get(), Qt::Key_7, Ctrl);
    QCOMPARE(editor->CaretY(), 3);
    // Set again on its own line it goes away; elsewhere it moves there.
    QTest::keyClick(editor.get(), Qt::Key_3, Shift | Ctrl);
    QCOMPARE(editor->BookmarkLine(3), -1);
    QTest::keyClick(editor.get(), Qt::Key_0, Shift | Ctrl);
    editor->SetSelStart(1);
    QTest::keyClick(editor.get(), Qt::Key_0, Shift | Ctrl);
    QCOMPARE(editor->BookmarkLine(0), 0);
}

void SynEditKeysTest::markAllOccurrences()
{
    auto editor = ShownEditor({"foo bar foo", "food foo_x foo"});
    // Collects the start of each marked run, counted from 1: a position counts when it carries the
    // indicator and the one before it does not. Two marks that touched would show up as one.
    const auto marked = [&] {
        QList<int> positions;
        for (int p = 0; p < int(editor->TextLength()); ++p)
            if (editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, TSynEdit::MarkAllIndicator, p)
                && (p == 0
                    || !editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, TSynEdit::MarkAllIndicator,
                                              p - 1)))
                positions << p + 1;
        return positions;
    };
    editor->SetSelStart(2);
    QTest::keyClick(editor.get(), Qt::Key_M, Alt);
    QCOMPARE(editor->MarkedWord(), QByteArray("foo"));
    QCOMPARE(marked(), (QList<int>{1, 9, 24}));
    // Occurrences typed later are marked too.
    QTest::keyClick(editor.get(), Qt::Key_End, Ctrl);
    QTest::keyClicks(editor.get(), " foo");
    // The old text ends at 26, so the typed blank is 27 and the new word starts at 28.
    QCOMPARE(marked(), (QList<int>{1, 9, 24, 28}));
    // With marks already shown, the same key takes them away.
    QTest::keyClick(editor.get(), Qt::Key_M, Alt);
    QCOMPARE(marked(), QList<int>{});
}

void SynEditKeysTest::markAllLeavesOtherSearchesAlone()
{
    // A search through the editor's target, set up while every "foo" is marked,
    // finds after a scroll what it would have found before: any case, inside words.
    using B = QsciScintillaBase;
    // Each line is 7 characters plus a line break, so line n, counted from 0, starts at n * 8. The
    // replaced line has the same length and leaves the others in place.
    QList<QByteArray> lines(200, "foo bar");
    lines[150] = "xFoobar";
    auto editor = ShownEditor(lines);
    editor->SetSelStart(1);
    QTest::keyClick(editor.get(), Qt::Key_M, Alt);
    QCOMPARE(editor->MarkedWord(), QByteArray("foo"));
    // Scintilla keeps a single set of search flags and a single target per editor. Marking that
    // runs on a scroll must leave both as it found them. Flags of 0 mean any case and parts of
    // words.
    editor->SendScintilla(B::SCI_SETSEARCHFLAGS, 0);
    editor->SendScintilla(B::SCI_SETTARGETRANGE, 8, editor->SendScintilla(B::SCI_GETLENGTH));
    editor->verticalScrollBar()->setValue(140);
    // The scroll bar counts from 0 and TopLine() from 1.
    QCOMPARE(editor->TopLine(), 141);
    QCOMPARE(editor->SendScintilla(B::SCI_GETSEARCHFLAGS), 0L);
    QCOMPARE(editor->SendScintilla(B::SCI_GETTARGETSTART), 8L);
    QCOMPARE(editor->SendScintilla(B::SCI_SEARCHINTARGET, uintptr_t(4), "foob"), 150L * 8 + 1);
}

void SynEditKeysTest::bracketHighlight_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QPoint>("highlighted"); // bracket, match; (0, 0) for none
    // Text: "f(a[1]) x" with ( at 2, [ at 4, ] at 6, ) at 7.
    QTest::newRow("right of the caret") << int(eoBracketHighlight) << int(sbhsRightOfCursor) << 2 << QPoint(2, 7);
    QTest::newRow("right side ignores the left") << int(eoBracketHighlight) << int(sbhsRightOfCursor) << 8
                                                 << QPoint(0, 0);
    QTest::newRow("left of the caret") << int(eoBracketHighlight) << int(sbhsLeftOfCursor) << 8 << QPoint(7, 2);
    QTest::newRow("left side ignores the right") << int(eoBracketHighlight) << int(sbhsLeftOfCursor) << 2
                                                 << QPoint(0, 0);
    // Caret 7 is between ] at 6 and ) at 7. The right one wins, so the pair is 7 and 2, not 6 and
    // 4.
    QTest::newRow("both: right first") << int(eoBracketHighlight) << int(sbhsBoth) << 7 << QPoint(7, 2);
    // Caret 5 has the digit on its right, so the [ at 4 on its left is used.
    QTest::newRow("both: else left") << int(eoBracketHighlight) << int(sbhsBoth) << 5 << QPoint(4, 6);
    QTest::newRow("no bracket") << int(eoBracketHighlight) << int(sbhsBoth) << 9 << QPoint(0, 0);
    QTest::newRow("option off") << 0 << int(sbhsBoth) << 2 << QPoint(0, 0);
}

void SynEditKeysTest::bracketHighlight()
{
    QFETCH(int, options);
    QFETCH(int, side);
    QFETCH(int, caret);
    QFETCH(QPoint, highlighted);
    auto editor = ShownEditor({"f(a[1]) x", "(unmatched"});
    // The column holds plain ints, so both the option set and the side are converted back here.
    editor->SetOptions(TSynEditorOptions::fromInt(options));
    editor->SetBracketHighlightStyle(TSynBracketHighlightStyle(side));
    editor->SetSelStart(caret);
    const auto [bracket, match] = editor->HighlightedBrackets();
    QCOMPARE(QPoint(bracket, match), highlighted);
    // A bracket without a match shows nothing.
    editor->SetSelStart(11);
    QCOMPARE(editor->HighlightedBrackets(), (std::pair{0, 0}));
}

// Qt offers a key to the focused widget as a ShortcutOverride event before it looks for shortcuts.
// Ctrl+N is bound in the editor and must split the line without triggering the action, while the
// unbound Ctrl+S must still reach the window's Save.
void SynEditKeysTest::editorKeysWinOverMenuShortcuts()
{
    EditorWindow window;
    QAction newFile("New", &window.window);
    newFile.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction save("Save", &window.window);
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    window.window.addAction(&newFile);
    window.window.addAction(&save);
    QSignalSpy newSpy(&newFile, &QAction::triggered);
    QSignalSpy saveSpy(&save, &QAction::triggered);
    TSynEdit *editor = window.editor;
    editor->AddLine("ab");
    editor->SetSelStart(2);

    QTest::keyClick(editor, Qt::Key_N, Ctrl);
    QCOMPARE(editor->Text(), QByteArray("a\nb\n"));
    QCOMPARE(newSpy.count(), 0);
    QTest::keyClick(editor, Qt::Key_S, Ctrl);
    QCOMPARE(saveSpy.count(), 1);
}

void SynEditKeysTest::tabMovesFocusWhenNotWanted()
{
    EditorWindow window;
    TSynEdit *editor = window.editor;
    editor->AddLine("a");

    editor->SetWantTabs(false);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(editor->Text(), QByteArray("a\n"));
    QCOMPARE(QApplication::focusWidget(), window.next);

    editor->SetWantTabs(true);
    // The first Tab moved the focus to the next widget, so it has to come back before the second
    // try.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor);
    // What Tab inserts depends on the options, so the test asks just for a change.
    QVERIFY(editor->Text() != QByteArray("a\n"));
}

void SynEditKeysTest::optionsChangeTyping_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<EditorAction>("action");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QPoint>("caret");

    const auto row = [](const char *name, TSynEditorOptions options, QByteArray text, EditorAction action,
                        QByteArray result, QPoint caret) {
        QTest::newRow(name) << int(options) << text << action << result << caret;
    };
    // Enter at the end of the first line, used by the rows on indentation and trailing blanks.
    const EditorAction endEnter = Steps({Key(Qt::Key_End), Key(Qt::Key_Return)});
    row("Enter without auto indent", {}, "    ab", endEnter, "    ab\n\n", {1, 2});
    row("Enter with auto indent", eoAutoIndent | eoTabsToSpaces, "    ab", endEnter, "    ab\n    \n", {5, 2});
    row("trailing blanks stay", {}, "ab  ", endEnter, "ab  \n\n", {1, 2});
    row("trailing blanks trimmed", eoTrimTrailingSpaces, "ab  ", endEnter, "ab\n\n", {1, 2});
    row("indentation alone is trimmed", eoAutoIndent | eoTabsToSpaces | eoTrimTrailingSpaces, "  ab",
        Steps({endEnter, Key(Qt::Key_Return)}), "  ab\n\n  \n", {3, 3});
    // CaretX() counts screen columns: one tab character takes the caret from column 3 to column 9.
    row("Tab types a tab character", {}, "ab", Steps({Key(Qt::Key_End), Key(Qt::Key_Tab)}), "ab\t\n", {9, 1});
    row("Tab types blanks to the tab stop", eoTabsToSpaces, "ab", Steps({Key(Qt::Key_End), Key(Qt::Key_Tab)}),
        "ab      \n", {9, 1});
    // The words above start at columns 1, 4, 6 and 10. The first Tab goes to 4 and the second to
    // 6, which leaves five blanks.
    row("smart Tab goes to the next word above", eoTabsToSpaces | eoSmartTabs, "if a and b\n\n",
        Steps({Key(Qt::Key_End, Ctrl), Key(Qt::Key_Tab), Key(Qt::Key_Tab)}), "if a and b\n     \n", {6, 2});
    // The caret is at column 10 and the line above ends after two characters, so there is no word
    // to aim for. The normal tab stop at 17 is used, seven blanks on.
    row("smart Tab past the line above", eoTabsToSpaces | eoSmartTabs, "ab\ncdefghijk",
        Steps({Key(Qt::Key_End, Ctrl), Key(Qt::Key_Tab)}), "ab\ncdefghijk       \n", {17, 2});
    row("Tab replaces the selection", {}, "abc", Steps({Select(1, 3), Key(Qt::Key_Tab)}), "\tc\n", {9, 1});
    row("caret stops at the line end", {}, "abcdef\nab", Steps({Key(Qt::Key_End), Key(Qt::Key_Down)}),
        "abcdef\nab\n", {3, 2});
    row("caret goes past the line end", eoScrollPastEol, "abcdef\nab", Steps({Key(Qt::Key_End), Key(Qt::Key_Down)}),
        "abcdef\nab\n", {7, 2});
    // The caret comes down at column 7 behind the two characters of "ab". The four blanks are
    // added when x is typed, not by the move, as the row above shows.
    row("typing past the line end fills with blanks", eoScrollPastEol, "abcdef\nab",
        Steps({Key(Qt::Key_End), Key(Qt::Key_Down), Keys("x")}), "abcdef\nab    x\n", {8, 2});
}

void SynEditKeysTest::optionsChangeTyping()
{
    QFETCH(int, options);
    QFETCH(QByteArray, text);
    QFETCH(EditorAction, action);
    QFETCH(QByteArray, result);
    QFETCH(QPoint, caret);
    auto editor = ShownEditor();
    editor->SetOptions(TSynEditorOptions::fromInt(options));
    editor->SetText(text);
    action(*editor);
    QCOMPARE(editor->Text(), result);
    QCOMPARE(QPoint(editor->CaretX(), editor->CaretY()), caret);
}

// The clicks all hit the same spot inside "two"; their number and Shift decide how much is
// selected, from nothing up to the lines before the next empty line.
void SynEditKeysTest::mouseClicks_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QByteArray>("selected");
    QTest::newRow("click places the caret") << 1 << 0 << QByteArray();
    QTest::newRow("shift-click extends the selection") << 1 << int(Shift) << QByteArray("and tw");
    QTest::newRow("double click selects the word") << 2 << 0 << QByteArray("two");
    QTest::newRow("triple click selects the line") << 3 << 0 << QByteArray("one and two\n");
    QTest::newRow("quadruple click selects the paragraph") << 4 << 0 << QByteArray("zero\none and two\n");
}

void SynEditKeysTest::mouseClicks()
{
    QFETCH(int, clicks);
    QFETCH(int, modifiers);
    QFETCH(QByteArray, selected);
    auto editor = ShownEditor({"zero", "one and two", "", "three"});
    editor->SetSelStart(10); // before "and"
    const long target = 15;  // within "two"
    // Asks Scintilla for the pixel of position 15, counted from 0, which is between w and o. The 3
    // pixels down bring the point from the line's top edge into the line.
    const QPoint at(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, target)),
                    int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, target)) + 3);
    // As the window system delivers quick clicks: every second press is a double click.
    static quint64 time = 1000000;
    // The clock is static and jumps ahead 10000 ms for each row, so the first press of a row does
    // not count as one more click of the row before. Within a row the events are 50 ms apart.
    time += 10000;
    for (int i = 0; i < clicks; ++i) {
        // The third click arrives as a plain press, so only time and place tell a triple click
        // from a single one.
        const auto type = i % 2 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
        QMouseEvent press(type, at, editor->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Mods::fromInt(modifiers));
        press.setTimestamp(time += 50);
        QApplication::sendEvent(editor->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, editor->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Mods::fromInt(modifiers));
        release.setTimestamp(time += 50);
        QApplication::sendEvent(editor->viewport(), &release);
    }
    const QByteArray text = editor->Text();
    // SelStart() counts from 1 and mid() from 0. For shift-click this is 10 to 16, the six
    // characters "and tw".
    QCOMPARE(text.mid(editor->SelStart() - 1, editor->SelEnd() - editor->SelStart()), selected);
    // An empty selection alone would also pass if the click did nothing, so the caret must have
    // moved from 10 to 16.
    if (clicks == 1 && !modifiers)
        QCOMPARE(editor->SelStart(), int(target) + 1);
}

QTEST_MAIN(SynEditKeysTest)
#include "tst_SynEditKeys.moc"
