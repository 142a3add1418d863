// The editor on lines tens of kilobytes long: whatever the view does to show such
// a line, the text stays the same bytes and the line one line, for every way in
// (setting, loading, typing, keys, the clipboard, block commands, colouring).
#include "EditorTesting.h"

#include "FileAccess.h"
#include "LinePieces.h"
#include "SynHighlighterPython.h"
#include "TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using B = QsciScintillaBase;

// In UTF-8 a continuation byte has the form 10xxxxxx, so any other byte starts a character. The
// invalid byte 0xFF masks to 0xC0 and therefore counts as a character of its own, as does a line
// end.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// The 0-based start of the character holding text[offset].
qsizetype CharacterStartOf(const QByteArray &text, qsizetype offset)
{
    // Stepping back stops at offset 0 at the latest. In "x" followed by a three-byte character,
    // offset 3 goes back to 1, while offset 1 stays where it is.
    while (offset > 0 && !StartsCharacter(text[offset]))
        --offset;
    return offset;
}

// Characters of every width at every alignment, tabs, quotes, '#' and one
// invalid byte, starting without a blank. No line end.
QByteArray MixedLine(int bytes, quint32 seed)
{
    // The pieces are one to four bytes long, so a fixed byte offset such as 4096 can fall on any
    // byte of a character.
    static const QList<QByteArray> pieces{"a", "Z", "7", " ", "\t", "'", "\"", "#",
                                          "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80"};
    // A fixed seed gives the same line on every run, so a failing position can be found again.
    QRandomGenerator random(seed);
    // The leading "x" keeps blanks off the line's start. The auto-indent and unindent tests count
    // on that, as a leading blank would be copied or removed there.
    QByteArray line = "x";
    // The last piece may overshoot by up to three bytes and the invalid byte adds one more, so
    // 60000 asked for gives 60001 to 60004. Callers take the length from the result, not from the
    // argument.
    while (line.size() < bytes)
        line += pieces[random.bounded(int(pieces.size()))];
    // Inserting at a character's start keeps the 0xFF from splitting a valid character, which
    // would make more than one invalid byte. For 60000 bytes it lands at offset 30000 or just
    // before.
    return line.insert(CharacterStartOf(line, bytes / 2), '\xff');
}

QByteArray AsciiLine(int bytes)
{
    // The repeated piece has 27 bytes and is added whole, so 60000 asked for gives 2223 pieces, or
    // 60021 bytes. The line starts with a letter and ends with a blank.
    QByteArray line;
    while (line.size() < bytes)
        line += "value = compute(a, b) + 12 ";
    return line;
}

// The pure kinds of long line the tests use.
enum class Kind { Mixed, Ascii };

// The seed matters for the mixed kind alone. Two mixed lines in one text need different seeds, or
// one would start like the other and a mix-up could go unseen.
QByteArray LongLine(Kind kind, int bytes = 60000, quint32 seed = 7)
{
    return kind == Kind::Mixed ? MixedLine(bytes, seed) : AsciiLine(bytes);
}

qsizetype NextCharacter(const QByteArray &text, qsizetype offset)
{
    // At least one byte is passed before the test, so a call on a character's start moves on to
    // the next one. The end of the text also stops it, which makes text.size() the result for the
    // last character.
    do
        ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset]));
    return offset;
}

// 1-based positions in text of characters in the line that starts at 0-based
// lineStart and is `length` bytes long: around every 4096th byte of the line
// and some more at random, each the start of a character.
QList<int> SampledPositions(const QByteArray &text, qsizetype lineStart, qsizetype length, int count = 1000)
{
    // Offsets are collected relative to the line, without regard to characters. The block at 4096,
    // for example, gives 4094 to 4098.
    QList<qsizetype> offsets;
    for (qsizetype block = 4096; block < length; block += 4096)
        for (int delta = -2; delta <= 2; ++delta)
            offsets << block + delta;
    QRandomGenerator random(11);
    for (int i = 0; i < 8; ++i)
        offsets << random.bounded(int(length));
    // The second byte and the last one cover the line's two ends. Offset 0 is left out unless the
    // random numbers hit it, so Backspace at a sampled position normally stays inside the line.
    offsets << 1 << length - 1;
    QList<int> positions;
    // Moving back to a character's start can send several offsets to the same place: 4095 to 4097
    // may all lie in one four-byte character. That is where the duplicates removed below come
    // from.
    for (qsizetype offset : offsets)
        positions << int(CharacterStartOf(text, lineStart + offset) + 1);
    // std::unique drops equal neighbours only, so the list must be sorted first. The selection
    // test also relies on the ascending order when it takes a later entry as the selection's end.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    if (positions.size() > count) {
        // Evenly thinned, keeping the first and the last.
        QList<int> thinned;
        // With 80 positions and a count of 8 the indexes are i * 79 / 7, that is 0, 11, 22 and so
        // on to 79. The count must be at least 2, since count - 1 is the divisor.
        for (int i = 0; i < count; ++i)
            thinned << positions[i * (positions.size() - 1) / (count - 1)];
        positions = thinned;
    }
    return positions;
}

// The column the editor shows for a caret before text[offset]: characters
// counted from the line's start, tabs to the next stop.
int DisplayedColumn(const QByteArray &text, qsizetype offset, int tabWidth)
{
    // The search begins one byte before the offset, because a caret at a line's end stands before
    // that line's own '\n', which must not be taken for the start of the line.
    const qsizetype lineStart = text.lastIndexOf('\n', offset - 1) + 1;
    int column = 0;
    // With a tab width of 8, a tab at column 3 goes to 8 and one at column 8 goes to 16. A
    // character of several bytes adds one column, and so does the invalid byte.
    for (qsizetype at = lineStart; at < offset; at = NextCharacter(text, at))
        column = text[at] == '\t' ? (column / tabWidth + 1) * tabWidth : column + 1;
    return column + 1;
}

