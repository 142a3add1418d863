// The tokens and line states that TSynPythonSyn gives single lines.

#include "SynHighlighterPython.h"
#include "TokenDump.h"

#include <QtTest>

namespace {

// What one scan yields: the token list as one string, so that a failed comparison prints the whole
// line at a glance, and the state that the editor would store for the line.
struct ScanResult {
    QString tokens; // "kind:length" per token, blank-separated
    qintptr endState;
};

// Scans one line of a fresh instance: first the primer line (which leaves its
// quote in the instance, as an earlier line of the editor would), then the line
// from the given state.
ScanResult Scan(const QByteArray &primer, int startState, const QByteArray &line)
{
    // Each call gets its own instance, because the scanner remembers more than the line state: the
    // quote of a continued string stays in it from line to line.
    TSynPythonSyn highlighter;
    if (!primer.isEmpty()) {
        // The primer is scanned from a cleared state, so its opening quote starts a string. Its
        // tokens are thrown away; only what it leaves in the instance matters.
        highlighter.ClearLineState();
        highlighter.BeginLine(primer.constData(), 0);
        while (!highlighter.AtLineEnd())
            highlighter.NextToken();
    }
    // Restoring comes after the primer and before BeginLine. It replaces the state that the primer
    // ended in, while the quote that the primer recorded survives.
    highlighter.RestoreLineState(startState);
    // Only a pointer is passed, so the scanner finds the end by the terminating NUL. The bytes
    // must stay alive until the loop below is done.
    highlighter.BeginLine(line.constData(), 1);
    QStringList tokens;
    std::int32_t expectedStart = 0;
    // The first token is ready as soon as BeginLine returns, so the loop reads first and advances
    // afterwards. An empty line yields no token at all.
    while (!highlighter.AtLineEnd()) {
        const char *start;
        std::int32_t length;
        highlighter.TokenSpan(start, length);
        // Tokens must join without a hole or an overlap and must point into the caller's own
        // buffer. A break adds the word "gap", which no row expects, so the row fails.
        if (highlighter.TokenStart() != expectedStart || start != line.constData() + expectedStart)
            tokens << QStringLiteral("gap");
        // QLatin1String gets a bare pointer here, so the kind's name has to end with a NUL.
        tokens << QStringLiteral("%1:%2").arg(QLatin1String(TokenKindName(highlighter.TokenKindCode()).data()))
                      .arg(length);
        expectedStart += length;
        highlighter.NextToken();
    }
    // The state is read only after the last token, since a string's closing quote or a trailing
    // backslash may change it late in the line.
    return {tokens.join(QLatin1Char(' ')), highlighter.LineState()};
}

// The column names and types must match the QFETCH calls in CheckScan, and their order must match
// the values that Row streams in. Each _data method has to call this before its first Row.
void ScanColumns()
{
    QTest::addColumn<QByteArray>("primer");
    QTest::addColumn<int>("startState");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("tokens");
    QTest::addColumn<int>("endState");
}

// The end state comes before the start state, the reverse of the order in time, because many rows
// leave out the start. With neither given, a row starts in rsUnKnown and demands that the line
// ends there too. A literal converted to QByteArray stops at its first NUL, so lines that hold one
// are built with an explicit length.
void Row(const char *name, const QByteArray &line, const char *tokens, int endState = rsUnKnown,
         int startState = rsUnKnown, const QByteArray &primer = {})
{
    QTest::newRow(name) << primer << startState << line << QString::fromLatin1(tokens) << endState;
}

// Lines that leave a quote in the instance: a one-quote string continued by a backslash.
const QByteArray SingleQuoteLeft = "x = 'a\\";
// The same line with the other quote, so that rows can show that the recorded quote decides: def"
// closes after this primer, while de"f stays string after SingleQuoteLeft.
const QByteArray DoubleQuoteLeft = "x = \"a\\";

} // namespace

