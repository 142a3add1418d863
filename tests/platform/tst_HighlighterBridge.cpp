// An editor driving a highlighter: line states, lazy scanning, the styles that
// the attributes give the text, and one instance shared by several editors.
#include "EditorTesting.h"

#include "Sci.h"
#include "SynHighlighterPython.h"

#include <QApplication>

namespace {

using B = QsciScintillaBase;

// Identifiers and reserved words in colours of their own, so that they differ
// from plain text (the font colour, black) as strings and comments do.
constexpr TColor IdentifierColour = 0x0000C0;
// Several tests tell a reserved word from an identifier by these two colours alone, so they must
// differ from each other and from the colours expected for strings, numbers and comments.
constexpr TColor KeyColour = 0x00A000;
constexpr TColor FontColour = clBlack;

// Editors are given a bare pointer to the result. The tests therefore create the highlighter
// before its editors, so that it is destroyed after them, except where its early release is the
// point of the test.
std::unique_ptr<TSynPythonSyn> Distinct()
{
    auto highlighter = std::make_unique<TSynPythonSyn>();
    highlighter->IdentifierAttri->SetForeground(IdentifierColour);
    highlighter->KeyAttri->SetForeground(KeyColour);
    return highlighter;
}

long PositionOf(const TSynEdit &editor, int line, int column)
{
    // Columns count bytes from the start of the line, so a character of several UTF-8 bytes takes
    // several columns. The position itself starts at 0.
    return editor.SendScintilla(B::SCI_POSITIONFROMLINE, line) + column;
}

// Everything styled, as painting the whole text would: from where the styles
// are no longer up to date (the edited line) to the end.
void StyleAll(TSynEdit &editor)
{
    // -1 stands for the end of the text. Beginning at the last styled position and not at 0
    // matters: the highlighter then has to resume from the state stored on the line before, which
    // is what the edit tests are about.
    editor.SendScintilla(B::SCI_COLOURISE, editor.SendScintilla(B::SCI_GETENDSTYLED), -1);
}

// An editor (not shown) holding text, coloured by the highlighter to the end.
std::unique_ptr<TSynEdit> StyledEditor(const QByteArray &text, TSynCustomHighlighter *highlighter)
{
    // This editor is never painted, so the styling it gets here comes from the explicit request at
    // the end.
    auto editor = std::make_unique<TSynEdit>();
    editor->SetText(text);
    editor->SetHighlighter(highlighter);
    StyleAll(*editor);
    return editor;
}

// The state of a line is what its scan leaves for the next line to start with. It describes the
// end of the line: one that closes a string already counts as outside.
QList<int> LineStates(const TSynEdit &editor)
{
    QList<int> states;
    for (int line = 0; line < editor.LineCount(); ++line)
        states << int(editor.SendScintilla(B::SCI_GETLINESTATE, line));
    return states;
}

// How the byte at (line, column) is shown.
struct Look {
    // The fields from here to underline belong to the style number of the byte, which it shares
    // with every other byte of the same style.
    TColor fore;
    TColor back;
    bool bold;
    bool italic;
    bool underline;
    // Scintilla's styles have no strike-out, so it is drawn by an indicator laid over the text and
    // has to be read separately.
    bool struckOut;
};

Look LookAt(const TSynEdit &editor, int line, int column)
{
    const long position = PositionOf(editor, line, column);
    // The byte leads to a style number, and the number to colours and font flags. Ask only after
    // the text has been styled, because until then the number is out of date.
    const unsigned long style = editor.SendScintilla(B::SCI_GETSTYLEAT, position);
    return {TColor(editor.SendScintilla(B::SCI_STYLEGETFORE, style)),
            TColor(editor.SendScintilla(B::SCI_STYLEGETBACK, style)),
            editor.SendScintilla(B::SCI_STYLEGETBOLD, style) != 0,
            editor.SendScintilla(B::SCI_STYLEGETITALIC, style) != 0,
            editor.SendScintilla(B::SCI_STYLEGETUNDERLINE, style) != 0,
            editor.SendScintilla(B::SCI_INDICATORVALUEAT, TSynEdit::StrikeOutIndicator, position) != 0};
}

TColor ForeAt(const TSynEdit &editor, int line, int column) { return LookAt(editor, line, column).fore; }

QByteArray FontOf(const TSynEdit &editor, int style)
{
    // Scintilla writes the name and a closing NUL straight into the buffer. The array keeps its 64
    // bytes, so the result is cut at the first NUL.
    QByteArray name(64, '\0');
    editor.SendScintilla(B::SCI_STYLEGETFONT, style, name.data());
    return name.left(name.indexOf('\0'));
}

// Goes through the single colour parts, so it does not depend on how a TColor orders its bytes.
QColor Colour(TColor colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

EditorAction CaretAt(int line, int column)
{
    // The position is worked out when the action runs, on the text of that moment. SetSelStart
    // counts from 1 and Scintilla from 0, so the start of the text is passed as 1.
    return [=](TSynEdit &editor) { editor.SetSelStart(int(PositionOf(editor, line, column)) + 1); };
}

using AttributeChange = std::function<void(TSynPythonSyn &)>;

} // namespace

// Needed for the type to travel through QVariant, in which test tables keep their values.
Q_DECLARE_METATYPE(AttributeChange)
Q_DECLARE_METATYPE(TFontStyles)

class HighlighterBridgeTest : public QObject {
    Q_OBJECT

private slots:
    void lineStatesFollowEdits_data();
    void lineStatesFollowEdits();
    void openedStringRecoloursLinesBelowAsTheyComeIntoView();
    void editAboveTheLinesShownRecoloursThem_data();
    void editAboveTheLinesShownRecoloursThem();
    void deletionAtTheTextEndRestylesItsLine_data();
    void deletionAtTheTextEndRestylesItsLine();
    void longTextIsScannedOnlyAsFarAsShown();
    void nulEndsTheScanOfItsLine_data();
    void nulEndsTheScanOfItsLine();
    void oneInstanceKeepsEachEditorsStates();
    void attributeChangeRepaintsEveryEditorUsingIt();
    void noColourOfItsOwnTakesTheEditors_data();
    void noColourOfItsOwnTakesTheEditors();
    void fontStylesAsGiven_data();
    void fontStylesAsGiven();
    void fontAndColourChangesKeepTheStyles_data();
    void fontAndColourChangesKeepTheStyles();
    void attachingReplacesTheLookAndNoneIsPlain();
    void freedInstanceLeavesPlainText();
};

void HighlighterBridgeTest::lineStatesFollowEdits_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<EditorAction>("edit");
    QTest::addColumn<QList<int>>("states");
    const int outside = rsUnKnown;
    // The rows show what the next three states stand for: an open string of three single quotes,
    // one of three double quotes, and a one-quote string that a backslash carries over the line
    // end.
    const int single = rsMultilineString;
    const int dbl = rsMultilineString2;
    const int continued = rsMultilineString3;
    QTest::newRow("code") << QList<QByteArray>{"x = 1", "y = 2"} << Nothing << QList<int>{outside, outside};
    QTest::newRow("''' over three lines") << QList<QByteArray>{"s = '''a", "b", "c'''", "d"} << Nothing
                                          << QList<int>{single, single, outside, outside};
    QTest::newRow("a backslash carries a one-quote string on")
        << QList<QByteArray>{"s = 'a\\", "b'", "c"} << Nothing << QList<int>{continued, outside, outside};
    QTest::newRow("\"\"\" typed on the first line")
        << QList<QByteArray>{"a", "b", "c"} << Steps({CaretAt(0, 0), Keys("\"\"\"")})
        << QList<int>{dbl, dbl, dbl};
    // The second line becomes b""", which closes the string, so only the first line still ends
    // inside it.
    QTest::newRow("closing typed below")
        << QList<QByteArray>{"\"\"\"a", "b", "c"} << Steps({CaretAt(1, 1), Keys("\"\"\"")})
        << QList<int>{dbl, outside, outside};
    // Without its first quote, '''a reads as an empty string and a name. The lines below were not
    // touched but must lose the state they had.
    QTest::newRow("opening deleted")
        << QList<QByteArray>{"'''a", "b", "c"} << Steps({CaretAt(0, 0), Key(Qt::Key_Delete)})
        << QList<int>{outside, outside, outside};
    // Return splits the first line right after the quotes, so two lines become three and each
    // needs a state of its own.
    QTest::newRow("line broken inside the string")
        << QList<QByteArray>{"'''ab", "c'''"} << Steps({CaretAt(0, 3), Key(Qt::Key_Return)})
        << QList<int>{single, single, outside};
    QTest::newRow("opening undone")
        << QList<QByteArray>{"a", "b"} << Steps({CaretAt(0, 0), Keys("'''"), Key(Qt::Key_Z, Qt::ControlModifier)})
        << QList<int>{outside, outside};
    // Neither line opens a long string alone. Joined they read '''a, and the two lines that remain
    // are both inside it.
    QTest::newRow("a line joined onto the opening")
        << QList<QByteArray>{"'", "''a", "b"} << Steps({CaretAt(1, 0), Key(Qt::Key_Backspace)})
        << QList<int>{single, single};
}

