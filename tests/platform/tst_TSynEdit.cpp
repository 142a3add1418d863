/*
 * Works a real TSynEdit with key events, direct calls and the clipboard, and checks its text,
 * caret, selection, signals, undo steps and gutter. Two kinds of change are kept apart throughout:
 * steps a user takes send OnChange and set the modified mark, while direct calls such as SetText
 * and AddLine do neither. Table rows carry functions: "before" brings a fresh editor into a state,
 * then the spy is attached and "action" is the one operation measured. Selection positions count
 * bytes of Text() from 1, with each line end as one byte, whereas line indexes count from 0 and
 * CaretX counts displayed columns.
 */
#include "EditorTesting.h"

#include "Exception.h"
#include "FileAccess.h"
#include "TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTemporaryDir>

// Each test or row makes its own editor, so only the folder and the system clipboard carry over
// from one to the next.
class TSynEditTest : public QObject {
    Q_OBJECT

private slots:
    void noLinesDiffersFromOneEmptyLine();
    void setTextSplitsAtLineEnds_data();
    void setTextSplitsAtLineEnds();
    void lineOutOfRangeFails();
    void fileRoundTripKeepsBytes_data();
    void fileRoundTripKeepsBytes();
    void crLfChoiceFollowsLastLoad();
    void failedLoadLeavesEditorUntouched();
    void failedSaveKeepsOldFile();
    void selectionPositions_data();
    void selectionPositions();
    void caretColumnIsDisplayedColumn();
    void changeEventPerStep_data();
    void changeEventPerStep();
    void outsideEditReportedBeforeNextInput_data();
    void outsideEditReportedBeforeNextInput();
    void directOperationsKeepTheMark();
    void oneUndoStepTextSetKeepsTheHistory();
    void statusChangeOncePerOperation_data();
    void statusChangeOncePerOperation();
    void groupedUndoRevertsTypingAtOnce();
    void clipboardCommands();
    void persistentBlockStaysWhenCaretMoves();
    void gutterNumbers_data();
    void gutterNumbers();
    void gutterNumbersOnlyForLinesOnScreen();
    void changeMarksFollowEditsAndSaves();
    void changeMarksLandOnEditedLines_data();
    void changeMarksLandOnEditedLines();
    void rightClickOpensPopupMenu();

private:
    // Lives as long as the test object, so files of earlier rows are still there and get
    // overwritten under the same name.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

void TSynEditTest::noLinesDiffersFromOneEmptyLine()
{
    TSynEdit editor;
    // No lines and one empty line are different states. Every line brings its own line end into
    // Text(), so the first gives 0 bytes and the second gives 1.
    QCOMPARE(editor.LineCount(), 0);
    QCOMPARE(editor.Text(), QByteArray());
    QCOMPARE(editor.TextLength(), 0);

    editor.AddLine("");
    QCOMPARE(editor.LineCount(), 1);
    QCOMPARE(editor.Text(), QByteArray("\n"));
    QCOMPARE(editor.TextLength(), 1);

    // The empty line already there counts as a line, so "b" goes below it and does not fill it.
    editor.AddLine("b");
    QCOMPARE(editor.Lines(), (QList<QByteArray>{"", "b"}));

    editor.ClearLines();
    QCOMPARE(editor.LineCount(), 0);
    QCOMPARE(editor.Text(), QByteArray());

    editor.AddLines({"", "c", ""});
    QCOMPARE(editor.Lines(), (QList<QByteArray>{"", "c", ""}));
    // An empty list adds nothing, not even an empty line.
    editor.AddLines({});
    QCOMPARE(editor.LineCount(), 3);
    editor.ClearLines();

    // Typing into an editor without lines gives it one.
    editor.show();
    QTest::keyClicks(&editor, "x");
    QCOMPARE(editor.Lines(), QList<QByteArray>{"x"});
}

void TSynEditTest::setTextSplitsAtLineEnds_data()
{
    // The rows wrap their text in QByteArray because Qt Test stores a bare literal as QString,
    // which would not fit this column.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("empty: no lines") << QByteArray() << QList<QByteArray>{};
    QTest::newRow("a line end alone: one empty line") << QByteArray("\n") << QList<QByteArray>{""};
    QTest::newRow("final line end adds no line") << QByteArray("a\nb\n") << QList<QByteArray>{"a", "b"};
    QTest::newRow("no final line end") << QByteArray("a\nb") << QList<QByteArray>{"a", "b"};
    // CR LF is one line end and a lone CR is another. Counting CR and LF apart would give five
    // lines here instead of three.
    QTest::newRow("CR LF and CR") << QByteArray("a\r\nb\rc\r\n") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("empty last line kept") << QByteArray("a\n\n") << QList<QByteArray>{"a", ""};
    QTest::newRow("NUL and invalid UTF-8")
        << Bytes("x\0y\n\xff\xc3(\n") << QList<QByteArray>{Bytes("x\0y"), "\xff\xc3("};
}

void TSynEditTest::setTextSplitsAtLineEnds()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<QByteArray>, lines);
    TSynEdit editor;
    // A line that is already there shows that SetText replaces the text and does not append to it.
    editor.AddLine("old");
    editor.SetText(text);
    QCOMPARE(editor.Lines(), lines);
    QCOMPARE(editor.LineCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(editor.Line(i), lines[i]);
    // Text() need not equal the input: line ends come back as LF and the last line gets one too.
    // From "a\nb", three bytes, it returns "a\nb\n", four bytes.
    QCOMPARE(editor.Text(), JoinLines(lines));
    QCOMPARE(editor.TextLength(), JoinLines(lines).size());
}