// Qt Test calls each private slot and fills its table from the slot of the same name with _data
// appended. The table slots just forward to CheckScan, which is declared outside the slots so that
// Qt does not run it as a test of its own.
class PythonScannerTest : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words() { CheckScan(); }
    void everyWordOfTheTableTakesItsKindExactly();
    void dispatchOfEveryByte_data();
    void dispatchOfEveryByte() { CheckScan(); }
    void symbolsBlanksAndComments_data();
    void symbolsBlanksAndComments() { CheckScan(); }
    void unknownRunsAndUtf8_data();
    void unknownRunsAndUtf8() { CheckScan(); }
    void strings_data();
    void strings() { CheckScan(); }
    void continuedStrings_data();
    void continuedStrings() { CheckScan(); }
    void continuationQuoteIsHeldByTheInstance();
    void numbers_data();
    void numbers() { CheckScan(); }

private:
    static void CheckScan();
};

// Runs the current table row through Scan. QCOMPARE returns on failure, so the end state is
// compared only when the tokens agree.
void PythonScannerTest::CheckScan()
{
    QFETCH(QByteArray, primer);
    QFETCH(int, startState);
    QFETCH(QByteArray, line);
    QFETCH(QString, tokens);
    QFETCH(int, endState);
    const ScanResult result = Scan(primer, startState, line);
    QCOMPARE(result.tokens, tokens);
    QCOMPARE(result.endState, qintptr(endState));
}

void PythonScannerTest::words_data()
{
    ScanColumns();
    Row("print", "print", "tkKey:5");
    Row("lambda", "lambda", "tkKey:6");
    Row("yield", "yield", "tkKey:5");
    Row("None", "None", "tkNonKeyword:4");
    Row("True", "True", "tkNonKeyword:4");
    Row("self", "self", "tkNonKeyword:4");
    Row("xrange", "xrange", "tkNonKeyword:6");
    // The boundary of the table lookup: 14 bytes still match, while the 19 bytes of the next row
    // cannot match and fall back to an identifier.
    Row("longest known word", "NotImplemented", "tkNonKeyword:14");
    Row("longer than any known word", "NotImplementedError", "tkIdentifier:19");
    // Spelling counts letter by letter: print is a keyword, Print a plain identifier. The next two
    // rows show the same for None and True.
    Row("capital P", "Print", "tkIdentifier:5");
    Row("none in small letters", "none", "tkIdentifier:4");
    Row("TRUE in capitals", "TRUE", "tkIdentifier:4");
    // Exactly two underscores on both sides with something else between them make tkSystemDefined.
    // The shortest such word has five bytes, as in __a__; a third underscore on either side, or
    // nothing but underscores, gives an identifier.
    Row("__init__", "__init__", "tkSystemDefined:8");
    Row("five bytes __a__", "__a__", "tkSystemDefined:5");
    // The word table wins over the underscore form: this word has the shape of __init__ but takes
    // the kind of its entry.
    Row("__future__ is listed", "__future__", "tkNonKeyword:10");
    Row("__import__ is listed", "__import__", "tkNonKeyword:10");
    Row("four underscores", "____", "tkIdentifier:4");
    Row("five underscores", "_____", "tkIdentifier:5");
    Row("three before", "___init__", "tkIdentifier:9");
    Row("three after", "__init___", "tkIdentifier:9");
    Row("two before only", "__init", "tkIdentifier:6");
    Row("two after only", "init__", "tkIdentifier:6");
    Row("digit continues a word", "print2", "tkIdentifier:6");
    Row("inner underscore", "self_x", "tkIdentifier:6");
    Row("word ends at a symbol", "self.x", "tkNonKeyword:4 tkSymbol:1 tkIdentifier:1");
    Row("word ends at a blank", "if x", "tkKey:2 tkSpace:1 tkIdentifier:1");
    // A start state other than the default shows that words pass the state through instead of
    // resetting it.
    Row("words leave the state", "pass", "tkKey:4", rsANil, rsANil);
}