// The lines of a text of LF line ends.
QList<QByteArray> ExpectedLines(const QByteArray &text)
{
    // Splitting "a\nb\n" gives "a", "b" and an empty piece behind the last line end, which is no
    // line and is dropped. An empty text splits into one empty piece and so ends up with no lines.
    QList<QByteArray> lines = text.split('\n');
    if (text.endsWith('\n') || text.isEmpty())
        lines.removeLast();
    return lines;
}

// A short line, the long one, a short line: the long line in the middle of the text.
struct Surrounded {
    QByteArray text;
    // A 0-based byte offset, whereas the editor's positions are 1-based.
    qsizetype lineStart;
    // In bytes, without the line end, so lineStart + length is the offset of the '\n' behind the
    // long line.
    qsizetype length;
};

Surrounded SurroundedLine(Kind kind)
{
    const QByteArray line = LongLine(kind);
    // The 10 is the length of "first = 1\n" and has to change with that text.
    return {"first = 1\n" + line + "\nlast = 2\n", 10, line.size()};
}

// What one edit at a 1-based position does to the text.
enum class Edit { Type, Backspace, Delete, Return };

// The model for Apply: it works out on plain bytes what the same edit must do in the editor. The
// two switches have to stay in step, down to the "ab" that is typed.
QByteArray Edited(const QByteArray &text, int position, Edit edit)
{
    const qsizetype at = position - 1;
    switch (edit) {
    case Edit::Type: return QByteArray(text).insert(at, "ab");
    case Edit::Return: return QByteArray(text).insert(at, '\n');
    case Edit::Backspace: {
        // Starting from at - 1 finds the whole character before the caret, so a four-byte
        // character goes as one. There must be a byte before the position.
        const qsizetype from = CharacterStartOf(text, at - 1);
        return QByteArray(text).remove(from, at - from);
    }
    case Edit::Delete: return QByteArray(text).remove(at, NextCharacter(text, at) - at);
    }
    // Reached only by a value that is none of the enumerators.
    return text;
}

// Sends real key events, so the edit takes the same way through the widget as a user's. It acts at
// the caret, which the caller has to place first.
void Apply(TSynEdit &editor, Edit edit)
{
    switch (edit) {
    case Edit::Type: QTest::keyClicks(&editor, "ab"); break;
    case Edit::Backspace: QTest::keyClick(&editor, Qt::Key_Backspace); break;
    case Edit::Delete: QTest::keyClick(&editor, Qt::Key_Delete); break;
    case Edit::Return: QTest::keyClick(&editor, Qt::Key_Return); break;
    }
}

void AddKindColumn()
{
    QTest::addColumn<Kind>("kind");
}

void AddKindRows()
{
    QTest::newRow("mixed") << Kind::Mixed;
    QTest::newRow("ASCII") << Kind::Ascii;
}

// The longest line the editor shows, in bytes.
long LongestShownLine(const TSynEdit &editor)
{
    // This counts the lines Scintilla holds, not the lines of LineCount(): a long line shown in
    // pieces is several of them. The end position lies before the line end characters, so these
    // are not measured.
    long longest = 0;
    for (int line = 0; line < editor.SendScintilla(B::SCI_GETLINECOUNT); ++line)
        longest = std::max(longest, editor.SendScintilla(B::SCI_GETLINEENDPOSITION, line)
                                        - editor.SendScintilla(B::SCI_POSITIONFROMLINE, line));
    return longest;
}

// The ways a text comes into the editor.
enum class WayIn { SetText, AddLines, Load, OneUndoStep, Paste };

// What a key pressed beside a break between two pieces does, in the text.
enum class Effect { DeletesBefore, DeletesAfter, MovesRight, MovesLeft, DeletesLine, DeletesToLineEnd };

} // namespace

// These let the enums be column types for addColumn and QFETCH. They stand outside the anonymous
// namespace because the macro specialises a Qt template and must be used at global scope.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(WayIn)
Q_DECLARE_METATYPE(Effect)

class LongLinesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls the slot of the same name with _data
    // first, to fill the table of rows. A test then runs once for each row.
    void textRoundTrip_data();
    void textRoundTrip();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void selectionAndCaretAtSampledPositions_data();
    void selectionAndCaretAtSampledPositions();
    void editsAtSampledPositions_data();
    void editsAtSampledPositions();
    void pasteIntoLongLineIsOneUndoStep();
    void selectAllDeleteAndCutPaste();
    void caretKeysMoveByCharactersAndLogicalLines_data();
    void caretKeysMoveByCharactersAndLogicalLines();
    void gutterNumbersAfterLongLine();
    void blockIndentTouchesOnlyLineStarts_data();
    void blockIndentTouchesOnlyLineStarts();
    void stringAcrossLongLineKeepsItsStyle();
    void shownInBoundedPieces_data();
    void shownInBoundedPieces();
    void keysBesideABreak_data();
    void keysBesideABreak();
    void editInALaterPieceMarksTheLine();
    void randomKeysKeepTheText();

private:
    // One directory serves the whole test object and is removed with it. The rows of fileRoundTrip
    // write the same two names in it again.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