void HighlighterBridgeTest::lineStatesFollowEdits()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(EditorAction, edit);
    QFETCH(QList<int>, states);
    const auto highlighter = Distinct();
    auto editor = ShownEditor(lines);
    editor->SetHighlighter(highlighter.get());
    // Styling before the edit gives the lines states that the edit makes stale. The second call
    // then has to correct them from the changed line on.
    StyleAll(*editor);
    edit(*editor);
    StyleAll(*editor);
    QCOMPARE(LineStates(*editor), states);
}

// Scintilla styles what it is about to show: the lines below an edit take the
// new state when they come into view.
void HighlighterBridgeTest::openedStringRecoloursLinesBelowAsTheyComeIntoView()
{
    const auto highlighter = Distinct();
    // With 300 lines the end of the text is far outside the window.
    auto editor = ShownEditor(QList<QByteArray>(300, "x = 1"));
    editor->SetHighlighter(highlighter.get());
    QApplication::processEvents();
    const int last = editor->LineCount() - 1;
    QCOMPARE(ForeAt(*editor, 5, 0), IdentifierColour);

    CaretAt(1, 0)(*editor);
    QTest::keyClicks(editor.get(), "\"\"\"");
    QApplication::processEvents();
    QCOMPARE(ForeAt(*editor, 1, 0), highlighter->DocStringAttri->Foreground());
    QCOMPARE(ForeAt(*editor, 5, 0), highlighter->DocStringAttri->Foreground());

    editor->SendScintilla(B::SCI_SETFIRSTVISIBLELINE, last - 5);
    QApplication::processEvents();
    // To colour the last line, the scan has to pass through the lines between, each handing its
    // state to the next.
    QCOMPARE(ForeAt(*editor, last, 0), highlighter->DocStringAttri->Foreground());
    QCOMPARE(int(editor->SendScintilla(B::SCI_GETLINESTATE, last)), int(rsMultilineString2));

    // The quotes go in front of the code on this line and close the string there. The line above
    // stays a string, and the last line becomes code again.
    CaretAt(last - 3, 0)(*editor);
    QTest::keyClicks(editor.get(), "\"\"\"");
    QApplication::processEvents();
    QCOMPARE(ForeAt(*editor, last - 4, 0), highlighter->DocStringAttri->Foreground());
    QCOMPARE(ForeAt(*editor, last, 0), IdentifierColour);
    QCOMPARE(int(editor->SendScintilla(B::SCI_GETLINESTATE, last)), int(rsUnKnown));
}