void TSynEditTest::lineOutOfRangeFails()
{
    TSynEdit editor;
    editor.AddLine("a");
    // Indexes run from 0 to LineCount() - 1, so with one line both neighbours of 0 must throw.
    QVERIFY_THROWS_EXCEPTION(Exception, editor.Line(1));
    QVERIFY_THROWS_EXCEPTION(Exception, editor.Line(-1));
}

void TSynEditTest::fileRoundTripKeepsBytes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("saved");
    // The bytes break UTF-8 in several ways: values that never occur in it, a lead byte without
    // its follower and an encoded surrogate. A detour through QString would replace them and so
    // change the file.
    const QByteArray invalid = Bytes("caf\xc3\xa9 \xff\xfe \xc3( \xed\xa0\x80\n");
    QTest::newRow("invalid UTF-8") << invalid << 1 << invalid;
    const QByteArray nul = Bytes("a\0b\n\0\n");
    QTest::newRow("NUL bytes") << nul << 2 << nul;
    QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r\n") << 2 << QByteArray("a\r\nb\r\n");
    // A single CR LF in the file decides for all of it. Every line is saved with CR LF, also the
    // last one, which had no line end at all.
    QTest::newRow("mixed ends become CR LF") << QByteArray("a\r\nb\nc\rd") << 4 << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    // A lone CR separates lines on loading but does not choose CR LF for saving.
    QTest::newRow("lone CR becomes LF") << QByteArray("a\rb") << 2 << QByteArray("a\nb\n");
    QTest::newRow("empty file") << QByteArray() << 0 << QByteArray();
    // 3 << 20 is 3145728 bytes in one line. The invalid byte at its end shows that the far end of
    // the line survives as well.
    const QByteArray huge = QByteArray(3 << 20, 'x') + "\xff\n";
    QTest::newRow("a line of several megabytes") << huge << 1 << huge;
}

void TSynEditTest::fileRoundTripKeepsBytes()
{
    QFETCH(QByteArray, content);
    QFETCH(int, lines);
    QFETCH(QByteArray, saved);
    WriteBytes(path("in.txt"), content);
    auto editor = ShownEditor();
    editor->LoadFromFile(path("in.txt"));
    QApplication::processEvents(); // paints it
    QCOMPARE(editor->LineCount(), lines);
    // Saved under a second name, so the input file cannot pass for the result.
    editor->SaveToFile(path("out.txt"));
    QCOMPARE(ReadBytes(path("out.txt")), saved);
}

void TSynEditTest::crLfChoiceFollowsLastLoad()
{
    WriteBytes(path("crlf.txt"), "a\r\nb\n");
    WriteBytes(path("lf.txt"), "c\n");
    TSynEdit editor;
    editor.LoadFromFile(path("crlf.txt"));
    // The choice was made by loading and outlives a full replacement of the text, even though this
    // text and the added line contain no CR.
    editor.SetText("x\ny");
    editor.AddLine("z");
    editor.SaveToFile(path("out.txt"));
    QCOMPARE(ReadBytes(path("out.txt")), QByteArray("x\r\ny\r\nz\r\n"));

    // Loading a file without CR LF sets the choice back, so it does not stick to the editor for
    // good.
    editor.LoadFromFile(path("lf.txt"));
    editor.SaveToFile(path("out.txt"));
    QCOMPARE(ReadBytes(path("out.txt")), QByteArray("c\n"));
}

void TSynEditTest::failedLoadLeavesEditorUntouched()
{
    TSynEdit editor;
    editor.AddLine("kept");
    // Text and mark both differ from those of a new editor, so a load that clears first and fails
    // afterwards would be noticed.
    editor.SetModified(true);
    QSignalSpy changes(&editor, &TSynEdit::OnChange);
    const QString missing = path("missing.txt");
    try {
        editor.LoadFromFile(missing);
        // Without this a load that throws nothing would pass unnoticed.
        QFAIL("loading a missing file succeeded");
    } catch (const Exception &error) {
        QCOMPARE(error.Message(), QStringLiteral("Unable to open file \"%1\"").arg(missing));
    }
    QCOMPARE(editor.Lines(), QList<QByteArray>{"kept"});
    QVERIFY(editor.Modified());
    QCOMPARE(changes.count(), 0);
}