// Walks the scanner's own table, so a new entry is covered at once, and calls ClassifyWord
// directly without scanning a line.
void PythonScannerTest::everyWordOfTheTableTakesItsKindExactly()
{
    TSynPythonSyn highlighter;
    const TWordTable &table = TSynPythonSyn::WordTable();
    // A fixed count catches entries lost or added by mistake, which the loop alone would not
    // notice. Adding a word means raising this number.
    QCOMPARE(table.size(), std::size_t(95));
    for (const TWordKind &entry : table) {
        std::string word(entry.Word);
        QCOMPARE(highlighter.ClassifyWord(word.c_str()), entry.Kind);
        // The search ignores letter case, the match afterwards does not.
        for (char &c : word)
            c = std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c);
        // With its case flipped, None becomes nONE. Another kind is enough here, whichever it is,
        // because the underscore form can still apply to a flipped word.
        QVERIFY2(highlighter.ClassifyWord(word.c_str()) != entry.Kind, word.c_str());
    }
}

void PythonScannerTest::dispatchOfEveryByte_data()
{
    // Each byte followed by a single quote: the quote shows where the byte's token
    // ended, and a prefix letter takes it into a string.
    const QByteArray symbols = "!%&()*+,-/:;=[\\]^`{|}~<>";
    ScanColumns();
    // The branches run from special to general: r, R, u and U must be caught before isalpha, or
    // they would be expected as identifiers. The final else stops the test if a byte falls into no
    // class, so the branches together must cover all 256 values.
    for (int byte = 0; byte < 256; ++byte) {
        // The comparisons with character literals use the char, the ranges use the int. A char may
        // be signed, so byte 200 could turn negative and slip under the limit of 32.
        const char c = static_cast<char>(byte);
        const char *tokens;
        // A NUL ends the line at once, so not even the quote behind it is seen.
        if (byte == 0)
            tokens = "";
        else if (byte <= 32)
            tokens = "tkSpace:1 tkString:1";
        else if (c == '"' || c == '\'' || c == 'r' || c == 'R' || c == 'u' || c == 'U')
            tokens = "tkString:2";
        else if (c == '#')
            tokens = "tkComment:2";
        else if (c == '.')
            tokens = "tkSymbol:1 tkString:1";
        else if (std::isdigit(byte))
            tokens = "tkNumber:1 tkString:1";
        else if (std::isalpha(byte) || c == '_')
            tokens = "tkIdentifier:1 tkString:1";
        else if (c == '$' || c == '?' || c == '@' || byte >= 127)
            tokens = "tkUnknown:1 tkString:1";
        else if (symbols.contains(c))
            tokens = "tkSymbol:1 tkString:1";
        else
            QFAIL(qPrintable(QStringLiteral("byte %1 has no class").arg(byte)));
        // Rows are named by number, because many of these bytes cannot be printed.
        const QByteArray name = "#" + QByteArray::number(byte);
        // The added quote is never closed. Standing alone it is a string of one byte, and without
        // a trailing backslash the end state stays rsUnKnown.
        Row(name.constData(), QByteArray(1, c) + '\'', tokens);
    }
}