void LongLinesTest::textRoundTrip_data()
{
    QTest::addColumn<QByteArray>("text");
    const QByteArray mixed = LongLine(Kind::Mixed);
    // Another length and seed than the first long line, so that two adjacent long lines that were
    // swapped or joined wrongly cannot pass for right.
    const QByteArray other = LongLine(Kind::Mixed, 45000, 3);
    const QByteArray ascii = LongLine(Kind::Ascii);
    QTest::newRow("long line alone") << mixed + "\n";
    QTest::newRow("long line alone, no final line end") << mixed;
    QTest::newRow("first") << mixed + "\nb = 2\nc = 3\n";
    QTest::newRow("middle") << "a = 1\n" + mixed + "\nc = 3\n";
    QTest::newRow("last, no final line end") << "a = 1\nb = 2\n" + mixed;
    QTest::newRow("two adjacent") << "a = 1\n" + mixed + "\n" + other + "\nd = 4\n";
    QTest::newRow("two adjacent, no final line end") << "a = 1\n" + other + "\n" + mixed;
    QTest::newRow("empty lines around") << "\n" + mixed + "\n\n";
    QTest::newRow("ASCII in the middle") << "a = 1\n" + ascii + "\nc = 3\n";
}

void LongLinesTest::textRoundTrip()
{
    QFETCH(QByteArray, text);
    // A text with and one without a final line end give the same list here, so the editor must
    // answer both in the same way.
    const QList<QByteArray> lines = ExpectedLines(text);
    const QByteArray expected = JoinLines(lines);
    auto set = ShownEditor();
    set->SetText(text);
    // The first line is there from the start and the others are appended, so the long line also
    // arrives by AddLines in an editor that already has text. In the row with empty lines around,
    // that first line is empty.
    auto added = ShownEditor({lines.first()});
    added->AddLines(lines.mid(1));
    QApplication::processEvents(); // paints them
    for (TSynEdit *editor : {set.get(), added.get()}) {
        QCOMPARE(editor->Text(), expected);
        // TextLength() counts the final line end, while the text in place below lacks it, hence
        // the chopped(1).
        QCOMPARE(editor->TextLength(), expected.size());
        QCOMPARE(editor->TextInPlace(), QByteArrayView(expected).chopped(1));
        QCOMPARE(editor->LineCount(), lines.size());
        QCOMPARE(editor->Lines(), lines);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(editor->Line(i), lines[i]);
    }
}

void LongLinesTest::fileRoundTrip_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("lines");
    const QByteArray mixed = LongLine(Kind::Mixed);
    const QByteArray ascii = LongLine(Kind::Ascii);
    QTest::newRow("LF") << "a = 1\n" + mixed + "\n" + ascii + "\nz = 0\n" << 4;
    QTest::newRow("CR LF") << "a = 1\r\n" + mixed + "\r\n" + ascii + "\r\n" << 3;
    QTest::newRow("long last line, no final line end") << "a = 1\n" + mixed << 2;
}

void LongLinesTest::fileRoundTrip()
{
    QFETCH(QByteArray, content);
    QFETCH(int, lines);
    WriteBytes(path("in.py"), content);
    auto editor = ShownEditor();
    editor->LoadFromFile(path("in.py"));
    QApplication::processEvents();
    QCOMPARE(editor->LineCount(), lines);
    // The lines are compared without regard to the file's line ends, so CR LF is reduced to LF
    // before the split.
    QByteArray lf = content;
    lf.replace("\r\n", "\n");
    QCOMPARE(editor->Lines(), ExpectedLines(lf));
    editor->SaveToFile(path("out.py"));
    // Saving must keep the line ends the file was loaded with. The expectation is joined from the
    // lines and not taken from the content, so the row without a final line end is saved with one.
    const QByteArray lineEnd = content.contains("\r\n") ? "\r\n" : "\n";
    QCOMPARE(ReadBytes(path("out.py")), JoinLines(ExpectedLines(lf), lineEnd));
}

void LongLinesTest::selectionAndCaretAtSampledPositions_data()
{
    AddKindColumn();
    AddKindRows();
}

void LongLinesTest::selectionAndCaretAtSampledPositions()
{
    QFETCH(Kind, kind);
    const Surrounded surrounded = SurroundedLine(kind);
    const QByteArray &text = surrounded.text;
    auto editor = ShownEditor();
    editor->SetText(text);
    const QList<int> positions = SampledPositions(text, surrounded.lineStart, surrounded.length);
    for (int i = 0; i < positions.size(); ++i) {
        const int position = positions[i];
        // Setting the start alone must leave an empty selection, so start and end are both checked
        // against the same position.
        editor->SetSelStart(position);
        QCOMPARE(editor->SelStart(), position);
        QCOMPARE(editor->SelEnd(), position);
        // CaretY() counts lines of the text from 1. The long line is the second, however many
        // pieces of it lie above the caret.
        QCOMPARE(editor->CaretY(), 2);
        QCOMPARE(editor->CaretX(), DisplayedColumn(text, position - 1, editor->TabWidth()));
        // A position inside a character names the character.
        if (!StartsCharacter(text[position]))
            editor->SetSelStart(position + 1);
        // For a character of several bytes the caret was just set on its second byte: one at
        // position 4096 was asked for as 4097 and must still be reported as 4096. For a single
        // byte this checks the first call again.
        QCOMPARE(editor->SelStart(), position);

        // A selection across the sampled positions ahead, and what it copies.
        const int end = positions[std::min<qsizetype>(i + 3, positions.size() - 1)];
        // The index is held at the last entry, so in the final round the end equals the start and
        // the copied text must be empty. Decoding the expected bytes turns the invalid one into
        // U+FFFD, as in the clipboard.
        editor->SetSelEnd(end);
        QCOMPARE(editor->SelStart(), position);
        QCOMPARE(editor->SelEnd(), end);
        QCOMPARE(editor->CaretY(), 2);
        QCOMPARE(Copied(*editor), QString::fromUtf8(text.mid(position - 1, end - position)));
    }
    // A selection from the line before the long one to the line after it.
    editor->SetSelStart(5);
    // Start 5 is offset 4 and the end is offset size - 3, so size - 7 bytes are selected. The
    // selection takes in the whole long line with both its line ends.
    editor->SetSelEnd(int(text.size()) - 2);
    QCOMPARE(Copied(*editor), QString::fromUtf8(text.mid(4, text.size() - 7)));
}