void TSynEditTest::failedSaveKeepsOldFile()
{
    const QString folder = path("locked");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/module.py";
    WriteBytes(file, "old\n");
    // The folder can still be entered and the file itself stays writable, but no entry in the
    // folder can be added or replaced. That the save must fail here means it does not simply write
    // over the old file, which is why a failure leaves the old content whole.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    TSynEdit editor;
    editor.AddLine("new");
    {
        // Root passes over folder permissions, so the save could succeed without this guard.
        PermissionsEnforced enforced;
        QVERIFY_THROWS_EXCEPTION(Exception, editor.SaveToFile(file));
    }
    // Given back at once, since the temporary folder could not be emptied otherwise.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(ReadBytes(file), QByteArray("old\n"));
}

void TSynEditTest::selectionPositions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selEnd");
    QTest::addColumn<QByteArray>("selected");
    QTest::addColumn<QPoint>("caret"); // CaretX, CaretY: setting the end leaves it at the start
    // In "abc\ndef" b is byte 2 and the line end is byte 4, so 2 to 4 covers "bc": the end
    // position is not part of the selection.
    QTest::newRow("within a line") << QByteArray("abc\ndef") << 2 << 4 << 2 << 4 << QByteArray("bc") << QPoint(2, 1);
    QTest::newRow("across a line end") << QByteArray("abc\ndef") << 3 << 6 << 3 << 6 << QByteArray("c\nd")
                                       << QPoint(3, 1);
    QTest::newRow("end not included, start only") << QByteArray("abc") << 2 << 2 << 2 << 2 << QByteArray()
                                                  << QPoint(2, 1);
    QTest::newRow("below 1 counts as 1") << QByteArray("abc") << 0 << 3 << 1 << 3 << QByteArray("ab") << QPoint(1, 1);
    QTest::newRow("negative start") << QByteArray("abc") << -5 << 2 << 1 << 2 << QByteArray("a") << QPoint(1, 1);
    // Text() is "abc\nd\n", where d is byte 5 and the final line end byte 6. An end of 99 is cut
    // to 6, before that line end, so just "d" is selected.
    QTest::newRow("end past the text") << QByteArray("abc\nd") << 5 << 99 << 5 << 6 << QByteArray("d")
                                       << QPoint(1, 2);
    QTest::newRow("start on the final line end") << QByteArray("abc") << 4 << 4 << 4 << 4 << QByteArray()
                                                 << QPoint(4, 1);
    // é is two bytes: the second names the same character.
    QTest::newRow("multi-byte character") << QByteArray("x\xc3\xa9y") << 2 << 4 << 2 << 4 << QByteArray("\xc3\xa9")
                                          << QPoint(2, 1);
    // x is byte 1, é bytes 2 and 3, y byte 4. Position 3 falls inside é and moves back to 2, so 2
    // to 5 takes three bytes, é and y.
    QTest::newRow("inside a multi-byte character") << QByteArray("x\xc3\xa9y") << 3 << 5 << 2 << 5
                                                   << QByteArray("\xc3\xa9y") << QPoint(2, 1);
}

void TSynEditTest::selectionPositions()
{
    QFETCH(QByteArray, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, selStart);
    QFETCH(int, selEnd);
    QFETCH(QByteArray, selected);
    QFETCH(QPoint, caret);
    TSynEdit editor;
    editor.SetText(text);
    editor.SetSelStart(start);
    // Set after the start, because the expected caret is the one SetSelStart placed and this call
    // must not move it.
    editor.SetSelEnd(end);
    QCOMPARE(editor.SelStart(), selStart);
    QCOMPARE(editor.SelEnd(), selEnd);
    // mid counts from 0, so the start loses one: positions 2 and 4 give mid(1, 2).
    QCOMPARE(editor.Text().mid(selStart - 1, selEnd - selStart), selected);
    QCOMPARE(QPoint(editor.CaretX(), editor.CaretY()), caret);
}

void TSynEditTest::caretColumnIsDisplayedColumn()
{
    TSynEdit editor;
    editor.SetText("\tx\n\xc3\xa9z");
    editor.SetSelStart(2); // after the tab
    // The tab fills columns 1 to 8, so position 2 is shown at column 9.
    QCOMPARE(editor.CaretX(), 9);
    editor.SetSelStart(6); // after é, two bytes one column
    QCOMPARE(editor.CaretY(), 2);
    QCOMPARE(editor.CaretX(), 2);
}

