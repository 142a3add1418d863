// TSynPythonSyn as a component: its attributes, its answers to the editor and
// its line-state calls.

#include "PlaceableHighlighters.h"
#include "SynHighlighterPython.h"

#include <QtTest>

using AttributeMember = TSynHighlighterAttributes *TSynPythonSyn::*;
// Test tables carry their values through Qt's meta-type system, so this pointer-to-member type has
// to be declared before a column can hold it.
Q_DECLARE_METATYPE(AttributeMember)

class SynPythonSynTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a slot with the _data suffix first and then calls the slot of the same name
    // once for each row it added.
    void attributeOfEveryTokenKind_data();
    void attributeOfEveryTokenKind();
    void attributesAreListedByStorageName();
    void defaultAttributeFor_data();
    void defaultAttributeFor();
    void fixedAnswers();
    void wordCharacters();
    void lineStateCalls();
    void emptyLineIsAtItsEndAtOnce();
    void lineEndRepeats();
    void tokenSpanPointsIntoTheLine();
    void disabledStillColours();
    void instancesShareTheWordTable();
    void themeStyleReplacesTheDefault();
    void isPlaceableOnce();
};

void SynPythonSynTest::attributeOfEveryTokenKind_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<AttributeMember>("property");
    QTest::addColumn<QString>("name");
    QTest::addColumn<TColor>("foreground");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");

    // The name does double duty: it tags the row in the test output and is the text expected from
    // both StoredName and Caption. The kind goes in as an int because the column is an int, like
    // the code it is compared with.
    const auto row = [](const char *line, TtkTokenKind kind, AttributeMember property, const char *name,
                        TColor foreground, bool bold, bool italic) {
        QTest::newRow(name) << QByteArray(line) << int(kind) << property << QString::fromLatin1(name)
                            << foreground << bold << italic;
    };
    row("# c", tkComment, &TSynPythonSyn::CommentAttri, "Comment", clGray, false, true);
    row("x", tkIdentifier, &TSynPythonSyn::IdentifierAttri, "Identifier", clNone, false, false);
    row("def", tkKey, &TSynPythonSyn::KeyAttri, "Reserved word", clNone, true, false);
    row("len", tkNonKeyword, &TSynPythonSyn::NonKeyAttri, "Non-reserved keyword", clNavy, true, false);
    row("__init__", tkSystemDefined, &TSynPythonSyn::SystemAttri, "System functions and variables", clNone,
        true, false);
    row("12", tkNumber, &TSynPythonSyn::NumberAttri, "Number", clBlue, false, false);
    row("0x1F", tkHex, &TSynPythonSyn::HexAttri, "Hexadecimal", clBlue, false, false);
    // The leading zero alone sets this apart from the plain number 12 above.
    row("017", tkOct, &TSynPythonSyn::OctalAttri, "Octal", clBlue, false, false);
    row("1.5", tkFloat, &TSynPythonSyn::FloatAttri, "Float", clBlue, false, false);
    row(" ", tkSpace, &TSynPythonSyn::SpaceAttri, "Space", clNone, false, false);
    row("'s'", tkString, &TSynPythonSyn::StringAttri, "String", clBlue, false, false);
    // The literal opens and closes on the same line, so the expected kind does not depend on a
    // state carried over from an earlier line.
    row("'''d'''", tkTrippleQuotedString, &TSynPythonSyn::DocStringAttri, "Documentation", clTeal, false,
        false);
    row("+", tkSymbol, &TSynPythonSyn::SymbolAttri, "Symbol", clNone, false, false);
    row("$", tkUnknown, &TSynPythonSyn::ErrorAttri, "SyntaxError", clRed, false, false);
}