// An edit above the first line on screen leaves the lines shown as they were,
// but not always their colours: a string opened or closed there reaches them.
void HighlighterBridgeTest::editAboveTheLinesShownRecoloursThem_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<EditorAction>("edit");
    QTest::addColumn<bool>("inString");
    // The second line starts at byte 6, after "s = 1" and its line end.
    QTest::newRow("opening deleted")
        << QByteArray("\"\"\"")
        << EditorAction([](TSynEdit &editor) { editor.SendScintilla(B::SCI_DELETERANGE, 6, 3); }) << false;
    QTest::newRow("opening inserted")
        << QByteArray("x")
        << EditorAction([](TSynEdit &editor) { editor.SendScintilla(B::SCI_INSERTTEXT, 6, "'''"); }) << true;
}

void HighlighterBridgeTest::editAboveTheLinesShownRecoloursThem()
{
    QFETCH(QByteArray, second);
    QFETCH(EditorAction, edit);
    QFETCH(bool, inString);
    const auto highlighter = Distinct();
    QList<QByteArray> lines(300, "x = 1");
    lines[0] = "s = 1";
    lines[1] = second;
    auto editor = ShownEditor(lines);
    editor->SetHighlighter(highlighter.get());
    const int last = editor->LineCount() - 1;
    editor->SendScintilla(B::SCI_SETFIRSTVISIBLELINE, last - 5);
    QApplication::processEvents();
    // inString tells the state after the edit, so before it the opposite holds. With the opening
    // still present the last line is teal, and it turns into the identifier colour once the quotes
    // are gone.
    QCOMPARE(ForeAt(*editor, last, 0), inString ? IdentifierColour : clTeal);

    edit(*editor);
    QApplication::processEvents();
    // Had the edit scrolled the view up to itself, the last line would say nothing about lines
    // shown below a hidden change.
    QVERIFY(editor->SendScintilla(B::SCI_GETFIRSTVISIBLELINE) > 1);
    QCOMPARE(ForeAt(*editor, last, 0), inString ? clTeal : IdentifierColour);
}