void PythonScannerTest::symbolsBlanksAndComments_data()
{
    ScanColumns();
    Row("empty line", "", "");
    // The pairs <>, <= and >= are the two-byte symbols. Nothing grows to three bytes, so <>=
    // splits into 2 and 1, and doubled signs such as << or == come out as two tokens.
    Row("<>", "<>", "tkSymbol:2");
    Row("<=", "<=", "tkSymbol:2");
    Row(">=", ">=", "tkSymbol:2");
    Row("<>=", "<>=", "tkSymbol:2 tkSymbol:1");
    Row("<<", "<<", "tkSymbol:1 tkSymbol:1");
    Row(">>", ">>", "tkSymbol:1 tkSymbol:1");
    Row("><", "><", "tkSymbol:1 tkSymbol:1");
    Row("==", "==", "tkSymbol:1 tkSymbol:1");
    Row("!=", "!=", "tkSymbol:1 tkSymbol:1");
    Row("**", "**", "tkSymbol:1 tkSymbol:1");
    Row("->", "->", "tkSymbol:1 tkSymbol:1");
    Row("=>", "=>", "tkSymbol:1 tkSymbol:1");
    Row("< at the line end", "<", "tkSymbol:1");
    Row("backslash outside a string", "\\", "tkSymbol:1");
    // CR followed by LF is joined, in this order only. In CR CR LF the first CR therefore stands
    // alone and the second one takes the LF.
    Row("CR LF is one blank", "\r\n", "tkSpace:2");
    Row("LF CR is two", "\n\r", "tkSpace:1 tkSpace:1");
    Row("CR CR LF", "\r\r\n", "tkSpace:1 tkSpace:2");
    // Eight bytes in one token: bytes from 1 to 32 run together as blanks, except LF and CR, which
    // start tokens of their own as the rows below show.
    Row("blanks, tabs and controls mix", " \t \x01\x0b\x0c\x1f ", "tkSpace:8");
    Row("blanks stop before LF", " \n", "tkSpace:1 tkSpace:1");
    Row("blanks stop before CR", " \r", "tkSpace:1 tkSpace:1");
    Row("blanks stop before #127", " \x7f", "tkSpace:1 tkUnknown:1");
    Row("blanks stop at NUL", QByteArray(" \0 ", 3), "tkSpace:1");
    Row("NUL ends the line", QByteArray("a\0b", 3), "tkIdentifier:1");
    Row("comment", "# a comment", "tkComment:11");
    Row("lone #", "#", "tkComment:1");
    // Lengths count bytes, not characters: two for the sign and blank, three for the letters and
    // two for the accented one make 7.
    Row("comment holds UTF-8", "# caf\xc3\xa9", "tkComment:7");
    Row("comment after code", "x # c", "tkIdentifier:1 tkSpace:1 tkComment:3");
    Row("LF ends a comment", "# a\nb", "tkComment:3 tkSpace:1 tkIdentifier:1");
    Row("CR ends a comment", "# a\rb", "tkComment:3 tkSpace:1 tkIdentifier:1");
    Row("quotes in a comment open nothing", "# '''", "tkComment:5");
    // A comment does not set a state either. The line ends in rsComment only because it began
    // there.
    Row("simple tokens leave the state", "# c", "tkComment:3", rsComment, rsComment);
}

void PythonScannerTest::unknownRunsAndUtf8_data()
{
    ScanColumns();
    // Unknown bytes are gathered into one run, which keeps the bytes of a UTF-8 letter in a single
    // token. The run does not split between letters, so two letters of two bytes give one token of
    // 4.
    Row("$?@ run", "$?@", "tkUnknown:3");
    Row("at sign then word", "@x", "tkUnknown:1 tkIdentifier:1");
    Row("decorator", "@property", "tkUnknown:1 tkIdentifier:8");
    Row("caf and accented e", "caf\xc3\xa9", "tkIdentifier:3 tkUnknown:2");
    Row("three-byte letter", "\xe2\x82\xac", "tkUnknown:3");
    Row("two letters of two bytes each", "\xc3\xa9\xc3\xa8", "tkUnknown:4");
    Row("run takes #127 and high bytes", "\x7f\x80\xff$", "tkUnknown:4");
    Row("lone continuation bytes", "\x80\x80", "tkUnknown:2");
    Row("run stops at a blank", "\xc3\xa9 x", "tkUnknown:2 tkSpace:1 tkIdentifier:1");
    // The literal is split in two because a hex escape takes every hex digit that follows, so the
    // 1 would otherwise become part of the escape.
    Row("run stops at a digit", "\xff" "1", "tkUnknown:1 tkNumber:1");
    Row("run stops at NUL", QByteArray("$\0$", 3), "tkUnknown:1");
    Row("UTF-8 inside a string", "'caf\xc3\xa9'", "tkString:7");
}