void SynPythonSynTest::attributeOfEveryTokenKind()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(AttributeMember, property);
    QFETCH(QString, name);
    QFETCH(TColor, foreground);
    QFETCH(bool, bold);
    QFETCH(bool, italic);

    TSynPythonSyn highlighter;
    highlighter.ClearLineState();
    // BeginLine already makes the first token current, so the checks below need no NextToken. Each
    // row's text starts with the token under test.
    highlighter.BeginLine(line.constData(), 0);
    QCOMPARE(highlighter.TokenKindCode(), kind);
    TSynHighlighterAttributes *attribute = highlighter.TokenStyle();
    // This compares addresses: the style handed out for the token must be the very object the
    // property points to, so a change made through the property shows in the token.
    QCOMPARE(attribute, highlighter.*property);
    QCOMPARE(QString::fromStdString(attribute->StoredName()), name);
    QCOMPARE(QString::fromStdString(attribute->Caption()), name);
    QCOMPARE(attribute->Foreground(), foreground);
    QCOMPARE(attribute->Style().Contains(fsBold), bold);
    QCOMPARE(attribute->Style().Contains(fsItalic), italic);
    QVERIFY(!attribute->Style().Contains(fsUnderline) && !attribute->Style().Contains(fsStrikeOut));
    QCOMPARE(attribute->Background(), clNone);
    QCOMPARE(attribute->FrameColor(), clNone);
    QVERIFY(attribute->StyleMask().Empty());
    // The constructor's values are the saved defaults.
    QCOMPARE(attribute->DefaultForeground(), foreground);
    QCOMPARE(attribute->DefaultStyle(), attribute->Style());
    QCOMPARE(attribute->DefaultBackground(), clNone);
}

void SynPythonSynTest::attributesAreListedByStorageName()
{
    TSynPythonSyn highlighter;
    QStringList names;
    for (std::int32_t i = 0; i < highlighter.AttrCount(); ++i)
        names << QString::fromStdString(highlighter.Attribute(i)->StoredName());
    // The index follows the sorted names, not the token kinds. The last four show it: "Symbol",
    // "SyntaxError" and "System functions and variables" part at their third letter, m before n
    // before s, and "String" comes ahead of them all. A new or renamed attribute shifts the
    // indexes after it.
    QCOMPARE(names, (QStringList{"Comment", "Documentation", "Float", "Hexadecimal", "Identifier",
                                 "Non-reserved keyword", "Number", "Octal", "Reserved word", "Space", "String",
                                 "Symbol", "SyntaxError", "System functions and variables"}));
}

void SynPythonSynTest::defaultAttributeFor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<AttributeMember>("property");
    QTest::newRow("0 comment") << 0 << &TSynPythonSyn::CommentAttri;
    // An empty member pointer stands for "no attribute". It is expected for the gaps 1 and 3 as
    // well as for the indexes outside the range, 6 and -1.
    QTest::newRow("1") << 1 << AttributeMember{};
    QTest::newRow("2 reserved word") << 2 << &TSynPythonSyn::KeyAttri;
    QTest::newRow("3") << 3 << AttributeMember{};
    QTest::newRow("4 white space") << 4 << &TSynPythonSyn::SpaceAttri;
    QTest::newRow("5 symbol") << 5 << &TSynPythonSyn::SymbolAttri;
    QTest::newRow("6") << 6 << AttributeMember{};
    QTest::newRow("-1") << -1 << AttributeMember{};
}

void SynPythonSynTest::defaultAttributeFor()
{
    QFETCH(int, index);
    QFETCH(AttributeMember, property);
    TSynPythonSyn highlighter;
    // The member pointer is tested first because applying a null one to an object is undefined
    // behaviour.
    QCOMPARE(highlighter.DefaultAttributeFor(index), property ? highlighter.*property : nullptr);
}

void SynPythonSynTest::fixedAnswers()
{
    TSynPythonSyn highlighter;
    // The lines are joined by CR LF, with none after the last.
    QCOMPARE(highlighter.SampleText(),
             std::string("#!/usr/local/bin/python\r\n"
                         "import string, sys\r\n"
                         "\"\"\" If no arguments were given, print a helpful message \"\"\"\r\n"
                         "if len(sys.argv)==1:\r\n"
                         "    print 'Usage: celsius temp1 temp2 ...'\r\n"
                         "    sys.exit(0)"));
    QCOMPARE(highlighter.LanguageTitle(), std::string("Python"));
    QCOMPARE(highlighter.DefaultFilter(), std::string("Python Files (*.py)|*.py"));
    QVERIFY(highlighter.Enabled());
    QCOMPARE(highlighter.Capabilities(), THighlighterCapabilities{hcRegistry});
    QVERIFY(!highlighter.IsKeyword("print"));
    QCOMPARE(highlighter.EndOfLineAttribute(), nullptr);
}