// Removing the last bytes of the text changes how the bytes before them on
// their line scan, though nothing after them is left to style.
void HighlighterBridgeTest::deletionAtTheTextEndRestylesItsLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<EditorAction>("edit");
    QTest::addColumn<int>("column");
    QTest::addColumn<TColor>("fore");
    const EditorAction toTheEnd = Key(Qt::Key_End, Qt::ControlModifier);
    // Lets the longer text be painted and scanned between the two edits. Otherwise the second edit
    // might find no outdated styles to correct.
    const EditorAction shown = [](TSynEdit &) { QApplication::processEvents(); };
    // With the letter added, the word "prints" is an identifier. Without it, the reserved word
    // that starts at column 4 must get its own colour back.
    QTest::newRow("a letter deleted after a word")
        << QByteArray("x = print") << Steps({toTheEnd, Keys("s"), shown, Key(Qt::Key_Backspace)}) << 4 << KeyColour;
    QTest::newRow("typing after a number undone")
        << QByteArray("x = 0x1F") << Steps({toTheEnd, Keys("p"), shown, Key(Qt::Key_Z, Qt::ControlModifier)}) << 4
        << clBlue;
}

void HighlighterBridgeTest::deletionAtTheTextEndRestylesItsLine()
{
    QFETCH(QByteArray, line);
    QFETCH(EditorAction, edit);
    QFETCH(int, column);
    QFETCH(TColor, fore);
    const auto highlighter = Distinct();
    auto editor = ShownEditor({"y = 1", line});
    editor->SetHighlighter(highlighter.get());
    QApplication::processEvents();

    edit(*editor);
    QApplication::processEvents();
    // The text must be back to what it was before its colour can prove anything.
    QCOMPARE(editor->Line(1), line);
    QCOMPARE(ForeAt(*editor, 1, column), fore);
}

void HighlighterBridgeTest::longTextIsScannedOnlyAsFarAsShown()
{
    const auto highlighter = Distinct();
    auto editor = ShownEditor();
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "value = compute(value) # step\n";
    editor->SetText(text);
    editor->SetHighlighter(highlighter.get());
    QApplication::processEvents();
    const int shown = Sci::LastVisibleLine(*editor);
    QCOMPARE(ForeAt(*editor, shown, 0), IdentifierColour);
    // The line where styling has stopped so far. Ten times the lines shown allows for some styling
    // ahead, while a scan of the whole text would come to 20000 lines.
    const int scanned = editor->SendScintilla(B::SCI_LINEFROMPOSITION, editor->SendScintilla(B::SCI_GETENDSTYLED));
    QVERIFY2(scanned < 10 * (shown + 1), qPrintable(QString::number(scanned)));
    QCOMPARE(int(editor->SendScintilla(B::SCI_GETLINESTATE, editor->LineCount() - 1)), 0); // never scanned
}