void PythonScannerTest::strings_data()
{
    ScanColumns();
    Row("'abc'", "'abc'", "tkString:5");
    Row("\"abc\"", "\"abc\"", "tkString:5");
    Row("''", "''", "tkString:2");
    // A backslash escapes the quote after it, but backslashes pair up first: one or three before a
    // quote keep the string open, two let it close.
    Row("escaped quote", "'a\\'b'", "tkString:6");
    Row("escaped double quote", "\"a\\\"b\"", "tkString:6");
    Row("paired backslashes", "'a\\\\'", "tkString:5");
    Row("paired backslashes, then code", "'a\\\\' + b",
        "tkString:5 tkSpace:1 tkSymbol:1 tkSpace:1 tkIdentifier:1");
    Row("three backslashes escape", "'a\\\\\\'b'", "tkString:8");
    Row("other quote inside", "'a\"b'", "tkString:5");
    // The third quote opens a new string that runs to the line end, hence the final token of
    // length 1.
    Row("string ends at its quote", "'ab'cd'", "tkString:4 tkIdentifier:2 tkString:1");
    Row("unterminated", "'abc", "tkString:4");
    Row("unterminated keeps any state", "'abc", "tkString:4", rsANil, rsANil);
    Row("backslash at the end continues", "'abc\\", "tkString:5", rsMultilineString3);
    // At the line end the last byte alone decides. Backslashes are not paired here as they are
    // before a quote.
    Row("two backslashes at the end continue too", "'abc\\\\", "tkString:6", rsMultilineString3);
    Row("double quote continues", "\"abc\\", "tkString:5", rsMultilineString3);
    // Each kind of triple quote has its own state, rsMultilineString for single and
    // rsMultilineString2 for double quotes, so the state alone tells a later line which quote
    // closes.
    Row("'''", "'''", "tkTrippleQuotedString:3", rsMultilineString);
    Row("\"\"\"", "\"\"\"", "tkTrippleQuotedString:3", rsMultilineString2);
    // Three quotes open and the fourth is content, so the string stays open. Six open and close
    // again, which brings the state back to rsUnKnown.
    Row("''''", "''''", "tkTrippleQuotedString:4", rsMultilineString);
    Row("''''''", "''''''", "tkTrippleQuotedString:6");
    Row("\"\"\"\"\"\"", "\"\"\"\"\"\"", "tkTrippleQuotedString:6");
    // Of the four quotes after the backslash the first is escaped and the other three close: 3 + 1
    // + 2 + 3 = 9 bytes.
    Row("escaped quote before the close", "'''a\\''''", "tkTrippleQuotedString:9");
    Row("paired backslashes before the close", "'''a\\\\'''", "tkTrippleQuotedString:9");
    Row("triple closes, then a word", "'''ab'''x", "tkTrippleQuotedString:8 tkIdentifier:1");
    Row("other triple quote inside", "\"\"\"a'''b", "tkTrippleQuotedString:8", rsMultilineString2);
    Row("r'\\d'", "r'\\d'", "tkString:5");
    Row("R'x'", "R'x'", "tkString:4");
    Row("r\"x\"", "r\"x\"", "tkString:4");
    Row("r'''x'''", "r'''x'''", "tkTrippleQuotedString:8");
    // The r prefix only joins the token. The backslash still shields the quote, so the string ends
    // at the last one, after 5 bytes.
    Row("raw string keeps the escape rule", "r'\\''", "tkString:5");
    Row("u'x'", "u'x'", "tkString:4");
    Row("U'x'", "U'x'", "tkString:4");
    Row("ur'x'", "ur'x'", "tkString:5");
    Row("UR'x'", "UR'x'", "tkString:5");
    Row("uR\"x\"", "uR\"x\"", "tkString:5");
    Row("ur'''x'''", "ur'''x'''", "tkTrippleQuotedString:9");
    // The letters r, u and ur are a prefix only when a quote follows directly. Otherwise they
    // begin an ordinary word, which may be a keyword such as raise.
    Row("urllib", "urllib", "tkIdentifier:6");
    Row("raise", "raise", "tkKey:5");
    Row("return", "return", "tkKey:6");
    Row("lone r at the line end", "r", "tkIdentifier:1");
    Row("u then blank", "u x", "tkIdentifier:1 tkSpace:1 tkIdentifier:1");
    Row("ur then blank", "ur x", "tkIdentifier:2 tkSpace:1 tkIdentifier:1");
    Row("b is no prefix", "b'x'", "tkIdentifier:1 tkString:3");
    // The line break belongs to the token here: quote, a and LF make 3. The last quote then opens
    // a new string.
    Row("LF ends a one-quote string inside it", "'a\nb'", "tkString:3 tkIdentifier:1 tkString:1");
    Row("CR ends a one-quote string inside it", "'a\rb'", "tkString:3 tkIdentifier:1 tkString:1");
    Row("LF in a triple string is its own token", "'''a\nb",
        "tkTrippleQuotedString:4 tkSpace:1 tkTrippleQuotedString:1", rsMultilineString);
}