void SynPythonSynTest::wordCharacters()
{
    const std::bitset<256> characters = TSynPythonSyn().WordCharacters();
    // Ten digits, two alphabets of 26, the underscore and the 128 bytes from 0x80 up make 191. The
    // exact count catches a stray extra character that the samples below would miss.
    QCOMPARE(characters.count(), std::size_t(10 + 26 + 26 + 1 + 128));
    // Where char is signed, '\x80' and '\xff' are negative; the unsigned loop variable turns them
    // into 128 and 255, which are valid indexes into the set.
    for (unsigned char byte : {'0', '9', 'A', 'Z', 'a', 'z', '_', '\x80', '\xff'})
        QVERIFY2(characters[byte], qPrintable(QString::number(byte)));
    // These are mostly the direct neighbours of the accepted ranges: '/' and ':' enclose the
    // digits, '@' and '[' the capitals, '`' and '{' the small letters, and 0x7F is the last byte
    // before the upper half.
    for (unsigned char byte : {'/', ':', '@', '[', '`', '{', '\x7f', ' ', '\0'})
        QVERIFY2(!characters[byte], qPrintable(QString::number(byte)));
}

void SynPythonSynTest::lineStateCalls()
{
    TSynPythonSyn highlighter;
    // A new instance starts in the unknown state, not in the one ClearLineState sets, so a scan
    // from the top of a text calls ClearLineState first.
    QCOMPARE(highlighter.LineState(), qintptr(rsUnKnown));
    highlighter.RestoreLineState(4);
    QCOMPARE(highlighter.LineState(), qintptr(4));
    // BeginLine leaves the state to the scanners: an empty line inside a string keeps it.
    highlighter.BeginLine("", 7);
    QCOMPARE(highlighter.LineState(), qintptr(4));
    highlighter.ClearLineState();
    QCOMPARE(highlighter.LineState(), qintptr(2));
    // A negative value comes back unchanged too: the state is stored as given, without a range
    // check.
    highlighter.RestoreLineState(-5);
    QCOMPARE(highlighter.LineState(), qintptr(-5));
}

void SynPythonSynTest::emptyLineIsAtItsEndAtOnce()
{
    // A null pointer must behave just like an empty line.
    for (const char *text : {"", static_cast<const char *>(nullptr)}) {
        TSynPythonSyn highlighter;
        highlighter.BeginLine(text, 0);
        QVERIFY(highlighter.AtLineEnd());
        QCOMPARE(highlighter.TokenStart(), 0);
        QCOMPARE(highlighter.TokenKindCode(), std::int32_t(tkNull));
        const char *start = nullptr;
        // The starting values null and -1 are ones TokenSpan must not leave behind, so the checks
        // prove that it writes both results even when there is no token.
        std::int32_t length = -1;
        highlighter.TokenSpan(start, length);
        QVERIFY(start != nullptr);
        QCOMPARE(length, 0);
        // At the end of a line there is no style, so a loop over tokens has to test AtLineEnd
        // before it uses TokenStyle.
        QCOMPARE(highlighter.TokenStyle(), nullptr);
        QCOMPARE(highlighter.TokenText(), std::string());
    }
}

void SynPythonSynTest::lineEndRepeats()
{
    TSynPythonSyn highlighter;
    highlighter.BeginLine("x", 0);
    highlighter.NextToken();
    // Calling NextToken at the end must change nothing: the start stays at 1, the length of "x",
    // and does not run past the text.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(highlighter.AtLineEnd());
        QCOMPARE(highlighter.TokenStart(), 1);
        highlighter.NextToken();
    }
}

void SynPythonSynTest::tokenSpanPointsIntoTheLine()
{
    const char *line = "if x:";
    TSynPythonSyn highlighter;
    highlighter.BeginLine(line, 0);
    // The tokens are "if" at 0, the blank at 2 and "x" at 3, so two steps lead from the first to
    // the third.
    highlighter.NextToken();
    highlighter.NextToken();
    const char *start;
    std::int32_t length;
    highlighter.TokenSpan(start, length);
    // The casts make QCOMPARE compare addresses; for plain char pointers it would compare the
    // strings. The span points into the caller's buffer, which therefore has to outlive its use.
    QCOMPARE(static_cast<const void *>(start), static_cast<const void *>(line + 3));
    QCOMPARE(length, 1);
    QCOMPARE(highlighter.TokenStart(), 3);
    QCOMPARE(highlighter.TokenText(), std::string("x"));
}