void LongLinesTest::editsAtSampledPositions_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Edit>("edit");
    const std::pair<const char *, Edit> edits[] = {
        {"typing", Edit::Type}, {"Backspace", Edit::Backspace}, {"Delete", Edit::Delete}, {"Return", Edit::Return}};
    for (const auto &[name, edit] : edits) {
        QTest::addRow("mixed, %s", name) << Kind::Mixed << edit;
        QTest::addRow("ASCII, %s", name) << Kind::Ascii << edit;
    }
}

// Each edit changes the text exactly there, is one step for OnChange, and undo
// and redo give the text before and after it exactly.
void LongLinesTest::editsAtSampledPositions()
{
    QFETCH(Kind, kind);
    QFETCH(Edit, edit);
    const Surrounded surrounded = SurroundedLine(kind);
    const QByteArray &text = surrounded.text;
    auto editor = ShownEditor();
    // A line starting without blanks gives the new line none.
    editor->SetOptions(eoAutoIndent);
    editor->SetText(text);
    // The spy sees the signals of one edit at a time, as it is cleared after the caret is placed
    // and before the key is pressed.
    QSignalSpy changes(editor.get(), &TSynEdit::OnChange);
    for (int position : SampledPositions(text, surrounded.lineStart, surrounded.length, 8)) {
        const QByteArray after = Edited(text, position, edit);
        editor->SetSelStart(position);
        changes.clear();
        Apply(*editor, edit);
        QCOMPARE(editor->Text(), after);
        // Each typed character is a step of its own.
        const int steps = edit == Edit::Type ? 2 : 1;
        QCOMPARE(changes.size(), steps);
        // Only Return changes the number of lines. Backspace and Delete at the sampled positions
        // take a character of the long line and not one of its line ends.
        QCOMPARE(editor->LineCount(), edit == Edit::Return ? 4 : 3);
        const auto repeat = [steps](auto &&command) {
            for (int step = 0; step < steps; ++step)
                command();
        };
        // Undo, redo and undo again: the last one brings back the original text, on which the next
        // position's expectation is built.
        repeat([&] { editor->Undo(); });
        QCOMPARE(editor->Text(), text);
        QCOMPARE(editor->LineCount(), 3);
        repeat([&] { editor->Redo(); });
        QCOMPARE(editor->Text(), after);
        repeat([&] { editor->Undo(); });
        QCOMPARE(editor->Text(), text);
    }
}

void LongLinesTest::pasteIntoLongLineIsOneUndoStep()
{
    const Surrounded surrounded = SurroundedLine(Kind::Mixed);
    const QByteArray &text = surrounded.text;
    // The clipboard holds text, so no invalid byte.
    const QByteArray pasted = LongLine(Kind::Mixed, 100000, 5).replace('\xff', 'y');
    auto editor = ShownEditor();
    editor->SetText(text);
    // Of three thinned positions the one at index 1 lies near the middle of the line.
    const int position = SampledPositions(text, surrounded.lineStart, surrounded.length, 3)[1];
    QApplication::clipboard()->setText(QString::fromUtf8(pasted));
    editor->SetSelStart(position);
    editor->PasteFromClipboard();
    const QByteArray after = QByteArray(text).insert(position - 1, pasted);
    QCOMPARE(editor->Text(), after);
    // The caret ends behind the pasted bytes, which hold no line end, so there are still three
    // lines.
    QCOMPARE(editor->SelStart(), position + int(pasted.size()));
    QCOMPARE(editor->LineCount(), 3);
    editor->Undo();
    QCOMPARE(editor->Text(), text);
    editor->Redo();
    QCOMPARE(editor->Text(), after);
}

void LongLinesTest::selectAllDeleteAndCutPaste()
{
    const QByteArray text = "a = 1\n" + LongLine(Kind::Mixed) + "\nz = 0\n";
    auto editor = ShownEditor();
    editor->SetText(text);
    editor->SelectAll();
    QTest::keyClick(editor.get(), Qt::Key_Delete);
    // The final line end is no part of the document, so Text() adds it even when everything has
    // been deleted.
    QCOMPARE(editor->Text(), QByteArray("\n"));
    editor->Undo();
    QCOMPARE(editor->Text(), text);

    // A range inside the long line, cut and pasted back where it was.
    const int start = int(CharacterStartOf(text, 6 + 4093)) + 1;
    // This is offset 24577 in the long line at most, well before its middle, where the invalid
    // byte lies.
    const int end = int(CharacterStartOf(text, 6 + 3 * 8192 + 1)) + 1;
    const QByteArray range = text.mid(start - 1, end - start);
    QVERIFY(!range.contains('\xff')); // the clipboard holds text
    editor->SetSelStart(start);
    editor->SetSelEnd(end);
    editor->CutToClipboard();
    QCOMPARE(editor->Text(), QByteArray(text).remove(start - 1, end - start));
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8(range));
    // The caret must stay where the range began, or the paste that follows would put it back in
    // the wrong place.
    QCOMPARE(editor->SelStart(), start);
    editor->PasteFromClipboard();
    QCOMPARE(editor->Text(), text);
}

void LongLinesTest::caretKeysMoveByCharactersAndLogicalLines_data()
{
    AddKindColumn();
    AddKindRows();
}