// One user step must give exactly one signal, however many single edits it takes inside. Steps
// that change nothing and direct calls give none.
void TSynEditTest::changeEventPerStep_data()
{
    QTest::addColumn<EditorAction>("before");
    QTest::addColumn<EditorAction>("action");
    QTest::addColumn<int>("changes");
    QTest::addColumn<QByteArray>("text");

    // The typed parameters turn each lambda into an EditorAction. Streamed straight into a row, a
    // lambda would keep a type of its own that does not match the column.
    const auto row = [](const char *name, EditorAction before, EditorAction action, int changes, QByteArray text) {
        QTest::newRow(name) << before << action << changes << text;
    };
    const auto copyBc = [](TSynEdit &) { QApplication::clipboard()->setText("XY"); };
    row("typing a character", Caret(2), Keys("x"), 1, "axbc\ndef\n");
    // Replacing removes "ab" and then inserts "x", two edits that must still arrive as one change.
    row("typing over a selection is one step", Select(1, 3), Keys("x"), 1, "xc\ndef\n");
    row("backspace", Caret(3), Key(Qt::Key_Backspace), 1, "ac\ndef\n");
    row("line break", Caret(2), Key(Qt::Key_Return), 1, "a\nbc\ndef\n");
    row("cut a selection", Select(1, 3), [](TSynEdit &e) { e.CutToClipboard(); }, 1, "c\ndef\n");
    row("cut without selection", Caret(2), [](TSynEdit &e) { e.CutToClipboard(); }, 0, "abc\ndef\n");
    row("paste", Steps({Caret(2), copyBc}), [](TSynEdit &e) { e.PasteFromClipboard(); }, 1, "aXYbc\ndef\n");
    row("paste over a selection", Steps({Select(1, 3), copyBc}), [](TSynEdit &e) { e.PasteFromClipboard(); }, 1,
        "XYc\ndef\n");
    // The selection runs from a to just behind d, and both lines it touches move by two blanks as
    // a whole.
    row("block indent", Select(1, 6), Key(Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier), 1,
        "  abc\n  def\n");
    // The typed blanks give the first line something to lose. Only the caret's line moves, and the
    // second one has no indent anyway.
    row("block unindent", Steps({Keys("  "), Caret(1)}), Key(Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier), 1,
        "abc\ndef\n");
    row("clear-all with text", Nothing, [](TSynEdit &e) { e.ClearAll(); }, 1, "\n");
    // With no lines there is nothing to clear: no signal comes and no empty line appears, unlike
    // the row above, which leaves one.
    row("clear-all without text", [](TSynEdit &e) { e.ClearLines(); }, [](TSynEdit &e) { e.ClearAll(); }, 0, "");
    row("undo", Keys("xy"), [](TSynEdit &e) { e.Undo(); }, 1, "abc\ndef\n");
    row("undo with nothing to undo", Nothing, [](TSynEdit &e) { e.Undo(); }, 0, "abc\ndef\n");
    row("redo", Steps({Keys("x"), [](TSynEdit &e) { e.Undo(); }}), [](TSynEdit &e) { e.Redo(); }, 1,
        "xabc\ndef\n");
    row("undo key", Keys("x"), Key(Qt::Key_Z, Qt::ControlModifier), 1, "abc\ndef\n");
    row("copy", Select(1, 3), [](TSynEdit &e) { e.CopyToClipboard(); }, 0, "abc\ndef\n");
    row("caret and selection moves", Nothing,
        Steps({Key(Qt::Key_Down), Key(Qt::Key_Right, Qt::ShiftModifier), Select(1, 4)}), 0, "abc\ndef\n");
    row("add line", Nothing, [](TSynEdit &e) { e.AddLine("g"); }, 0, "abc\ndef\ng\n");
    // An item may hold line ends itself: "h\r\ni" becomes two lines, so two items add three.
    row("add lines", Nothing, [](TSynEdit &e) { e.AddLines({"g", "h\r\ni"}); }, 0, "abc\ndef\ng\nh\ni\n");
    row("clear lines", Nothing, [](TSynEdit &e) { e.ClearLines(); }, 0, "");
    row("set text", Nothing, [](TSynEdit &e) { e.SetText("z"); }, 0, "z\n");
    row("set text as one undo step", Nothing, [](TSynEdit &e) { e.SetTextAsOneUndoStep("z"); }, 0, "z\n");
    row("typing in a read-only editor", [](TSynEdit &e) { e.SetReadOnly(true); }, Keys("x"), 0, "abc\ndef\n");
}

