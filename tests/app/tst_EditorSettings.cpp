/*
 * Applies the settings of the main, the debug and the output editor to a TSynMemo and checks how
 * the three differ. Data rows carry a function pointer; configured makes a shown editor, applies
 * the function to it and hands it to the test. One test reads text, font, margins and scroll bars
 * right after that, another replays key steps and compares the resulting text and caret. The Tab
 * test uses a window with a second widget instead, because it asks where the focus goes.
 */
#include "../platform/EditorTesting.h"

#include "EditorSettings.h"
#include "TSynMemo.h"

class EditorSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initialState_data();
    void initialState();
    void editorsTypeDifferently_data();
    void editorsTypeDifferently();
    void onlyTheOutputEditorPassesTabOn();
};

using ApplySettings = void (*)(TSynMemo &);
// Lets the function pointer be stored in a data column and read back with QFETCH.
Q_DECLARE_METATYPE(ApplySettings)

namespace {

// These wrappers give the three settings functions one common signature, so that a single column
// type and one pointer comparison serve them all.
void mainEditor(TSynMemo &editor) { ApplyMainEditorSettings(editor); }
void debugEditor(TSynMemo &editor) { ApplyDebugEditorSettings(editor); }
void outputEditor(TSynMemo &editor) { ApplyOutputEditorSettings(editor); }

// The settings are applied to an editor that is already shown. The caller owns the result.
std::unique_ptr<TSynMemo> configured(ApplySettings apply)
{
    auto editor = ShownEditor<TSynMemo>();
    apply(*editor);
    return editor;
}

} // namespace

void EditorSettingsTest::initialState_data()
{
    QTest::addColumn<ApplySettings>("apply");
    QTest::addColumn<QList<QByteArray>>("lines");
    // Expected texts of the line number margin, first line first. The main editor counts from 0
    // with three digits, the others from 1 without padding.
    QTest::addColumn<QList<QByteArray>>("numbers");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<int>("gutterWidth");
    QTest::addColumn<int>("rightEdge"); // 0: none shown
    QTest::addColumn<bool>("scrollBarsAlways");
    QTest::newRow("main") << &mainEditor << QList<QByteArray>{"# -*- coding: utf8 -*-"} << QList<QByteArray>{"000"}
                          << false << true << 65 << 0 << false;
    QTest::newRow("debug") << &debugEditor << QList<QByteArray>{"import pdb", "pdb.set_trace()", ""}
                           << QList<QByteArray>{"1", "2", "3"} << false << true << 57 << 80 << true;
    QTest::newRow("output") << &outputEditor << QList<QByteArray>{"not yet supported .."} << QList<QByteArray>{"1"}
                            << true << false << 57 << 80 << true;
}

void EditorSettingsTest::initialState()
{
    QFETCH(ApplySettings, apply);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<QByteArray>, numbers);
    QFETCH(bool, readOnly);
    QFETCH(bool, antialiased);
    QFETCH(int, gutterWidth);
    QFETCH(int, rightEdge);
    QFETCH(bool, scrollBarsAlways);
    auto editor = configured(apply);
    QCOMPARE(editor->Lines(), lines);
    // Compares just the lines the row lists; LineNumberText takes an index from 0.
    for (int line = 0; line < numbers.size(); ++line)
        QCOMPARE(editor->LineNumberText(line), numbers[line]);
    QCOMPARE(editor->ReadOnly(), readOnly);
    // Filling in the initial text must not leave the modified mark set.
    QCOMPARE(editor->Modified(), false);
    QCOMPARE(editor->Font().family(), QStringLiteral("Courier New"));
    QCOMPARE(editor->Font().pixelSize(), 13);
    // The font carries a flag that turns smoothing off, so the test negates it to get
    // "antialiased".
    QCOMPARE(!(editor->Font().styleStrategy() & QFont::NoAntialias), antialiased);
    QCOMPARE(editor->Color(), QColor(Qt::white));
    QCOMPARE(editor->TabWidth(), 8);

    int width = 0;
    // The gutter is the sum of the margins 0 to 4, the five that Scintilla has by default. Widths
    // may move between margins as long as the total stays.
    for (int margin = 0; margin < 5; ++margin)
        width += int(editor->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, margin));
    QCOMPARE(width, gutterWidth);
    const bool edgeShown = editor->SendScintilla(QsciScintillaBase::SCI_GETEDGEMODE) != QsciScintillaBase::EDGE_NONE;
    // The column counts only while an edge is drawn; with the edge off the value becomes 0,
    // whatever column is stored.
    QCOMPARE(edgeShown ? int(editor->SendScintilla(QsciScintillaBase::SCI_GETEDGECOLUMN)) : 0, rightEdge);
    QCOMPARE(editor->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, scrollBarsAlways);
    QCOMPARE(editor->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, scrollBarsAlways);
}