void PythonScannerTest::continuedStrings_data()
{
    ScanColumns();
    // Continued by a trailing backslash.
    Row("quote closes", "def' + x", "tkString:4 tkSpace:1 tkSymbol:1 tkSpace:1 tkIdentifier:1", rsUnKnown,
        rsMultilineString3, SingleQuoteLeft);
    Row("double quote closes", "def\" + x", "tkString:4 tkSpace:1 tkSymbol:1 tkSpace:1 tkIdentifier:1",
        rsUnKnown, rsMultilineString3, DoubleQuoteLeft);
    Row("the other quote does not close", "de\"f", "tkString:4", rsUnKnown, rsMultilineString3,
        SingleQuoteLeft);
    Row("escaped quote", "ab\\'cd'x", "tkString:7 tkIdentifier:1", rsUnKnown, rsMultilineString3,
        SingleQuoteLeft);
    // Without another backslash the string ends with the line, although no quote closed it.
    Row("ends with the line", "abc", "tkString:3", rsUnKnown, rsMultilineString3, SingleQuoteLeft);
    Row("backslash continues again", "abc\\", "tkString:4", rsMultilineString3, rsMultilineString3,
        SingleQuoteLeft);
    // An empty line has no token that could end the string, so the state passes through, unlike
    // the line abc above.
    Row("empty line keeps the state", "", "", rsMultilineString3, rsMultilineString3, SingleQuoteLeft);
    Row("# is string", "#x", "tkString:2", rsUnKnown, rsMultilineString3, SingleQuoteLeft);
    // A continued string stops in front of the LF, which becomes a blank of its own. A string
    // opened on the same line takes the LF with it.
    Row("LF ends it, before the LF", "ab\nc'", "tkString:2 tkSpace:1 tkIdentifier:1 tkString:1", rsUnKnown,
        rsMultilineString3, SingleQuoteLeft);
    // The empty primer leaves no quote in the new instance. Neither kind of quote closes then, and
    // all 5 bytes are string.
    Row("no quote recorded: string to the end", "a'b\"c", "tkString:5", rsUnKnown, rsMultilineString3);
    Row("no quote recorded, backslash at the end", "a\\", "tkString:2", rsMultilineString3,
        rsMultilineString3);
    // Inside triple quotes.
    Row("closing triple quote", "more'''x", "tkTrippleQuotedString:7 tkIdentifier:1", rsUnKnown,
        rsMultilineString);
    Row("closing triple double quote", "more\"\"\"x", "tkTrippleQuotedString:7 tkIdentifier:1", rsUnKnown,
        rsMultilineString2);
    Row("the other triple quote does not close", "a\"\"\"b", "tkTrippleQuotedString:5", rsMultilineString,
        rsMultilineString);
    Row("escaped quote at the end", "abc\\'", "tkTrippleQuotedString:5", rsMultilineString,
        rsMultilineString);
    // The second backslash counts as a single one and escapes the first quote. Two quotes are
    // left, too few to close, so the state stays. In a string opened on the same line the two
    // backslashes would pair up.
    Row("first byte's backslash is not counted", "\\\\'''", "tkTrippleQuotedString:5", rsMultilineString,
        rsMultilineString);
    // After the first escaped quote the scan skips the second backslash, which therefore escapes
    // nothing, and the three quotes that follow close the string.
    Row("byte after an escaped quote is stepped over", "\\'\\'''", "tkTrippleQuotedString:6", rsUnKnown,
        rsMultilineString);
    // The skipped byte is the LF, so it does not split the token: all 4 bytes are one string.
    Row("LF after an escaped quote is stepped over", "\\'\nx", "tkTrippleQuotedString:4", rsMultilineString,
        rsMultilineString);
    Row("# and words are string", "# if x", "tkTrippleQuotedString:6", rsMultilineString2,
        rsMultilineString2);
    Row("empty line keeps a triple state", "", "", rsMultilineString2, rsMultilineString2);
    Row("LF inside ends the token", "a\nb'''", "tkTrippleQuotedString:1 tkSpace:1 tkTrippleQuotedString:4",
        rsUnKnown, rsMultilineString);
    Row("CR LF at the start", "\r\nx", "tkSpace:2 tkTrippleQuotedString:1", rsMultilineString,
        rsMultilineString);
    // Every other state is outside a string.
    Row("rsANil opens a string", "'''x", "tkTrippleQuotedString:4", rsMultilineString, rsANil);
    Row("rsComment is no comment", "x", "tkIdentifier:1", rsComment, rsComment);
    // States without a name are scanned like code and can still be replaced, here by the triple
    // quote.
    Row("unnamed state 6", "x '''", "tkIdentifier:1 tkSpace:1 tkTrippleQuotedString:3", rsMultilineString, 6);
    Row("negative state", "'a'", "tkString:3", -1, -1);
}