void TSynEditTest::changeEventPerStep()
{
    QFETCH(EditorAction, before);
    QFETCH(EditorAction, action);
    QFETCH(int, changes);
    QFETCH(QByteArray, text);
    auto editor = ShownEditor({"abc", "def"});
    before(*editor);
    // The preparation may have typed something and set the mark, so it is cleared here and the spy
    // is attached only afterwards.
    editor->SetModified(false);
    QSignalSpy spy(editor.get(), &TSynEdit::OnChange);
    action(*editor);
    QCOMPARE(editor->Text(), text);
    QCOMPARE(spy.count(), changes);
    // The same steps set the mark, and only they do.
    QCOMPARE(editor->Modified(), changes > 0);
}

void TSynEditTest::outsideEditReportedBeforeNextInput_data()
{
    QTest::addColumn<bool>("inEditor");
    QTest::newRow("a keystroke in the editor") << true;
    QTest::newRow("a keystroke elsewhere") << false;
}

void TSynEditTest::outsideEditReportedBeforeNextInput()
{
    // An edit made by a QsciScintilla call of its own is reported once, before
    // the next input is handled, even when the event loop has not run between.
    QFETCH(bool, inEditor);
    // The window holds the editor and a second input field, next, so the key can go to a widget
    // that knows nothing of the edit.
    EditorWindow window;
    TSynEdit &editor = *window.editor;
    editor.AddLine("abc");
    QList<QByteArray> seen;
    // Both receivers write into one list, so it shows their order and also the text at the moment
    // of each signal.
    connect(&editor, &TSynEdit::OnChange, &editor, [&] { seen << editor.Line(0); });
    connect(window.next, &QLineEdit::textEdited, &editor, [&] { seen << "next edited"; });
    // This call does not go through TSynEdit's own operations, so the report is still due when the
    // next input comes.
    editor.insertAt("x", 0, 0);
    QCOMPARE(seen, QList<QByteArray>());
    if (inEditor) {
        // End changes no text itself, yet it must bring out the overdue report of "x". The "y"
        // then gives a second report of its own.
        QTest::keyClick(&editor, Qt::Key_End);
        QTest::keyClicks(&editor, "y");
        QCOMPARE(seen, (QList<QByteArray>{"xabc", "xabcy"}));
    } else {
        QTest::keyClicks(window.next, "n");
        // The change comes before the field handles its key, so a listener there already finds the
        // editor's state up to date.
        QCOMPARE(seen, (QList<QByteArray>{"xabc", "next edited"}));
    }
    // Lets the event loop run, so that a late second report of the same edit would still be
    // counted.
    QTest::qWait(20);
    QCOMPARE(seen.size(), 2);
}

void TSynEditTest::directOperationsKeepTheMark()
{
    WriteBytes(path("load.txt"), "loaded\n");
    const QList<EditorAction> directs = {
        [](TSynEdit &e) { e.AddLine("x"); },
        [](TSynEdit &e) { e.ClearLines(); },
        [](TSynEdit &e) { e.SetText("a\nb"); },
        [this](TSynEdit &e) { e.LoadFromFile(path("load.txt")); },
    };
    // Both values are tried, because an operation that always set the mark, or always cleared it,
    // would pass with one of them.
    for (const bool mark : {true, false}) {
        for (const EditorAction &direct : directs) {
            TSynEdit editor;
            editor.AddLine("start");
            // Set after the first line is in, directly before the operation under test.
            editor.SetModified(mark);
            QSignalSpy spy(&editor, &TSynEdit::OnChange);
            direct(editor);
            QCOMPARE(editor.Modified(), mark);
            QCOMPARE(spy.count(), 0);
        }
    }
    // Nor can their result be undone.
    TSynEdit editor;
    editor.AddLine("a");
    editor.SetText("b");
    // Undo finds no step to take back, neither the replaced text nor the added line, so "b" stays.
    editor.Undo();
    QCOMPARE(editor.Text(), QByteArray("b\n"));
}

void TSynEditTest::oneUndoStepTextSetKeepsTheHistory()
{
    auto editor = ShownEditor({"abc"});
    QTest::keyClicks(editor.get(), "x");
    // Clears the mark that typing has set, so that a mark set by the next call would show.
    editor->SetModified(false);
    QSignalSpy spy(editor.get(), &TSynEdit::OnChange);
    // Unlike SetText, this call leaves the earlier undo steps in place and adds one of its own,
    // though it too sends no signal and sets no mark.
    editor->SetTextAsOneUndoStep("p\r\nq\n");
    QCOMPARE(editor->Lines(), (QList<QByteArray>{"p", "q"}));
    QCOMPARE(spy.count(), 0);
    QVERIFY(!editor->Modified());

    // Typing after it is a step of its own; undo takes each back in turn.
    QTest::keyClicks(editor.get(), "y");
    // Three undos walk back through "y", then the replaced text, then the typed "x".
    editor->Undo();
    QCOMPARE(editor->Text(), QByteArray("p\nq\n"));
    editor->Undo();
    QCOMPARE(editor->Text(), QByteArray("xabc\n"));
    editor->Undo();
    QCOMPARE(editor->Text(), QByteArray("abc\n"));
    // Two redos bring back "x" and then the replaced text. The "y" stays undone.
    editor->Redo();
    editor->Redo();
    QCOMPARE(editor->Text(), QByteArray("p\nq\n"));
    // Undo and redo count as user steps, so they set the mark that the call itself left alone.
    QVERIFY(editor->Modified());
}