void HighlighterBridgeTest::nulEndsTheScanOfItsLine_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<TColor>("fore");
    // The letters are bytes 0 and 1, the NUL is byte 2 and the quoted c is byte 4. Had the scan
    // gone on past the NUL, that c would have the colour of a string.
    const QList<QByteArray> word = {Bytes("ab\0'c'"), "def"};
    QTest::newRow("before the NUL: scanned") << word << 0 << 1 << IdentifierColour;
    QTest::newRow("the NUL itself: plain") << word << 0 << 2 << FontColour;
    QTest::newRow("after the NUL: plain, not a string") << word << 0 << 4 << FontColour;
    QTest::newRow("the next line: scanned") << word << 1 << 0 << KeyColour;
    // The closing quotes stand behind the NUL and are not scanned. The string therefore stays
    // open, and the b on the next line belongs to it.
    const QList<QByteArray> string = {Bytes("'''a\0'''"), "b"};
    QTest::newRow("a string open before the NUL goes on") << string << 1 << 0 << clTeal;
}

void HighlighterBridgeTest::nulEndsTheScanOfItsLine()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(TColor, fore);
    const auto highlighter = Distinct();
    const auto editor = StyledEditor(lines.join('\n'), highlighter.get());
    QCOMPARE(ForeAt(*editor, line, column), fore);
}

// Each editor restores the state it stored itself, whichever editor the shared
// instance scanned last.
void HighlighterBridgeTest::oneInstanceKeepsEachEditorsStates()
{
    const auto highlighter = Distinct();
    // The two texts differ in their first line alone: here it puts everything below into a string,
    // in the second editor it does not.
    const auto first = StyledEditor("'''\na\nb", highlighter.get());
    const auto second = StyledEditor("x\na\nb", highlighter.get());

    // Rescans from the edited line on: the one before it holds this editor's state.
    Steps({CaretAt(2, 0), Keys("c")})(*first);
    // Both editors are edited before either is styled again, so the instance has to switch from
    // one text to the other between scans. A state remembered in the instance would then reach the
    // wrong editor.
    Steps({CaretAt(2, 0), Keys("c")})(*second);
    StyleAll(*first);
    QCOMPARE(ForeAt(*first, 2, 0), clTeal);
    StyleAll(*second);
    QCOMPARE(ForeAt(*second, 2, 0), IdentifierColour);
    QCOMPARE(LineStates(*first), (QList<int>{rsMultilineString, rsMultilineString, rsMultilineString}));
    QCOMPARE(LineStates(*second), (QList<int>{rsUnKnown, rsUnKnown, rsUnKnown}));
}

void HighlighterBridgeTest::attributeChangeRepaintsEveryEditorUsingIt()
{
    const auto shared = Distinct();
    const auto other = Distinct();
    auto first = ShownEditor({"print x"});
    auto second = ShownEditor({"print x"});
    auto third = ShownEditor({"print x"});
    first->SetHighlighter(shared.get());
    second->SetHighlighter(shared.get());
    third->SetHighlighter(other.get());
    QApplication::processEvents();

    // Only the shared instance is changed, and no editor is told directly: both that use it have
    // to take the new look by themselves.
    shared->KeyAttri->SetForeground(0x123456);
    shared->KeyAttri->SetStyle({fsItalic});
    QApplication::processEvents();
    for (const TSynEdit *editor : {first.get(), second.get()}) {
        const Look key = LookAt(*editor, 0, 0);
        QCOMPARE(key.fore, TColor(0x123456));
        QVERIFY(key.italic);
        QVERIFY(!key.bold); // the style given replaces the one before
        // Column 6 holds the x, which has an attribute of its own and must not follow the change.
        QCOMPARE(ForeAt(*editor, 0, 6), IdentifierColour);
    }
    const Look untouched = LookAt(*third, 0, 0);
    QCOMPARE(untouched.fore, KeyColour);
    // Distinct sets colours only, so the bold type is what the highlighter gives reserved words
    // from the start.
    QVERIFY(untouched.bold);
}