void LongLinesTest::caretKeysMoveByCharactersAndLogicalLines()
{
    QFETCH(Kind, kind);
    const Surrounded surrounded = SurroundedLine(kind);
    const QByteArray &text = surrounded.text;
    const int lineStart = int(surrounded.lineStart) + 1;
    // The position behind the line's last character, where End has to go. Both values are 1-based,
    // so the line starts at 11.
    const int lineEnd = lineStart + int(surrounded.length);
    auto editor = ShownEditor();
    editor->SetText(text);
    for (int position : SampledPositions(text, surrounded.lineStart, surrounded.length, 12)) {
        editor->SetSelStart(position);
        QList<int> passed{position};
        // The walk stops at the line's end, since one more step would leave the long line. A
        // position near the end therefore takes fewer than five steps.
        for (int step = 0; step < 5 && passed.last() < lineEnd; ++step) {
            QTest::keyClick(editor.get(), Qt::Key_Right);
            // NextCharacter works on 0-based offsets, hence the - 1 going in and the + 1 coming
            // out.
            passed << int(NextCharacter(text, passed.last() - 1)) + 1;
            QCOMPARE(editor->SelStart(), passed.last());
        }
        // The positions passed on the way right are taken off again from the back, so Left has to
        // stop at exactly the same places.
        while (passed.size() > 1) {
            QTest::keyClick(editor.get(), Qt::Key_Left);
            passed.removeLast();
            QCOMPARE(editor->SelStart(), passed.last());
        }
        // Home and End go to the ends of the whole line, up and down to the lines around it.
        QTest::keyClick(editor.get(), Qt::Key_End);
        QCOMPARE(editor->SelStart(), lineEnd);
        QCOMPARE(editor->CaretY(), 2);
        QTest::keyClick(editor.get(), Qt::Key_Home);
        QCOMPARE(editor->SelStart(), lineStart);
        // Home has moved the caret, so it is put back before Down, and again before Up. From the
        // middle of the line both must skip its other pieces.
        editor->SetSelStart(position);
        QTest::keyClick(editor.get(), Qt::Key_Down);
        QCOMPARE(editor->CaretY(), 3);
        editor->SetSelStart(position);
        QTest::keyClick(editor.get(), Qt::Key_Up);
        QCOMPARE(editor->CaretY(), 1);
    }
    // Ctrl+End goes behind the last character, before the final line end.
    QTest::keyClick(editor.get(), Qt::Key_End, Qt::ControlModifier);
    // TextLength() includes the final line end, so the document has one byte less. The 1-based
    // position behind its last byte is then TextLength() itself.
    QCOMPARE(editor->SelStart(), int(editor->TextLength()));
    QCOMPARE(editor->CaretY(), 3);
    QTest::keyClick(editor.get(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(editor->SelStart(), 1);

    // With the long line last, Ctrl+End goes to its end.
    editor->SetText(text.left(lineEnd - 1));
    QTest::keyClick(editor.get(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(editor->SelStart(), lineEnd);
    QCOMPARE(editor->CaretY(), 2);
    QCOMPARE(editor->CaretX(), DisplayedColumn(text, lineEnd - 1, editor->TabWidth()));
}

void LongLinesTest::gutterNumbersAfterLongLine()
{
    auto editor = ShownEditor();
    TSynGutter gutter;
    gutter.width = 60;
    gutter.lineNumberWidth = 30;
    editor->SetGutter(gutter);
    const QByteArray line = LongLine(Kind::Mixed);
    editor->SetText(line + "\nb = 2\nc = 3\n");
    QApplication::processEvents();
    const QList<QByteArray> numbers{"1", "2", "3"};
    // LineNumberText() takes a 0-based line of the text, so index 1 is the line after the long
    // one, whatever number of pieces is shown before it.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(editor->LineNumberText(i), numbers[i]);
    // Behind the last line there is no number.
    QCOMPARE(editor->LineNumberText(3), QByteArray());

    // Typing in the long line and breaking it keep every line's own number.
    editor->SetSelStart(20000);
    QTest::keyClicks(editor.get(), "ab");
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(editor->LineNumberText(i), numbers[i]);
    // Return splits the long line in two, so the lines after it move down by one and a fourth
    // number appears.
    QTest::keyClick(editor.get(), Qt::Key_Return);
    QApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(editor->LineNumberText(i), QByteArray::number(i + 1));
}

void LongLinesTest::blockIndentTouchesOnlyLineStarts_data()
{
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<int>("lastLine");
    // Both offsets are 0-based bytes within their lines. Those in long lines lie mostly near
    // multiples of 4096, and positionIn moves them to a character's start.
    QTest::addColumn<int>("startInLine");
    QTest::addColumn<int>("endInLine");
    // Lines: "a = 1", the long line, "b = 2", the other long line, "c = 3".
    QTest::newRow("from a short line into the long one") << 0 << 1 << 2 << 8193;
    QTest::newRow("from inside the long line to a short one") << 1 << 2 << 12289 << 3;
    QTest::newRow("across both long lines") << 1 << 3 << 4095 << 16385;
    QTest::newRow("inside one long line") << 1 << 1 << 8190 << 40000;
}

void LongLinesTest::blockIndentTouchesOnlyLineStarts()
{
    QFETCH(int, firstLine);
    QFETCH(int, lastLine);
    QFETCH(int, startInLine);
    QFETCH(int, endInLine);
    const QList<QByteArray> lines{"a = 1", LongLine(Kind::Mixed), "b = 2", LongLine(Kind::Ascii, 45000), "c = 3"};
    const QByteArray text = JoinLines(lines);
    const auto positionIn = [&](const QList<QByteArray> &in, int line, int offset) {
        qsizetype start = 0;
        for (int i = 0; i < line; ++i)
            start += in[i].size() + 1;
        return int(CharacterStartOf(JoinLines(in), start + offset)) + 1;
    };
    auto editor = ShownEditor();
    editor->SetText(text);
    const auto select = [&](const QList<QByteArray> &in) {
        editor->SetSelStart(positionIn(in, firstLine, startInLine));
        editor->SetSelEnd(positionIn(in, lastLine, endInLine));
    };
    select(lines);
    QTest::keyClick(editor.get(), Qt::Key_I, Qt::ShiftModifier | Qt::ControlModifier);
    QList<QByteArray> indented = lines;
    // A line counts as a whole if the selection touches it, even if it starts or ends in its
    // middle. The two blanks go before the line and never before a later piece of it.
    for (int line = firstLine; line <= lastLine; ++line)
        indented[line].prepend("  ");
    QCOMPARE(editor->Text(), JoinLines(indented));
    QCOMPARE(editor->LineCount(), lines.size());

    // Twice unindented (the indent leaves no selection): the blanks go, then
    // nothing more, as the lines start with no blank.
    select(indented);
    QTest::keyClick(editor.get(), Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(editor->Text(), text);
    select(lines);
    QTest::keyClick(editor.get(), Qt::Key_U, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(editor->Text(), text);
    // The second unindent changed nothing and must not have left a step, so the first Undo brings
    // the blanks back and the second takes the indent away.
    editor->Undo();
    QCOMPARE(editor->Text(), JoinLines(indented));
    editor->Undo();
    QCOMPARE(editor->Text(), text);
}

void LongLinesTest::stringAcrossLongLineKeepsItsStyle()
{
    // Four different colours, so that a colour read back tells which attribute styled the text.
    constexpr TColor StringColour = 0x0000C0;
    constexpr TColor CommentColour = 0x00A000;
    constexpr TColor NumberColour = 0xC00000;
    constexpr TColor IdentifierColour = 0x808000;
    // Declared before the editor and so destroyed after it. The editor also lets go of it at the
    // end of the test.
    TSynPythonSyn highlighter;
    highlighter.StringAttri->SetForeground(StringColour);
    highlighter.CommentAttri->SetForeground(CommentColour);
    highlighter.NumberAttri->SetForeground(NumberColour);
    highlighter.IdentifierAttri->SetForeground(IdentifierColour);

    // A string of 40 KB without quotes or backslashes in it.
    QByteArray inside = LongLine(Kind::Mixed, 40000).replace('\'', 'q').replace('"', 'd').replace('\xff', 'f');
    // The string still holds '#' and digits, which would be coloured as a comment or a number if
    // the string's state were lost between pieces.
    const QByteArray first = "s = \"" + inside + "\" # done";
    const QByteArray text = first + "\nn = 42\n";
    auto editor = ShownEditor();
    editor->SetText(text);
    editor->SetHighlighter(&highlighter);
    const auto foreAt = [&](int position) {
        // Scintilla styles text as it is needed, so the rest is styled here up to the end, given
        // as -1, before a style is read.
        editor->SendScintilla(B::SCI_COLOURISE, editor->SendScintilla(B::SCI_GETENDSTYLED), -1);
        // The caret serves to translate: the editor puts it at a position in the text, and
        // Scintilla then says where that is in its own document.
        editor->SetSelStart(position);
        const long at = editor->SendScintilla(B::SCI_GETCURRENTPOS);
        return TColor(editor->SendScintilla(B::SCI_STYLEGETFORE, editor->SendScintilla(B::SCI_GETSTYLEAT, at)));
    };
    const auto checkStyles = [&](const QByteArray &now) {
        const qsizetype quote = now.indexOf('"');
        const qsizetype closing = now.indexOf('"', quote + 1);
        QCOMPARE(foreAt(1), IdentifierColour);
        // The length takes in the closing quote, so the samples run from the first byte inside the
        // string to that quote.
        for (int position : SampledPositions(now, quote, closing - quote + 1))
            QCOMPARE(foreAt(position), StringColour);
        // Behind the quote at offset closing come a blank and '#', which is offset closing + 2 and
        // so position closing + 3.
        QCOMPARE(foreAt(int(closing) + 3), CommentColour);
        QCOMPARE(foreAt(int(now.indexOf("done")) + 4), CommentColour);
        // The position of "n" after the line end. The 4 of "42" stands four bytes further on,
        // which shows that the line after the string is coloured as code again.
        const int next = int(now.indexOf('\n')) + 2;
        QCOMPARE(foreAt(next), IdentifierColour);
        QCOMPARE(foreAt(next + 4), NumberColour);
    };
    checkStyles(text);

    // Typing inside the string, far from its quotes, leaves every style as it was.
    editor->SetSelStart(20001);
    QTest::keyClicks(editor.get(), "zz");
    // The quotes are looked up anew in the changed text, as the closing one has moved by the two
    // typed bytes.
    checkStyles(editor->Text());
    editor->SetHighlighter(nullptr);
}

void LongLinesTest::shownInBoundedPieces_data()
{
    QTest::addColumn<WayIn>("way");
    QTest::newRow("set") << WayIn::SetText;
    QTest::newRow("added") << WayIn::AddLines;
    QTest::newRow("loaded") << WayIn::Load;
    QTest::newRow("set as one undo step") << WayIn::OneUndoStep;
    QTest::newRow("pasted") << WayIn::Paste;
}

void LongLinesTest::shownInBoundedPieces()
{
    QFETCH(WayIn, way);
    // A line just short enough to be shown whole, the long one, and one with a
    // four-byte character on every byte where a piece could end.
    QByteArray boundary = QByteArray(LinePieces::PieceBytes - 2, 'b');
    // The first wide character covers bytes PieceBytes - 2 to PieceBytes + 1, so a cut at exactly
    // PieceBytes would go through it.
    while (boundary.size() < 3 * LinePieces::PieceBytes)
        boundary += "\xf0\x9f\x98\x80";
    const QList<QByteArray> lines{QByteArray(LinePieces::LongestShownLine, 's'), LongLine(Kind::Mixed, 100000), boundary};
    const QByteArray text = lines.join('\n') + '\n';
    auto editor = ShownEditor();
    // A directory for this row alone, which hides the member of the same name.
    QTemporaryDir dir;
    switch (way) {
    case WayIn::SetText: editor->SetText(text); break;
    case WayIn::AddLines: editor->AddLines(lines); break;
    case WayIn::Load:
        WriteBytes(dir.filePath("long.py"), text);
        editor->LoadFromFile(dir.filePath("long.py"));
        break;
    case WayIn::OneUndoStep: editor->SetTextAsOneUndoStep(text); break;
    case WayIn::Paste:
        // The paste goes into one empty line. The text loses its final line end for it, and the
        // two left make three lines.
        editor->AddLine("");
        QApplication::clipboard()->setText(QString::fromUtf8(text.chopped(1)));
        editor->PasteFromClipboard();
        break;
    }
    // The clipboard holds characters: the invalid byte comes back as U+FFFD.
    QCOMPARE(editor->Text(), way == WayIn::Paste ? QString::fromUtf8(text).toUtf8() : text);
    QCOMPARE(editor->LineCount(), 3);
    QCOMPARE(editor->Line(2), boundary);
    // The limit must be reached exactly: a smaller value would mean that the first line was cut, a
    // larger one that a long line was shown whole.
    QCOMPARE(LongestShownLine(*editor), LinePieces::LongestShownLine);
    // The first line whole, the others in pieces, none cut inside a character.
    QVERIFY(editor->SendScintilla(B::SCI_GETLINECOUNT) > 3 + 100000 / LinePieces::PieceBytes);
    for (int line = 1; line < editor->SendScintilla(B::SCI_GETLINECOUNT); ++line) {
        const long start = editor->SendScintilla(B::SCI_POSITIONFROMLINE, line);
        QVERIFY(editor->SendScintilla(B::SCI_GETLINEENDPOSITION, line) - start <= LinePieces::PieceBytes);
        QVERIFY(StartsCharacter(char(editor->SendScintilla(B::SCI_GETCHARAT, start))));
    }
}

void LongLinesTest::keysBesideABreak_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("atPieceStart"); // else at the end of the piece before
    QTest::addColumn<Effect>("effect");
    const int none = Qt::NoModifier;
    QTest::newRow("Backspace at a piece's start") << int(Qt::Key_Backspace) << none << true << Effect::DeletesBefore;
    QTest::newRow("Delete at a piece's end") << int(Qt::Key_Delete) << none << false << Effect::DeletesAfter;
    QTest::newRow("Right at a piece's end") << int(Qt::Key_Right) << none << false << Effect::MovesRight;
    QTest::newRow("Left at a piece's start") << int(Qt::Key_Left) << none << true << Effect::MovesLeft;
    QTest::newRow("Ctrl+Y in a piece") << int(Qt::Key_Y) << int(Qt::ControlModifier) << true << Effect::DeletesLine;
    // The caret stands at a piece's end here, so a command that stopped at the piece would delete
    // nothing.
    QTest::newRow("Shift+Ctrl+Y in a piece") << int(Qt::Key_Y) << int(Qt::ShiftModifier | Qt::ControlModifier) << false
                                             << Effect::DeletesToLineEnd;
}

void LongLinesTest::keysBesideABreak()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, atPieceStart);
    QFETCH(Effect, effect);
    const Surrounded surrounded = SurroundedLine(Kind::Mixed);
    const QByteArray &text = surrounded.text;
    auto editor = ShownEditor();
    editor->SetText(text);
    // The second piece of the long line, the third line shown.
    const long shownAt = atPieceStart ? editor->SendScintilla(B::SCI_POSITIONFROMLINE, 2)
                                      : editor->SendScintilla(B::SCI_GETLINEENDPOSITION, 2);
    // The caret is set by a Scintilla position, as the end of one piece and the start of the next
    // are the same place in the text and SetSelStart() could not tell them apart.
    editor->SendScintilla(B::SCI_GOTOPOS, shownAt);
    // The place is read back as a text position, so the expectations below do not depend on where
    // the view made its breaks.
    const int position = editor->SelStart();
    const qsizetype at = position - 1;
    QTest::keyClick(editor.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const qsizetype lineEnd = surrounded.lineStart + surrounded.length;
    switch (effect) {
    case Effect::DeletesBefore: QCOMPARE(editor->Text(), Edited(text, position, Edit::Backspace)); break;
    case Effect::DeletesAfter: QCOMPARE(editor->Text(), Edited(text, position, Edit::Delete)); break;
    case Effect::MovesRight: QCOMPARE(editor->SelStart(), int(NextCharacter(text, at)) + 1); break;
    case Effect::MovesLeft: QCOMPARE(editor->SelStart(), int(CharacterStartOf(text, at - 1)) + 1); break;
    // The extra byte is the line end: the whole line goes, not just its piece. Deleting to the
    // line's end keeps that byte.
    case Effect::DeletesLine: QCOMPARE(editor->Text(), QByteArray(text).remove(surrounded.lineStart, surrounded.length + 1)); break;
    case Effect::DeletesToLineEnd: QCOMPARE(editor->Text(), QByteArray(text).remove(at, lineEnd - at)); break;
    }
    // After Left and Right there is no change to take back, and Undo must leave the text alone.
    editor->Undo();
    QCOMPARE(editor->Text(), text);
}

void LongLinesTest::editInALaterPieceMarksTheLine()
{
    using State = ChangeMarks::State;
    const Surrounded surrounded = SurroundedLine(Kind::Ascii);
    auto editor = ShownEditor();
    editor->SetText(surrounded.text);
    editor->SetSelStart(int(surrounded.lineStart + surrounded.length) - 10); // in its last piece
    QTest::keyClicks(editor.get(), "x");
    // Lines are counted from 0 here, so 1 is the long line. The edit in its last piece must mark
    // it as a whole and leave the line after it unmarked.
    QCOMPARE(editor->LineChangeState(1), State::Modified);
    QCOMPARE(editor->LineChangeState(2), State::Unchanged);
    editor->MarkTextAsSaved();
    QCOMPARE(editor->LineChangeState(1), State::Saved);
    // The first line was not edited, so saving must not give it a mark.
    QCOMPARE(editor->LineChangeState(0), State::Unchanged);
}

// Hundreds of random keys and clipboard commands on a text of long lines, each
// checked against what it must do to the text, then undone and redone to the end.
void LongLinesTest::randomKeysKeepTheText()
{
    QRandomGenerator random(29);
    // The model is plain bytes, changed in step with the editor but without asking it for text, so
    // an error in the editor cannot slip into the expectation.
    QByteArray model = "a = 1\n" + LongLine(Kind::Mixed, 40000, 5) + "\n" + LongLine(Kind::Ascii, 30000) + "\nz = 2\n";
    auto editor = ShownEditor();
    editor->SetOptions({}); // no indent, trimming or grouping: each key one plain step
    editor->SetText(model);
    // The texts so far, with the current one last. Together with the editor's undo steps it forms
    // the path that is walked back at the end.
    QList<QByteArray> undone{model};
    QList<QByteArray> redone;
    const auto lineStartOf = [&](qsizetype at) { return model.lastIndexOf('\n', at - 1) + 1; };
    for (int step = 0; step < 400; ++step) {
        // Anywhere, and often right beside a piece's break.
        const int shownLine = random.bounded(int(editor->SendScintilla(B::SCI_GETLINECOUNT)));
        if (random.bounded(2))
            editor->SendScintilla(B::SCI_GOTOPOS, random.bounded(2) ? editor->SendScintilla(B::SCI_POSITIONFROMLINE, shownLine)
                                                                    : editor->SendScintilla(B::SCI_GETLINEENDPOSITION, shownLine));
        else
            editor->SetSelStart(int(CharacterStartOf(model, random.bounded(int(model.size())))) + 1);
        // The caret is read back and not presumed, as a break's Scintilla position has no text
        // position known beforehand.
        const qsizetype at = editor->SelStart() - 1;
        const qsizetype end = model.size() - 1; // the final line end is not in the document
        QByteArray after = model;
        qsizetype caret = at;
        switch (random.bounded(8)) {
        case 0:
            QTest::keyClicks(editor.get(), "q");
            after.insert(at, 'q');
            caret = at + 1;
            break;
        case 1:
            QTest::keyClick(editor.get(), Qt::Key_Backspace);
            // At the start of the text Backspace does nothing, so text and caret stay as they
            // were. Delete at the end is treated alike.
            if (at > 0) {
                caret = CharacterStartOf(model, at - 1);
                after.remove(caret, at - caret);
            }
            break;
        case 2:
            QTest::keyClick(editor.get(), Qt::Key_Delete);
            if (at < end)
                after.remove(at, NextCharacter(model, at) - at);
            break;
        case 3:
            QTest::keyClick(editor.get(), Qt::Key_Return);
            after.insert(at, '\n');
            caret = at + 1;
            break;
        case 4:
            QTest::keyClick(editor.get(), Qt::Key_Right);
            caret = at < end ? NextCharacter(model, at) : at;
            break;
        case 5:
            QTest::keyClick(editor.get(), Qt::Key_Left);
            caret = at > 0 ? CharacterStartOf(model, at - 1) : at;
            break;
        case 6: {
            QTest::keyClick(editor.get(), Qt::Key_Y, Qt::ShiftModifier | Qt::ControlModifier);
            // The model always ends with '\n', so one is found. With the caret at a line's end
            // nothing is removed, and the lines are not joined.
            const qsizetype lineEnd = model.indexOf('\n', at);
            after.remove(at, lineEnd - at);
            break;
        }
        default: {
            // A piece of the text itself, short or long, pasted back in.
            const qsizetype from = lineStartOf(random.bounded(int(model.size())));
            // The range may end inside a character or hold the invalid byte. Decoding and encoding
            // it again gives what the clipboard can hold, with U+FFFD in those places, so the
            // model gets the same bytes as the editor.
            const QByteArray pasted = QString::fromUtf8(model.mid(from, random.bounded(2) ? 20 : 20000)).toUtf8();
            QApplication::clipboard()->setText(QString::fromUtf8(pasted));
            editor->PasteFromClipboard();
            after.insert(at, pasted);
            caret = at + pasted.size();
        }
        }
        const QString where = QStringLiteral("step %1 at %2").arg(step).arg(at);
        QVERIFY2(editor->Text() == after, qPrintable(where));
        QVERIFY2(editor->SelStart() == caret + 1, qPrintable(where));
        // Each line in the model ends with '\n', the last one too, so the line ends count the
        // lines.
        QCOMPARE(editor->LineCount(), int(after.count('\n')));
        // A caret move, or a key that had nothing to delete, makes no undo step. Noting its text
        // would put the list out of step with the editor's history.
        if (after != model) {
            undone << after;
            model = after;
        }
    }
    QCOMPARE(editor->Lines(), ExpectedLines(model));
    // Every step back, then forward again.
    while (undone.size() > 1) {
        // The current text moves over to the redo list, and what is then last in undone is what
        // Undo must give. The first text stays, as there is no step before it.
        redone << undone.takeLast();
        editor->Undo();
        QVERIFY2(editor->Text() == undone.last(), qPrintable(QString::number(undone.size())));
    }
    while (!redone.isEmpty()) {
        // The list was filled while going back, so taking from its end gives the texts in the
        // order in which they were first made.
        editor->Redo();
        QVERIFY2(editor->Text() == redone.takeLast(), qPrintable(QString::number(redone.size())));
    }
}

// Makes the QApplication the editor widgets need and runs the slots. The moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LongLinesTest)
#include "tst_LongLines.moc"