void EditorSettingsTest::editorsTypeDifferently_data()
{
    QTest::addColumn<ApplySettings>("apply");
    QTest::addColumn<EditorAction>("action");
    QTest::addColumn<QByteArray>("result");
    // Column first, then line, both counted from 1.
    QTest::addColumn<QPoint>("caret");

    const auto row = [](const char *name, ApplySettings apply, EditorAction action, QByteArray result,
                        QPoint caret) { QTest::newRow(name) << apply << action << result << caret; };
    const EditorAction indentedLine = [](TSynEdit &e) { e.SetText("    x = 1"); };
    const EditorAction enterAtEnd = Steps({indentedLine, Key(Qt::Key_End), Key(Qt::Key_Return)});
    // From column 10 the next stop at width 8 is column 17. The main editor gets there with one
    // tab character, the debug editor with 7 blanks, so the caret is the same and only the text
    // differs.
    const EditorAction tabAtEnd = Steps({indentedLine, Key(Qt::Key_End), Key(Qt::Key_Tab)});
    // End stands in column 7 of "abcdef". Going down to "ab" stops at column 3 in the main editor
    // but stays at 7 in the debug editor, without adding blanks to the text.
    const EditorAction downToShortLine = Steps({[](TSynEdit &e) { e.SetText("abcdef\nab"); }, Key(Qt::Key_End),
                                                Key(Qt::Key_Down)});
    row("main: Enter starts at column 1", &mainEditor, enterAtEnd, "    x = 1\n\n", {1, 2});
    row("debug: Enter keeps the indentation", &debugEditor, enterAtEnd, "    x = 1\n    \n", {5, 2});
    row("main: Tab types a tab character", &mainEditor, tabAtEnd, "    x = 1\t\n", {17, 1});
    row("debug: Tab types blanks", &debugEditor, tabAtEnd, "    x = 1       \n", {17, 1});
    row("main: the caret stops at the line end", &mainEditor, downToShortLine, "abcdef\nab\n", {3, 2});
    row("debug: the caret goes past the line end", &debugEditor, downToShortLine, "abcdef\nab\n", {7, 2});
    // The number is checked inside the steps, since the columns of this table compare only text
    // and caret. Index 1 is the second line.
    row("main: a new line is numbered 001", &mainEditor,
        Steps({Key(Qt::Key_End), Key(Qt::Key_Return),
               [](TSynEdit &e) { QCOMPARE(e.LineNumberText(1), QByteArray("001")); }}),
        "# -*- coding: utf8 -*-\n\n", {1, 2});
    // Ctrl+Y is tried along with plain letters because it deletes a line, so a read-only editor
    // has to refuse editing commands as well as typed text.
    row("output: typing changes nothing", &outputEditor, Steps({Keys("abc"), Key(Qt::Key_Y, Qt::ControlModifier)}),
        "not yet supported ..\n", {1, 1});
    // The line has 20 characters, so End leads to column 21.
    row("output: the caret still moves", &outputEditor, Key(Qt::Key_End), "not yet supported ..\n", {21, 1});
}

void EditorSettingsTest::editorsTypeDifferently()
{
    QFETCH(ApplySettings, apply);
    QFETCH(EditorAction, action);
    QFETCH(QByteArray, result);
    QFETCH(QPoint, caret);
    auto editor = configured(apply);
    action(*editor);
    QCOMPARE(editor->Text(), result);
    QCOMPARE(QPoint(editor->CaretX(), editor->CaretY()), caret);
}

void EditorSettingsTest::onlyTheOutputEditorPassesTabOn()
{
    for (const ApplySettings apply : {&mainEditor, &debugEditor, &outputEditor}) {
        EditorWindow window;
        apply(*window.editor);
        QTest::keyClick(window.editor, Qt::Key_Tab);
        // Exact in both directions: the focus must reach the next widget for the output editor and
        // must stay for the two editors that type with Tab.
        QCOMPARE(QApplication::focusWidget() == window.next, apply == &outputEditor);
    }
}

QTEST_MAIN(EditorSettingsTest)
#include "tst_EditorSettings.moc"