// Everything one operation changes must arrive in a single signal with all its flags together, and
// a flag appears only if that value really changed.
void TSynEditTest::statusChangeOncePerOperation_data()
{
    QTest::addColumn<EditorAction>("before");
    QTest::addColumn<EditorAction>("action");
    QTest::addColumn<int>("changes"); // TSynStatusChanges, 0 for no event

    const auto row = [](const char *name, EditorAction before, EditorAction action, TSynStatusChanges changes) {
        QTest::newRow(name) << before << action << int(changes);
    };
    // scModified appears only when the mark flips, so the first character has it and the next one
    // does not.
    row("first typed character", Nothing, Keys("x"), scCaretX | scModified);
    row("next typed character", Keys("x"), Keys("y"), scCaretX);
    row("caret down", Nothing, Key(Qt::Key_Down), scCaretY);
    // With no options set the caret cannot stay beyond a line's end: from column 4 of "abc" it
    // comes to column 2 behind "d", so both coordinates change.
    row("caret down to a shorter line", Steps({[](TSynEdit &e) { e.SetOptions({}); }, Caret(4)}), Key(Qt::Key_Down),
        scCaretX | scCaretY);
    row("extend the selection", Nothing, Key(Qt::Key_Right, Qt::ShiftModifier), scCaretX | scSelection);
    row("typing over a selection", Select(1, 3), Keys("x"), scCaretX | scModified | scSelection);
    row("line break", Caret(4), Key(Qt::Key_Return), scCaretX | scCaretY | scModified);
    row("insert key", Nothing, Key(Qt::Key_Insert), scInsertMode);
    row("read-only", Nothing, [](TSynEdit &e) { e.SetReadOnly(true); }, scReadOnly);
    row("set the mark", Nothing, [](TSynEdit &e) { e.SetModified(true); }, scModified);
    row("set the mark again", [](TSynEdit &e) { e.SetModified(true); }, [](TSynEdit &e) { e.SetModified(true); },
        {});
    row("selection start", Nothing, Caret(6), scCaretX | scCaretY);
    row("selection end", Nothing, [](TSynEdit &e) { e.SetSelEnd(3); }, scSelection);
    // The caret goes to the end of 202 lines, so the view has to scroll along.
    row("select all", Nothing, [](TSynEdit &e) { e.SelectAll(); }, scCaretX | scCaretY | scSelection | scTopLine);
    // Position 12 is the start of the fourth line. The view moves down by one line and the caret
    // is still in it, so only the top line changes.
    row("scroll by a line", Caret(12), Key(Qt::Key_Down, Qt::ControlModifier), scTopLine);
    // Here the caret is on the line that scrolls out, so it is taken along to the next one.
    row("scroll the caret off the top", Nothing, Key(Qt::Key_Down, Qt::ControlModifier), scTopLine | scCaretY);
    row("direct line change", Nothing, [](TSynEdit &e) { e.AddLine("x"); }, {});
    row("copy", Select(1, 3), [](TSynEdit &e) { e.CopyToClipboard(); }, {});
}

void TSynEditTest::statusChangeOncePerOperation()
{
    QFETCH(EditorAction, before);
    QFETCH(EditorAction, action);
    QFETCH(int, changes);
    QList<QByteArray> lines{"abc", "d"};
    // The many lines are more than the window shows, so the scrolling rows have room to scroll.
    for (int i = 0; i < 200; ++i)
        lines << "more";
    auto editor = ShownEditor(lines);
    before(*editor);
    QSignalSpy spy(editor.get(), &TSynEdit::OnStatusChange);
    action(*editor);
    QCOMPARE(spy.count(), changes ? 1 : 0);
    // When no signal is expected the spy's list is empty, and first() may not be called on it.
    if (changes)
        QCOMPARE(int(spy.first().first().value<TSynStatusChanges>()), changes);
}