void SynPythonSynTest::disabledStillColours()
{
    TSynPythonSyn highlighter;
    highlighter.SetEnabled(false);
    QVERIFY(!highlighter.Enabled());
    // The text is kept in a local variable because the scanner reads the buffer it was given while
    // the loop runs.
    const std::string sample = highlighter.SampleText();
    highlighter.BeginLine(sample.c_str(), 0);
    int tokens = 0;
    for (; !highlighter.AtLineEnd(); highlighter.NextToken(), ++tokens)
        QVERIFY(highlighter.TokenStyle() != nullptr);
    // Without this count the test would also pass if the loop ended at once and checked nothing.
    QVERIFY(tokens > 10);
}

void SynPythonSynTest::instancesShareTheWordTable()
{
    // The address is taken before any instance exists and compared again after two were made, so
    // neither builds a table of its own.
    const TWordTable *table = &TSynPythonSyn::WordTable();
    TSynPythonSyn first;
    TSynPythonSyn second;
    QCOMPARE(&TSynPythonSyn::WordTable(), table);
    // Indexes 0 to 28 hold the 29 reserved words and 29 to 94 the 66 others. Adding a word changes
    // this size and may move the fixed positions below.
    QCOMPARE(table->size(), std::size_t(95));
    // Unsorted: the reserved words in their order, then the other words in theirs.
    QCOMPARE(table->front().Word, std::string_view("and"));
    QCOMPARE((*table)[28].Word, std::string_view("yield"));
    QCOMPARE((*table)[28].Kind, tkKey);
    QCOMPARE((*table)[29].Word, std::string_view("__future__"));
    QCOMPARE((*table)[29].Kind, tkNonKeyword);
    QCOMPARE(table->back().Word, std::string_view("zip"));
    for (const TWordKind &entry : *table) {
        // A string_view promises no closing NUL, and ClassifyWord takes a C string, hence the
        // copy.
        const std::string word(entry.Word);
        QCOMPARE(first.ClassifyWord(word.c_str()), entry.Kind);
        QCOMPARE(second.ClassifyWord(word.c_str()), entry.Kind);
    }
}

void SynPythonSynTest::themeStyleReplacesTheDefault()
{
    TSynPythonSyn highlighter;
    int repaints = 0;
    highlighter.AddChangeListener(this, [&] { ++repaints; });
    // Colours hold blue in the high byte and red in the low one: 0x0054ADD3 is blue 0x54, green
    // 0xAD, red 0xD3.
    highlighter.KeyAttri->SetForeground(0x0054ADD3);
    highlighter.KeyAttri->SetStyle({fsItalic});
    // Each setter that changes a value notifies once, so a colour and a style make two calls.
    QCOMPARE(repaints, 2);
    QCOMPARE(highlighter.KeyAttri->Style(), TFontStyles{fsItalic});
    // SetStyle replaces the whole set, so bold is gone from the current style while the saved
    // default keeps it.
    QCOMPARE(highlighter.KeyAttri->DefaultStyle(), TFontStyles{fsBold});
    QCOMPARE(RedOf(highlighter.KeyAttri->Foreground()), std::uint8_t(0xD3));
    QCOMPARE(GreenOf(highlighter.KeyAttri->Foreground()), std::uint8_t(0xAD));
    QCOMPARE(BlueOf(highlighter.KeyAttri->Foreground()), std::uint8_t(0x54));
    // The listener refers to the local counter, which is destroyed before the highlighter, so it
    // is taken off first.
    highlighter.RemoveChangeListener(this);
}

void SynPythonSynTest::isPlaceableOnce()
{
    const auto &classes = PlaceableHighlighters();
    // The lambda counts afresh at each call through the reference to the list, so the second call
    // sees what the registration did.
    const auto count = [&] {
        return std::count_if(classes.begin(), classes.end(),
                             [](const TSynCustomHighlighterClass &entry) { return entry.ClassName == "TSynPythonSyn"; });
    };
    QCOMPARE(count(), std::ptrdiff_t(1));
    // The entry is copied, so it stays valid whatever registering does to the list. Dereferencing
    // the result relies on the count of one checked just above.
    const auto entry = *std::find_if(classes.begin(), classes.end(), [](const TSynCustomHighlighterClass &c) {
        return c.ClassName == "TSynPythonSyn";
    });
    // Registering a class that is already listed must not add a second entry.
    RegisterPlaceableHighlighter(entry);
    QCOMPARE(count(), std::ptrdiff_t(1));
    QCOMPARE(entry.Create()->LanguageTitle(), std::string("Python"));
}

// No application object is created, as these tests need neither a window nor an event loop.
QTEST_APPLESS_MAIN(SynPythonSynTest)
#include "tst_SynPythonSyn.moc"