// The line state says that a string continues but not with which quote. This test scans four lines
// in sequence and then goes back to one of them, to show what follows from that.
void PythonScannerTest::continuationQuoteIsHeldByTheInstance()
{
    const QList<QByteArray> lines = {"s = 'abc\\", "def' + x", "t = \"xyz\\", "end\" + y"};
    TSynPythonSyn highlighter;
    QList<qintptr> states;
    QStringList secondLineTokens;
    highlighter.ClearLineState();
    for (const QByteArray &line : lines) {
        // One state is stored per finished line, so the size of the list is also the index of the
        // line being scanned. RestoreLineState is not called in between: the instance carries its
        // state on by itself.
        highlighter.BeginLine(line.constData(), int(states.size()));
        while (!highlighter.AtLineEnd()) {
            if (states.size() == 1)
                secondLineTokens << QString::fromStdString(highlighter.TokenText());
            highlighter.NextToken();
        }
        states << highlighter.LineState();
    }
    QCOMPARE(states, (QList<qintptr>{rsMultilineString3, rsUnKnown, rsMultilineString3, rsUnKnown}));
    QCOMPARE(secondLineTokens, (QStringList{"def'", " ", "+", " ", "x"}));

    // Painting line 2 again: the instance now holds the double quote of line 3.
    highlighter.RestoreLineState(states[0]);
    // The restored state is rsMultilineString3, but the line holds no double quote. Its single
    // quote no longer closes, so all 8 bytes are one string token.
    highlighter.BeginLine(lines[1].constData(), 1);
    QCOMPARE(highlighter.TokenKindCode(), std::int32_t(tkString));
    QCOMPARE(highlighter.TokenText(), std::string("def' + x"));
    highlighter.NextToken();
    QVERIFY(highlighter.AtLineEnd());
    QCOMPARE(highlighter.LineState(), qintptr(rsUnKnown));
}