void TSynEditTest::groupedUndoRevertsTypingAtOnce()
{
    auto editor = ShownEditor({"abc"});
    QTest::keyClicks(editor.get(), "xyz");
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QTest::keyClicks(editor.get(), "12");
    // Characters typed in a row form one undo step and the line break is another. The text is
    // "xyz\n12abc\n" here, and this takes back "12" as a whole.
    editor->Undo();
    QCOMPARE(editor->Text(), QByteArray("xyz\nabc\n"));
    // These two take back the line break and then "xyz".
    editor->Undo();
    editor->Undo();
    QCOMPARE(editor->Text(), QByteArray("abc\n"));
    editor->Redo();
    QCOMPARE(editor->Text(), QByteArray("xyzabc\n"));
}

void TSynEditTest::clipboardCommands()
{
    QClipboard *clipboard = QApplication::clipboard();
    auto editor = ShownEditor({"one two"});
    // With nothing selected, neither copy nor cut may touch what the clipboard already holds.
    clipboard->setText("unchanged");
    editor->CopyToClipboard();
    editor->CutToClipboard();
    QCOMPARE(clipboard->text(), QStringLiteral("unchanged"));

    // In "one two" the t is byte 5, and 8 is the position behind the last character.
    editor->SetSelStart(5);
    editor->SetSelEnd(8);
    QCOMPARE(Copied(*editor), QStringLiteral("two"));
    editor->SelectAll();
    editor->CutToClipboard();
    QCOMPARE(clipboard->text(), QStringLiteral("one two"));
    // Cutting all the text leaves one empty line, not an editor without lines.
    QCOMPARE(editor->Text(), QByteArray("\n"));
    editor->PasteFromClipboard();
    // The second paste lands behind the first, so the caret must have moved to the end of the
    // pasted text.
    editor->PasteFromClipboard();
    QCOMPARE(editor->Text(), QByteArray("one twoone two\n"));
}

void TSynEditTest::persistentBlockStaysWhenCaretMoves()
{
    auto editor = ShownEditor({"one two", "three"});
    editor->SetBlockOptions(eoPersistentBlock | eoOverwriteBlock);
    editor->SetSelStart(1);
    editor->SetSelEnd(4);
    QTest::keyClick(editor.get(), Qt::Key_Down);
    QCOMPARE(editor->CaretY(), 2);
    QCOMPARE(editor->SelStart(), 1);
    QCOMPARE(editor->SelEnd(), 4);
    // Typing goes to the caret; the block moves with the text and can be copied.
    QTest::keyClicks(editor.get(), "x");
    QCOMPARE(editor->Line(1), QByteArray("xthree"));
    QCOMPARE(Copied(*editor), QStringLiteral("one"));
    // A new selection replaces it.
    QTest::keyClick(editor.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(Copied(*editor), QStringLiteral("t"));

    // Without the option the selection ends when the caret moves.
    editor->SetBlockOptions(eoOverwriteBlock);
    editor->SetSelStart(1);
    editor->SetSelEnd(4);
    QTest::keyClick(editor.get(), Qt::Key_Down);
    // Equal positions mean an empty selection.
    QCOMPARE(editor->SelStart(), editor->SelEnd());
}

void TSynEditTest::gutterNumbers_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("leadingZeros");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<QList<QByteArray>>("numbers");
    // With leading zeros, digits is the width that numbers are filled up to: 0 becomes "000".
    QTest::newRow("three digits from 0") << 3 << true << 0 << QList<QByteArray>{"000", "001", "002"};
    // Without them digits adds nothing, so 1 stays "1" although digits is 2.
    QTest::newRow("plain from 1") << 2 << false << 1 << QList<QByteArray>{"1", "2", "3"};
}

