/*
 * Random edits drive an incremental scanner, and its result is compared with a full scan by
 * ScanCode. One test edits a byte array and reports spans itself. Another goes through an editor
 * widget, whose change signal runs a CodeAnalyser that fills two list widgets. A third feeds in a
 * span that cannot match. The generators have fixed seeds, so a failing step comes back on the
 * next run.
 */
#include "CodeAnalyser.h"
#include "IncrementalCodeScan.h"
#include "ListEntries.h"
#include "TSynEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QRandomGenerator>
#include <QtTest>

// After every edit the incremental result must equal a full scan of the text,
// and the reported list changes must turn the previous lists into the new ones.
class IncrementalCodeScanTest : public QObject {
    Q_OBJECT

private slots:
    void randomEditsGiveTheFullScan_data();
    void randomEditsGiveTheFullScan();
    void wrongSpanRescansEverything();
    void editorEditsGiveTheFullScan();
};

namespace {

// Pieces that make keywords, names, colons and quotes meet in every way.
const QList<QByteArray> Pieces{"def ", "class ", "f(a, b)", ":", "'", "\"", "\"\"\"", "\n", " ", "x", "de", "f ",
                               "cla", "ss ", "# it's\n", "\xc3\xa9", "\xff"};

// Pieces are drawn with repetition, and a count of 0 gives an empty text. The lone \xff piece
// makes some texts invalid UTF-8.
QByteArray randomPieces(QRandomGenerator &random, int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += Pieces[random.bounded(int(Pieces.size()))];
    return text;
}

// Removal comes first, so the row still counts in the old list. With row 1, removed 1 and inserted
// {x, y}, [a, b, c] becomes [a, c] and then [a, x, y, c].
void apply(QList<QByteArray> &list, const IncrementalCodeScan::ListChange &change)
{
    list.remove(change.row, change.removed);
    for (qsizetype i = 0; i < change.inserted.size(); ++i)
        list.insert(change.row + i, change.inserted[i]);
}

} // namespace

void IncrementalCodeScanTest::randomEditsGiveTheFullScan_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("length");
    // Short texts meet every boundary; long ones cross the checkpoints.
    for (int seed = 1; seed <= 6; ++seed)
        QTest::addRow("short, seed %d", seed) << seed << 40;
    QTest::addRow("long") << 7 << 20000;
}

void IncrementalCodeScanTest::randomEditsGiveTheFullScan()
{
    QFETCH(int, seed);
    QFETCH(int, length);
    QRandomGenerator random(seed);
    QByteArray text = randomPieces(random, length);
    IncrementalCodeScan scan;
    // Built from the reported changes alone and never reset, so one wrong change shows up in the
    // comparison of that step.
    CodeScan shown;
    for (int step = 0; step < 3000; ++step) {
        const qsizetype from = random.bounded(int(text.size() + 1));
        // The upper bound is exclusive, hence the + 1. With 10 bytes and from = 7, min(3, 8) + 1 =
        // 4 allows removing 0 to 3 bytes.
        const qsizetype removed = random.bounded(int(std::min<qsizetype>(text.size() - from, 8) + 1));
        const QByteArray inserted = random.bounded(4) == 0 ? QByteArray() : randomPieces(random, random.bounded(1, 4));
        ChangedSpan changed;
        // Takes the size before the edit, so it has to run ahead of replace().
        changed.Note(from, removed, text.size());
        text.replace(from, removed, inserted);
        const ScanVariant variant = random.bounded(10) == 0 ? ScanVariant::Load : ScanVariant::Edit;

        // Nothing was scanned before step 0, so its span would refer to a text the scanner never
        // saw; a default span is passed instead.
        const IncrementalCodeScan::Change change = scan.Update(text, step == 0 ? ChangedSpan() : changed, variant);
        apply(shown.modules, change.modules);
        apply(shown.classes, change.classes);
        const CodeScan full = ScanCode(text, variant);
        if (scan.Result() != full || shown != full)
            QFAIL(qPrintable(QStringLiteral("step %1 differs, text:\n%2").arg(step).arg(QString::fromLatin1(text))));
    }
}

void IncrementalCodeScanTest::wrongSpanRescansEverything()
{
    IncrementalCodeScan scan;
    scan.Update("def f():\n", {}, ScanVariant::Edit);
    // A span that does not fit the previous text cannot be trusted.
    ChangedSpan impossible;
    // 5 + 20 = 25 exceeds both the 9 bytes of the previous text and the 18 of the new one.
    impossible.head = 5;
    impossible.tail = 20;
    scan.Update("class C:\ndef g():\n", impossible, ScanVariant::Edit);
    QCOMPARE(scan.Result(), ScanCode("class C:\ndef g():\n", ScanVariant::Edit));
}

// Through the editor's own change reports: typing, deleting, pasting lines,
// undo and redo, and direct replacements of the whole text between edits.
void IncrementalCodeScanTest::editorEditsGiveTheFullScan()
{
    TSynEdit editor;
    QListWidget modules;
    QListWidget classes;
    CodeAnalyser analyser(editor, modules, classes);
    QObject::connect(&editor, &TSynEdit::OnChange, &editor, [&] { analyser.Run(ScanVariant::Edit); });
    QRandomGenerator random(11);
    editor.SetText(randomPieces(random, 300));
    for (int step = 0; step < 1500; ++step) {
        const int length = int(editor.TextLength());
        // Values 3 to 5 reach the default branch, so about half of the steps type or paste.
        switch (random.bounded(6)) {
        case 0: editor.Undo(); break;
        case 1: editor.Redo(); break;
        case 2:
            if (random.bounded(20) == 0)
                editor.SetText(randomPieces(random, 100)); // no change event: caught up at the next edit
            break;
        default: {
            // Positions count from 1, so the range 1 to length + 1 includes the place behind the
            // last byte.
            editor.SetSelStart(random.bounded(length + 1) + 1);
            editor.SetSelEnd(editor.SelStart() + random.bounded(4));
            const QByteArray typed = randomPieces(random, random.bounded(1, 3));
            const bool typable = std::all_of(typed.begin(), typed.end(), [](char c) { return c >= ' ' && c < 127; });
            // Line ends and bytes outside printable ASCII can only go through the clipboard;
            // typable text takes either way.
            if (!typable || random.bounded(2) == 0) {
                QApplication::clipboard()->setText(QString::fromUtf8(typed));
                editor.PasteFromClipboard();
            } else {
                QTest::keyClicks(&editor, QString::fromUtf8(typed));
            }
        }
        }
        // Runs even when no change signal came, as after SetText, so the lists are current before
        // they are compared.
        analyser.Run(ScanVariant::Edit);
        const CodeScan full = ScanCode(editor.Text(), ScanVariant::Edit);
        if (ShownEntries(modules) != full.modules || ShownEntries(classes) != full.classes)
            QFAIL(qPrintable(QStringLiteral("step %1 differs, text:\n%2").arg(step).arg(QString::fromUtf8(editor.Text()))));
    }
}

QTEST_MAIN(IncrementalCodeScanTest)
#include "tst_IncrementalCodeScan.moc"