void PythonScannerTest::numbers_data()
{
    ScanColumns();
    // Each text in a group must come out as one single token of the group's kind, malformed ones
    // included: they are taken whole as tkUnknown instead of being split. A later part can still
    // change the kind: 017 is tkOct, 0178 is tkUnknown, and 0178.5 is tkFloat.
    const struct {
        const char *texts;
        const char *kind;
    } wholeText[] = {
        {"0 123", "tkNumber"},
        {"0x1F 0X1f 0x1e5 0xaF 0x 0xL 0x1Fl", "tkHex"},
        {"0xg 0x1j 0x1.5 0x.5", "tkUnknown"},
        {"017 00 0777 017L 00L 0777L", "tkOct"},
        {"07.5 07e1 017e5 07j", "tkFloat"},
        {"017e 07..", "tkUnknown"},
        {"08 09 089 0178 0778", "tkUnknown"},
        {"09.5 0178.5 08e1 08j 09j", "tkFloat"},
        {"08.. 08... 09...", "tkUnknown"},
        {"0o17 0b101", "tkUnknown"},
        {"0L 0l 1l 10L 9L 08L", "tkUnknown"},
        {"0j 1J 1.5j 5.j 1e5j 1E5J .5e-3j", "tkFloat"},
        {"0e5 0E1 1e5 1e+5 12.5e-3 1.e5 0.e1 1.5e3", "tkFloat"},
        {"0.5 5. .5", "tkFloat"},
        {"1e 1e+ 1e- 1e+x 1ee 3.14e .5e", "tkUnknown"},
        {"1e5L 1.5L 1e5e3 1e5.2", "tkUnknown"},
        {"1x 1if 123abc 1_000 1__ 1.real", "tkUnknown"},
        {"1..2 1.. 1.2.3 1.5.. 1.5.x 0.. 0... .5..", "tkUnknown"},
    };
    for (const auto &group : wholeText) {
        // The texts are separated by exactly one blank, since a second one would produce an empty
        // text and with it a row that expects a token of length 0.
        for (const QByteArray &text : QByteArray(group.texts).split(' ')) {
            // The inner brackets are needed: they make a QByteArray first, as two plain char
            // pointers cannot be added.
            const QByteArray tokens = group.kind + (":" + QByteArray::number(text.size()));
            Row(text.constData(), text, tokens.constData());
        }
    }
    Row("1+2", "1+2", "tkNumber:1 tkSymbol:1 tkNumber:1");
    Row("0x1F+1", "0x1F+1", "tkHex:4 tkSymbol:1 tkNumber:1");
    // Three dots after a complete number stay a symbol of their own. Two dots, as in 1.. above,
    // make the number malformed.
    Row("0x1F...", "0x1F...", "tkHex:4 tkSymbol:3");
    Row("07...", "07...", "tkOct:2 tkSymbol:3");
    Row("1...", "1...", "tkNumber:1 tkSymbol:3");
    Row("1.2...", "1.2...", "tkFloat:3 tkSymbol:3");
    Row("1e5...", "1e5...", "tkFloat:3 tkSymbol:3");
    // Three dots are one symbol, two dots are two symbols of one byte.
    Row("...", "...", "tkSymbol:3");
    Row("..", "..", "tkSymbol:1 tkSymbol:1");
    Row(".", ".", "tkSymbol:1");
    Row(".x", ".x", "tkSymbol:1 tkIdentifier:1");
    Row("a blank ends a number", "12 x", "tkNumber:2 tkSpace:1 tkIdentifier:1");
    Row("a high byte ends a number", "1\xc3\xa9", "tkNumber:1 tkUnknown:2");
    Row("0x then a symbol", "0x)", "tkHex:2 tkSymbol:1");
    Row("08 then a blank is malformed, blank not taken", "08 ", "tkUnknown:2 tkSpace:1");
    // A malformed run takes letters, digits and dots, so 1abc.d gives 6 bytes, and the plus sign
    // ends it.
    Row("malformed run stops at a symbol", "1abc.d+1", "tkUnknown:6 tkSymbol:1 tkNumber:1");
    // The digit belongs to the word x1. The dot then meets a digit and starts the number .5.
    Row("a word's digits are no number", "x1.5", "tkIdentifier:2 tkFloat:2");
    Row("numbers leave the state", "1.5", "tkFloat:3", rsANil, rsANil);
}

// The macro supplies main() and creates no application object, which these tests do not need. The
// moc output is included below it because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(PythonScannerTest)
#include "tst_PythonScanner.moc"
