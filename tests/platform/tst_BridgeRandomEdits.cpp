// Thousands of random edits in a real editor: after each, every line's styles
// must be those of a fresh scan of the whole text from its first line. The one
// allowed difference is the documented one: a line that starts inside a
// one-quote string continued by a backslash is closed by the quote the instance
// recorded last, which depends on the order in which lines were scanned.
#include "EditorTesting.h"

#include "Sci.h"
#include "SynHighlighterPython.h"

#include <QRandomGenerator>

namespace {

using B = QsciScintillaBase;

// The pieces typed, pasted and deleted: quotes, backslashes, line breaks and
// the words and symbols between them. A CR inserted into the document breaks
// its line into pieces shown apart, as the editor shows a long line.
const QList<QByteArray> Pieces = {
    "'", "\"", "'''", "\"\"\"", "\\", "\\\\", "\n", "\r\n", "x", " ", "#", "print", "(", "0x1F", "r'", "u\"",
    "a = 'b\\\n'c'\n\"\"\"d\ne\"\"\"\n", "def f():\n    return '''x\n''' # z\n",
};

// A colour of its own for each attribute, told by its name.
TColor DistinctColour(const std::string &name)
{
    return TColor(0x100000 + qHash(QByteArray::fromStdString(name)) % 0xE00000);
}

void GiveDistinctColours(TSynCustomHighlighter &highlighter)
{
    for (std::int32_t i = 0; i < highlighter.AttrCount(); ++i)
        highlighter.Attribute(i)->SetForeground(DistinctColour(highlighter.Attribute(i)->StoredName()));
}

struct Difference {
    int line = -1; // -1: none
    bool inContinuedString = false;
};

// The first line whose styles differ from a fresh scan of the whole text, and
// whether a line at or above it starts in a continued one-quote string.
Difference FirstDifference(TSynEdit &editor)
{
    TSynPythonSyn fresh;
    GiveDistinctColours(fresh);
    bool continued = false;
    fresh.ClearLineState();
    for (int line = 0, shown = 0; line < editor.LineCount(); ++line) {
        continued = continued || fresh.LineState() == rsMultilineString3;
        // The line's bytes and where each is in the document: the document's
        // CRs break a line into the pieces shown.
        QByteArray text;
        std::vector<long> at;
        for (bool goesOn = true; goesOn; ++shown) {
            const long end = editor.SendScintilla(B::SCI_GETLINEENDPOSITION, shown);
            for (long p = editor.SendScintilla(B::SCI_POSITIONFROMLINE, shown); p < end; ++p) {
                text += char(editor.SendScintilla(B::SCI_GETCHARAT, p));
                at.push_back(p);
            }
            // A CR LF ends the line: the CR is a break left before its LF.
            goesOn = editor.SendScintilla(B::SCI_GETCHARAT, end) == '\r'
                && editor.SendScintilla(B::SCI_GETCHARAT, end + 1) != '\n';
        }
        if (text != editor.Line(line))
            return {line, false};
        // Plain where no token is: after a NUL in the line.
        QList<TColor> expected(text.size(), TColor(editor.SendScintilla(B::SCI_STYLEGETFORE, B::STYLE_DEFAULT)));
        std::vector<char> padded(text.size() + TSynCustomHighlighter::LinePadding, '\0');
        std::copy(text.begin(), text.end(), padded.begin());
        for (fresh.BeginLine(padded.data(), line); !fresh.AtLineEnd(); fresh.NextToken()) {
            const char *tokenStart;
            std::int32_t length;
            fresh.TokenSpan(tokenStart, length);
            for (int i = 0; i < length; ++i)
                expected[int(tokenStart - padded.data()) + i] = DistinctColour(fresh.TokenStyle()->StoredName());
        }
        for (int column = 0; column < text.size(); ++column) {
            const int style = int(editor.SendScintilla(B::SCI_GETSTYLEAT, at[column]));
            if (TColor(editor.SendScintilla(B::SCI_STYLEGETFORE, style)) != expected[column])
                return {line, continued};
        }
    }
    return {};
}

void Edit(TSynEdit &editor, QRandomGenerator &random)
{
    const long length = editor.SendScintilla(B::SCI_GETLENGTH);
    const long at = long(random.bounded(int(length) + 1));
    switch (random.bounded(10)) {
    case 0: editor.Undo(); break;
    case 1: editor.Redo(); break;
    case 2:
    case 3: editor.SendScintilla(B::SCI_DELETERANGE, at, std::min<long>(length - at, random.bounded(1, 6))); break;
    case 4: { // typed at the caret
        editor.SendScintilla(B::SCI_GOTOPOS, at);
        for (char c : Pieces[random.bounded(int(Pieces.size()) - 2)]) {
            if (c == '\n')
                QTest::keyClick(&editor, Qt::Key_Return);
            else if (c != '\r')
                QTest::keyClicks(&editor, QString(QLatin1Char(c)));
        }
        break;
    }
    default: editor.SendScintilla(B::SCI_INSERTTEXT, at, Pieces[random.bounded(int(Pieces.size()))].constData());
    }
}

} // namespace

class BridgeRandomEditsTest : public QObject {
    Q_OBJECT

private slots:
    void everyLineAsAFreshScan();
};

void BridgeRandomEditsTest::everyLineAsAFreshScan()
{
    const quint32 seed = 1616;
    QRandomGenerator random(seed);
    TSynPythonSyn highlighter;
    GiveDistinctColours(highlighter);
    auto editor = ShownEditor({"import os", "s = 'a\\", "b'", "'''doc", "more'''", "x = \"q\" # c", "y = 0x1F"});
    editor->SetHighlighter(&highlighter);
    int comparedToTheEnd = 0;
    const int edits = 3000;
    for (int step = 0; step < edits; ++step) {
        Edit(*editor, random);
        if (step % 2 == 0) // what is shown, the way a repaint styles it
            QApplication::processEvents();
        editor->SendScintilla(B::SCI_COLOURISE, editor->SendScintilla(B::SCI_GETENDSTYLED), -1);
        const Difference difference = FirstDifference(*editor);
        QVERIFY2(difference.line < 0 || difference.inContinuedString,
                 qPrintable(QStringLiteral("seed %1, step %2: line %3 of\n%4")
                                .arg(seed)
                                .arg(step)
                                .arg(difference.line)
                                .arg(QString::fromUtf8(editor->Text()))));
        comparedToTheEnd += difference.line < 0;
        if (editor->LineCount() > 200) // kept small, so that every step checks all of it fast
            editor->SetText("a = '''\nb\n'''\n");
    }
    // The allowed difference must stay the exception.
    QVERIFY2(comparedToTheEnd > edits * 3 / 4, qPrintable(QString::number(comparedToTheEnd)));
}

QTEST_MAIN(BridgeRandomEditsTest)
#include "tst_BridgeRandomEdits.moc"