void TSynEditTest::gutterNumbers()
{
    QFETCH(int, digits);
    QFETCH(bool, leadingZeros);
    QFETCH(int, firstNumber);
    QFETCH(QList<QByteArray>, numbers);
    auto editor = ShownEditor({"a"});
    TSynGutter gutter;
    gutter.width = 60;
    gutter.lineNumberWidth = 30;
    gutter.digits = digits;
    gutter.leadingZeros = leadingZeros;
    gutter.firstNumber = firstNumber;
    editor->SetGutter(gutter);
    QCOMPARE(editor->LineNumberText(0), numbers[0]);
    // Lines typed, then a line inserted above them: every line shows its own number.
    QTest::keyClick(editor.get(), Qt::Key_End);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QCOMPARE(editor->LineNumberText(1), numbers[1]);
    // The new line on top pushes the others down, so a text once given to a line is out of date:
    // the line at index 0 is now at index 1 and must show the next number.
    QTest::keyClick(editor.get(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    for (int line = 0; line < 3; ++line)
        QCOMPARE(editor->LineNumberText(line), numbers[line]);
}

void TSynEditTest::gutterNumbersOnlyForLinesOnScreen()
{
    auto editor = ShownEditor();
    TSynGutter gutter;
    gutter.lineNumberWidth = 40;
    gutter.digits = 5;
    editor->SetGutter(gutter);
    // Giving every line its number at once would be slow for a text this long, which is why lines
    // out of view go without.
    QList<QByteArray> lines(100000, "x = 1");
    editor->SetText(JoinLines(lines));
    QCOMPARE(editor->LineNumberText(0), QByteArray("1"));
    // The last line is far below the window and has no number text yet.
    QCOMPARE(editor->LineNumberText(99999), QByteArray());
    QTest::keyClick(editor.get(), Qt::Key_End, Qt::ControlModifier);
    // Moving to the end brings the line into view, and its number appears. It has six digits with
    // digits set to 5, so larger numbers are not cut.
    QCOMPARE(editor->LineNumberText(99999), QByteArray("100000"));
}

void TSynEditTest::changeMarksFollowEditsAndSaves()
{
    auto editor = ShownEditor({"a", "b", "c"});
    using State = ChangeMarks::State;
    QCOMPARE(editor->LineChangeState(1), State::Unchanged);
    // In "a\nb\nc" position 3 is in front of b, the line with index 1.
    editor->SetSelStart(3);
    QTest::keyClicks(editor.get(), "x");
    QCOMPARE(editor->LineChangeState(0), State::Unchanged);
    QCOMPARE(editor->LineChangeState(1), State::Modified);
    // Writing the file does not change the marks by itself. They turn to Saved only with the
    // MarkTextAsSaved call that follows.
    editor->SaveToFile(path("marks.txt"));
    QCOMPARE(editor->LineChangeState(1), State::Modified);
    editor->MarkTextAsSaved();
    QCOMPARE(editor->LineChangeState(1), State::Saved);
    // Editing a saved line makes it Modified again.
    QTest::keyClicks(editor.get(), "y");
    QCOMPARE(editor->LineChangeState(1), State::Modified);
    // A line added by a direct call is no user edit, so it gets no mark.
    editor->AddLine("d");
    QCOMPARE(editor->LineChangeState(3), State::Unchanged);
}

void TSynEditTest::changeMarksLandOnEditedLines_data()
{
    QTest::addColumn<EditorAction>("edit");
    QTest::addColumn<QList<int>>("marked");
    // On the lines "a", "bc", "d".
    QTest::newRow("typing at a line's end") << Steps({Caret(5), Keys("x")}) << QList<int>{1};
    // In "a\nbc\nd\n" the last line end is byte 7. Position 8 lies beyond it and counts as 7,
    // directly behind d.
    QTest::newRow("typing at the text's end") << Steps({Caret(8), Keys("x")}) << QList<int>{2};
    QTest::newRow("Return at a line's end") << Steps({Caret(5), Key(Qt::Key_Return)}) << QList<int>{1, 2};
    // Position 3 is in front of b. Return leaves an empty line at index 1 and moves "bc" to index
    // 2; both are marked, but the "a" above is not.
    QTest::newRow("Return at a line's start") << Steps({Caret(3), Key(Qt::Key_Return)}) << QList<int>{1, 2};
    QTest::newRow("Return inside a line") << Steps({Caret(4), Key(Qt::Key_Return)}) << QList<int>{1, 2};
    QTest::newRow("Return at the text's end") << Steps({Caret(8), Key(Qt::Key_Return)}) << QList<int>{2, 3};
}

void TSynEditTest::changeMarksLandOnEditedLines()
{
    QFETCH(EditorAction, edit);
    QFETCH(QList<int>, marked);
    auto editor = ShownEditor({"a", "bc", "d"});
    edit(*editor);
    QList<int> modified;
    // LineCount is read after the edit, so a line that Return has added is looked at too.
    for (int line = 0; line < editor->LineCount(); ++line)
        if (editor->LineChangeState(line) == ChangeMarks::State::Modified)
            modified << line;
    QCOMPARE(modified, marked);
}

void TSynEditTest::rightClickOpensPopupMenu()
{
    auto editor = ShownEditor({"a"});
    QContextMenuEvent noMenu(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
    // The editor is a scroll area, so mouse events reach it through its viewport. With no menu
    // set, nothing may open.
    QApplication::sendEvent(editor->viewport(), &noMenu);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    QMenu menu;
    menu.addAction("Cut");
    editor->SetPopupMenu(&menu);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), editor->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor->viewport(), &click);
    // The menu is open although sendEvent has already returned, so showing it must not block until
    // it is closed.
    QVERIFY(menu.isVisible());
    // An open popup would go on catching input, so it is closed before the menu and the editor go.
    menu.close();
}

// This main makes a QApplication, which widgets, clipboard and popup menus need.
QTEST_MAIN(TSynEditTest)
#include "tst_TSynEdit.moc"