void HighlighterBridgeTest::noColourOfItsOwnTakesTheEditors_data()
{
    QTest::addColumn<TColor>("paper");
    QTest::addColumn<AttributeChange>("change");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<TColor>("fore");
    QTest::addColumn<TColor>("back");
    const AttributeChange none = [](TSynPythonSyn &) {};
    QTest::newRow("on white") << clWhite << none << QByteArray("x = 1") << 0 << FontColour << clWhite;
    QTest::newRow("on desert") << TColor(0x344050) << none << QByteArray("x = 1") << 0 << FontColour
                               << TColor(0x344050);
    // An attribute without a colour takes the font colour exactly, even where that makes the text
    // black on black. It is not adjusted for contrast.
    QTest::newRow("on black the font colour stays") << clBlack << none << QByteArray("x = 1") << 0 << FontColour
                                                    << clBlack;
    QTest::newRow("a colour of its own on black") << clBlack << none << QByteArray("# note") << 0 << clGray << clBlack;
    // Column 2 is the equals sign. Its own background wins over the paper, while its text colour
    // still comes from the editor.
    QTest::newRow("a background of its own")
        << TColor(0x344050) << AttributeChange([](TSynPythonSyn &h) { h.SymbolAttri->SetBackground(0x00FFFF); })
        << QByteArray("x = 1") << 2 << FontColour << TColor(0x00FFFF);
}

void HighlighterBridgeTest::noColourOfItsOwnTakesTheEditors()
{
    QFETCH(TColor, paper);
    QFETCH(AttributeChange, change);
    QFETCH(QByteArray, text);
    QFETCH(int, column);
    QFETCH(TColor, fore);
    QFETCH(TColor, back);
    // Created directly and not through Distinct, because the identifier in the text must have no
    // colour of its own here.
    TSynPythonSyn highlighter;
    change(highlighter);
    const auto editor = StyledEditor(text, &highlighter);
    // The paper changes after the text was styled, so attributes without a background have to
    // follow it later and not just when the highlighter is attached.
    editor->SetColor(Colour(paper));
    const Look look = LookAt(*editor, 0, column);
    QCOMPARE(look.fore, fore);
    QCOMPARE(look.back, back);
}

void HighlighterBridgeTest::fontStylesAsGiven_data()
{
    QTest::addColumn<TFontStyles>("styles");
    QTest::newRow("none") << TFontStyles{};
    QTest::newRow("bold") << TFontStyles{fsBold};
    QTest::newRow("italic") << TFontStyles{fsItalic};
    QTest::newRow("underline") << TFontStyles{fsUnderline};
    QTest::newRow("strike-out") << TFontStyles{fsStrikeOut};
    QTest::newRow("all four") << TFontStyles{fsBold, fsItalic, fsUnderline, fsStrikeOut};
}

void HighlighterBridgeTest::fontStylesAsGiven()
{
    QFETCH(TFontStyles, styles);
    const auto highlighter = Distinct();
    const auto editor = StyledEditor("x = 1\nprint x", highlighter.get());
    // Set after the first styling, so the change has to reach text that already has its styles.
    highlighter->KeyAttri->SetStyle(styles);
    StyleAll(*editor);
    const Look key = LookAt(*editor, 1, 4);
    QCOMPARE(key.bold, styles.Contains(fsBold));
    QCOMPARE(key.italic, styles.Contains(fsItalic));
    QCOMPARE(key.underline, styles.Contains(fsUnderline));
    QCOMPARE(key.struckOut, styles.Contains(fsStrikeOut));
    // An indicator's value can hold a colour together with a flag bit that says so. The mask takes
    // the flag away before the comparison.
    if (key.struckOut) // in the token's own colour
        QCOMPARE(editor->SendScintilla(B::SCI_INDICATORVALUEAT, TSynEdit::StrikeOutIndicator, PositionOf(*editor, 1, 0))
                     & B::SC_INDICVALUEMASK,
                 long(KeyColour));
    // "print" covers columns 0 to 4, so the line through it must end before the blank at column 5.
    QVERIFY(!LookAt(*editor, 1, 5).struckOut);
    QVERIFY(!LookAt(*editor, 0, 0).bold);

    // An indicator stays on the text when its style changes, so scanning again has to remove the
    // strike-out expressly.
    highlighter->KeyAttri->SetStyle({});
    StyleAll(*editor);
    QVERIFY(!LookAt(*editor, 1, 0).struckOut);
}

// The editor's font and colour reset every style: the highlighter's come back.
void HighlighterBridgeTest::fontAndColourChangesKeepTheStyles_data()
{
    QTest::addColumn<EditorAction>("change");
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(20);
    QTest::newRow("font") << EditorAction([font](TSynEdit &editor) { editor.SetFont(font); });
    QTest::newRow("colour") << EditorAction([](TSynEdit &editor) { editor.SetColor(Colour(0x344050)); });
}

