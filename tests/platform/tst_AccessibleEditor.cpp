#include "EditorTesting.h"

#include <QAccessible>
#include <QRandomGenerator>

// What assistive tools read from an editor, in character offsets (UTF-16 code
// units), checked against the same text as a QString: also far down the text,
// where the offsets come from the cache of line blocks, and after edits above.
class AccessibleEditorTest : public QObject {
    Q_OBJECT

private slots:
    void readsTextAndLinesAfterEdits();
    void caretAndSelectionInOffsets();
};

namespace {

QAccessibleTextInterface &textOf(TSynEdit &editor)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&editor);
    if (!accessible || !accessible->textInterface())
        qFatal("the editor has no accessible text");
    return *accessible->textInterface();
}

// Lines with characters of one, two, three and four bytes (the last two code units).
QByteArray lineNumber(int n)
{
    return "line " + QByteArray::number(n) + (n % 3 == 0 ? " caf\xc3\xa9 \xe2\x82\xac" : "")
           + (n % 7 == 0 ? " \xf0\x9d\x84\x9e" : "");
}

// The expected line at an offset, with its line end.
QString lineAt(const QString &text, int offset, int *start)
{
    *start = int(text.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1);
    const qsizetype end = text.indexOf(QLatin1Char('\n'), offset);
    return text.mid(*start, end < 0 ? -1 : end + 1 - *start);
}

} // namespace

void AccessibleEditorTest::readsTextAndLinesAfterEdits()
{
    auto editor = ShownEditor();
    QList<QByteArray> lines;
    for (int n = 0; n < 1200; ++n)
        lines.append(lineNumber(n));
    editor->AddLines(lines);
    QAccessibleTextInterface &text = textOf(*editor);
    QRandomGenerator random(5);
    for (int round = 0; round < 12; ++round) {
        // The document's text as a QString is the model; the editor adds no line end.
        QString expected = QString::fromUtf8(editor->Text());
        expected.chop(1);
        QCOMPARE(text.characterCount(), int(expected.size()));
        for (int probe = 0; probe < 20; ++probe) {
            const int offset = random.bounded(int(expected.size()));
            if (expected[offset].isLowSurrogate())
                continue;
            int start = -1;
            int end = -1;
            int expectedStart = 0;
            const QString line = text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(line, lineAt(expected, offset, &expectedStart));
            QCOMPARE(start, expectedStart);
            QCOMPARE(end, start + int(line.size()));
            QCOMPARE(text.text(start, end), line);
        }
        // An edit in an early block: what lies after it moves.
        editor->SetSelStart(int(editor->Text().indexOf("line " + QByteArray::number(random.bounded(600)))) + 1);
        QApplication::clipboard()->setText(random.bounded(2) ? QStringLiteral("\u00e9\u20ac\n\U0001D11E") : QStringLiteral("x"));
        editor->PasteFromClipboard();
        if (round % 4 == 3)
            editor->Undo();
    }
}

void AccessibleEditorTest::caretAndSelectionInOffsets()
{
    auto editor = ShownEditor({"caf\xc3\xa9", "\xf0\x9d\x84\x9e x"});
    QAccessibleTextInterface &text = textOf(*editor);
    // Byte position 12 (1-based) is the "x": after "café\n" (5 characters) and
    // the two code units of the clef and a blank.
    editor->SetSelStart(12);
    QCOMPARE(text.cursorPosition(), 8);
    QCOMPARE(text.selectionCount(), 0);

    editor->SetSelStart(4);
    editor->SetSelEnd(12);
    int start = -1;
    int end = -1;
    text.selection(0, &start, &end);
    QCOMPARE(text.selectionCount(), 1);
    QCOMPARE(start, 3);
    QCOMPARE(end, 8);
    QCOMPARE(text.text(start, end), QStringLiteral("\u00e9\n\U0001D11E "));

    text.setSelection(0, 5, 7);
    QCOMPARE(editor->SelStart(), 7);
    QCOMPARE(editor->SelEnd(), 11);
    text.setCursorPosition(1);
    QCOMPARE(editor->SelStart(), 2);
    QCOMPARE(text.selectionCount(), 0);
}

QTEST_MAIN(AccessibleEditorTest)
#include "tst_AccessibleEditor.moc"