void HighlighterBridgeTest::fontAndColourChangesKeepTheStyles()
{
    QFETCH(EditorAction, change);
    const auto highlighter = Distinct();
    const auto editor = StyledEditor("print x # note", highlighter.get());
    // No styling is requested after the change. The style numbers in the text are still valid, and
    // it is the look defined for each number that must have been restored.
    change(*editor);

    // Read after the change, so the same comparison serves both rows, the one that alters the
    // paper and the one that alters the font.
    const TColor paper = TColor(editor->SendScintilla(B::SCI_STYLEGETBACK, B::STYLE_DEFAULT));
    const Look key = LookAt(*editor, 0, 0);
    QCOMPARE(key.fore, KeyColour);
    QVERIFY(key.bold);
    QCOMPARE(key.back, paper);
    // Column 8 is the "#" that begins the comment.
    const Look comment = LookAt(*editor, 0, 8);
    QCOMPARE(comment.fore, clGray);
    QVERIFY(comment.italic);
    QCOMPARE(comment.back, paper);
    const int keyStyle = int(editor->SendScintilla(B::SCI_GETSTYLEAT, 0));
    QCOMPARE(FontOf(*editor, keyStyle), FontOf(*editor, B::STYLE_DEFAULT));
    // This size is in hundredths of a point and shows differences that whole points would hide.
    QCOMPARE(editor->SendScintilla(B::SCI_STYLEGETSIZEFRACTIONAL, keyStyle),
             editor->SendScintilla(B::SCI_STYLEGETSIZEFRACTIONAL, B::STYLE_DEFAULT));
}

void HighlighterBridgeTest::attachingReplacesTheLookAndNoneIsPlain()
{
    const auto first = Distinct();
    TSynPythonSyn second;
    second.KeyAttri->SetForeground(0x654321);
    TSynEdit editor;
    editor.SetText("print x");
    QCOMPARE(editor.Highlighter(), nullptr);

    editor.SetHighlighter(first.get());
    StyleAll(editor);
    QCOMPARE(editor.Highlighter(), first.get());
    QCOMPARE(ForeAt(editor, 0, 0), KeyColour);

    editor.SetHighlighter(&second);
    StyleAll(editor);
    // The second highlighter's colour must have replaced the first one's, although the text itself
    // did not change in between.
    QCOMPARE(ForeAt(editor, 0, 0), TColor(0x654321));
    first->KeyAttri->SetForeground(clRed); // no longer this editor's
    StyleAll(editor);
    QCOMPARE(ForeAt(editor, 0, 0), TColor(0x654321));

    editor.SetHighlighter(nullptr);
    StyleAll(editor);
    QCOMPARE(editor.Highlighter(), nullptr);
    // These are the starts of the reserved word and of the identifier. Style 0 at both shows that
    // the old numbers were taken out of the text, not just given a plain look.
    for (int column : {0, 6})
        QCOMPARE(editor.SendScintilla(B::SCI_GETSTYLEAT, PositionOf(editor, 0, column)), 0L);
    QVERIFY(!LookAt(editor, 0, 0).bold);
}

void HighlighterBridgeTest::freedInstanceLeavesPlainText()
{
    auto highlighter = Distinct();
    // The unclosed quotes leave an open string on the second line, so the editor still holds a
    // line state when the highlighter goes.
    auto editor = ShownEditor({"print x", "'''"});
    editor->SetHighlighter(highlighter.get());
    QApplication::processEvents();
    QCOMPARE(ForeAt(*editor, 0, 0), KeyColour);

    // The editor was given a bare pointer and is not told of the release by the test. It has to
    // drop the pointer by itself, or the next styling would use a destroyed object.
    highlighter.reset();
    QCOMPARE(editor->Highlighter(), nullptr);
    // Typing makes the text outdated and so forces styling to run without a highlighter.
    QTest::keyClicks(editor.get(), "y");
    QApplication::processEvents();
    StyleAll(*editor);
    QCOMPARE(ForeAt(*editor, 0, 0), FontColour);
}

QTEST_MAIN(HighlighterBridgeTest)
#include "tst_HighlighterBridge.moc"
