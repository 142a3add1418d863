#include "SynHighlighterPython.h"

#include "ByteRuns.h"
#include "PlaceableHighlighters.h"

#include <algorithm>
#include <memory>

namespace {

// Built by the first WordTable() call, freed when the program ends.
std::unique_ptr<TWordTable> SharedWordTable;

constexpr std::string_view ReservedWords[] = {
    "and", "assert", "break", "class", "continue", "def", "del", "elif", "else", "except",
    "exec", "finally", "for", "from", "global", "if", "import", "in", "is", "lambda",
    "not", "or", "pass", "print", "raise", "return", "try", "while", "yield",
};

constexpr std::string_view OtherKnownWords[] = {
    "__future__", "__import__", "abs", "apply", "as", "buffer", "callable", "chr", "cmp",
    "coerce", "compile", "complex", "delattr", "dict", "dir", "divmod", "eval", "execfile",
    "False", "file", "filter", "float", "getattr", "globals", "hasattr", "hash", "help",
    "hex", "id", "input", "int", "intern", "isinstance", "issubclass", "iter", "len",
    "list", "locals", "long", "None", "NotImplemented", "map", "max", "min", "oct", "open",
    "ord", "pow", "range", "raw_input", "reduce", "reload", "repr", "round", "self",
    "setattr", "slice", "str", "True", "tuple", "type", "unichr", "unicode", "vars",
    "xrange", "zip",
};

using ByteSet = std::array<bool, 256>;

constexpr ByteSet MakeByteSet(bool (*member)(unsigned))
{
    ByteSet set{};
    for (unsigned byte = 0; byte < 256; ++byte)
        set[byte] = member(byte);
    return set;
}

constexpr bool IsAsciiLetter(unsigned byte) { return (byte | 0x20) - 'a' < 26u; }
constexpr bool IsDigitByte(unsigned byte) { return byte - '0' < 10u; }

// Bytes of a word token: ASCII letters, digits and "_", never bytes from 128 up.
constexpr ByteSet WordBytes = MakeByteSet([](unsigned b) { return IsAsciiLetter(b) || IsDigitByte(b) || b == '_'; });
// Control bytes and the blank, apart from NUL, LF and CR.
constexpr ByteSet BlankBytes = MakeByteSet([](unsigned b) { return b >= 1 && b <= 32 && b != '\n' && b != '\r'; });
// Everything but NUL, LF and CR, which end comments and strings.
constexpr ByteSet CommentBytes = MakeByteSet([](unsigned b) { return b != 0 && b != '\n' && b != '\r'; });
// The bytes a string scan steps over without a second look: all but the line's
// end, the backslash and the string's quote. A quote that is NUL matches nothing.
constexpr ByteSet PlainStringBytes = MakeByteSet([](unsigned b) { return CommentBytes[b] && b != '\\'; });
constexpr ByteSet PlainSingleQuotedBytes = MakeByteSet([](unsigned b) { return PlainStringBytes[b] && b != '\''; });
constexpr ByteSet PlainDoubleQuotedBytes = MakeByteSet([](unsigned b) { return PlainStringBytes[b] && b != '"'; });
constexpr ByteSet HexDigits = MakeByteSet([](unsigned b) { return IsDigitByte(b) || (b | 0x20) - 'a' < 6u; });

inline bool In(const ByteSet &set, char c) { return set[static_cast<unsigned char>(c)]; }
inline bool IsDigit(char c) { return IsDigitByte(static_cast<unsigned char>(c)); }
inline bool IsLineEnd(char c) { return !In(CommentBytes, c); }

// The first byte from p on that is not in the set. No set holds NUL, so the scan
// stops at the line's end at the latest; four bytes a round keep the jumps back few.
inline const char *SkipWhile(const ByteSet &set, const char *p)
{
    for (;; p += 4) {
        if (!In(set, p[0]))
            return p;
        if (!In(set, p[1]))
            return p + 1;
        if (!In(set, p[2]))
            return p + 2;
        if (!In(set, p[3]))
            return p + 3;
    }
}

// The first byte from p on that is a line end, a backslash or the quote.
inline const char *SkipPlainStringBytes(const char *p, char quote)
{
    return SkipWhile(quote == '\'' ? PlainSingleQuotedBytes : quote == '"' ? PlainDoubleQuotedBytes : PlainStringBytes, p);
}

// The three string states are consecutive: one test covers them.
constexpr bool InString(TRangeState range)
{
    return static_cast<std::uint32_t>(range - rsMultilineString) <= rsMultilineString3 - rsMultilineString;
}

// The kind of a word in neither list: a system name has five or more bytes, two
// "_" on each side and no third one next to them.
TtkTokenKind KindByShape(const char *word, std::int32_t length)
{
    const bool systemName = length >= 5 && word[0] == '_' && word[1] == '_' && word[2] != '_'
                            && word[length - 1] == '_' && word[length - 2] == '_' && word[length - 3] != '_';
    return systemName ? tkSystemDefined : tkIdentifier;
}

// The word list is filled before the hash is built from it.
SortedStringList<TtkTokenKind> FilledWordList()
{
    SortedStringList<TtkTokenKind> list;
    for (const TWordKind &entry : TSynPythonSyn::WordTable())
        list.Add(entry.Word, entry.Kind);
    return list;
}

// WordList's words with their kinds, for the hash.
std::vector<WordHash<TtkTokenKind>::Word> WordsOf(const SortedStringList<TtkTokenKind> &list)
{
    std::vector<WordHash<TtkTokenKind>::Word> words;
    for (std::size_t i = 0; i < list.Count(); ++i)
        words.push_back({list[i].Text, list[i].Object});
    return words;
}

// A line with nothing in it, padded for ScanLine.
constexpr char EmptyLine[TSynCustomHighlighter::LinePadding] = {};

const bool Registered = [] {
    RegisterPlaceableHighlighter({"TSynPythonSyn", []() -> std::unique_ptr<TSynCustomHighlighter> {
                                      return std::make_unique<TSynPythonSyn>();
                                  }});
    return true;
}();

} // namespace

TSynPythonSyn::TSynPythonSyn() : WordList(FilledWordList()), WordIndex(WordsOf(WordList))
{
    CurrentRange = rsUnKnown;

    const auto attribute = [this](const char *name, TColor foreground, TFontStyles style) {
        auto created = std::make_unique<TSynHighlighterAttributes>(name, name);
        created->SetForeground(foreground);
        created->SetStyle(style);
        return AddAttribute(std::move(created));
    };
    CommentAttri = attribute("Comment", clGray, {fsItalic});
    IdentifierAttri = attribute("Identifier", clNone, {});
    KeyAttri = attribute("Reserved word", clNone, {fsBold});
    NonKeyAttri = attribute("Non-reserved keyword", clNavy, {fsBold});
    SystemAttri = attribute("System functions and variables", clNone, {fsBold});
    NumberAttri = attribute("Number", clBlue, {});
    HexAttri = attribute("Hexadecimal", clBlue, {});
    OctalAttri = attribute("Octal", clBlue, {});
    FloatAttri = attribute("Float", clBlue, {});
    SpaceAttri = attribute("Space", clNone, {});
    StringAttri = attribute("String", clBlue, {});
    DocStringAttri = attribute("Documentation", clTeal, {});
    SymbolAttri = attribute("Symbol", clNone, {});
    ErrorAttri = attribute("SyntaxError", clRed, {});

    InstallChangeHandler();
    BuildDispatchTable();
    SetDefaultFilter("Python Files (*.py)|*.py");
}

const TWordTable &TSynPythonSyn::WordTable()
{
    if (!SharedWordTable) {
        SharedWordTable = std::make_unique<TWordTable>();
        for (std::string_view word : ReservedWords)
            SharedWordTable->push_back({word, tkKey});
        for (std::string_view word : OtherKnownWords)
            SharedWordTable->push_back({word, tkNonKeyword});
    }
    return *SharedWordTable;
}

TSynHighlighterAttributes *TSynPythonSyn::DefaultAttributeFor(std::int32_t index) const
{
    switch (index) {
    case 0: return CommentAttri;
    case 2: return KeyAttri;
    case 4: return SpaceAttri;
    case 5: return SymbolAttri;
    default: return nullptr;
    }
}

std::bitset<256> TSynPythonSyn::WordCharacters() const
{
    std::bitset<256> characters;
    for (unsigned byte = 0; byte < 256; ++byte)
        characters[byte] = In(WordBytes, static_cast<char>(byte)) || byte >= 128;
    return characters;
}

std::string TSynPythonSyn::SampleText() const
{
    return "#!/usr/local/bin/python\r\n"
           "import string, sys\r\n"
           "\"\"\" If no arguments were given, print a helpful message \"\"\"\r\n"
           "if len(sys.argv)==1:\r\n"
           "    print 'Usage: celsius temp1 temp2 ...'\r\n"
           "    sys.exit(0)";
}

std::string TSynPythonSyn::LanguageTitle() const
{
    return "Python";
}

std::string TSynPythonSyn::TokenText() const
{
    return std::string(LineText + TokenStartPosition, ScanPosition - TokenStartPosition);
}

void TSynPythonSyn::RestoreLineState(std::intptr_t state)
{
    CurrentRange = static_cast<TRangeState>(static_cast<std::int32_t>(state));
}

void TSynPythonSyn::BeginLine(const char *text, std::int32_t)
{
    LineText = text ? text : "";
    ScanPosition = 0;
    NextToken();
}

void TSynPythonSyn::NextToken()
{
    ScanToken();
}

void TSynPythonSyn::ScanLine(const char *text, std::int32_t, TSynLineTokens &tokens)
{
    LineText = text ? text : EmptyLine;
    ScanPosition = 0;
    WideRuns = true;
    tokens.Clear();
    for (ScanToken(); CurrentToken != tkNull; ScanToken())
        tokens.Add({TokenStartPosition, ScanPosition - TokenStartPosition, TokenStyle()});
    WideRuns = false;
}

[[gnu::always_inline]] inline void TSynPythonSyn::ScanToken()
{
    TokenStartPosition = ScanPosition;
    if (InString(CurrentRange)) [[unlikely]] {
        ContinueString(CurrentRange == rsMultilineString    ? '\''
                       : CurrentRange == rsMultilineString2 ? '"'
                                                            : ContinuationQuote);
        return;
    }
    DispatchTable[static_cast<unsigned char>(LineText[ScanPosition])](*this);
}

// No two of the words are equal when letter case is ignored, so the one that a
// search ignoring letter case would find counts exactly when it is equal byte
// for byte: the hash finds it.
TtkTokenKind TSynPythonSyn::ClassifyWord(const char *start)
{
    WordStart = start;
    WordLength = static_cast<std::int32_t>(SkipWord(start) - start);
    if (const TtkTokenKind *kind = WordIndex.Find(start, WordLength))
        return *kind;
    return KindByShape(start, WordLength);
}

const char *TSynPythonSyn::SkipBlanks(const char *p) const
{
    return WideRuns ? ByteRuns::SkipBlanks(p) : SkipWhile(BlankBytes, p);
}

const char *TSynPythonSyn::SkipToLineEnd(const char *p) const
{
    return WideRuns ? ByteRuns::SkipToLineEnd(p) : SkipWhile(CommentBytes, p);
}

const char *TSynPythonSyn::SkipWord(const char *p) const
{
    return WideRuns ? ByteRuns::SkipWord(p) : SkipWhile(WordBytes, p);
}

std::int32_t TSynPythonSyn::SkipStringBytes(std::int32_t position, char quote) const
{
    const char *p = LineText + position;
    return static_cast<std::int32_t>((WideRuns ? ByteRuns::SkipStringBytes(p, quote) : SkipPlainStringBytes(p, quote))
                                     - LineText);
}

template <void (TSynPythonSyn::*Scanner)()>
void TSynPythonSyn::Bound(TSynPythonSyn &self)
{
    (self.*Scanner)();
}

void TSynPythonSyn::BuildDispatchTable()
{
    for (unsigned byte = 0; byte < 256; ++byte) {
        TScanner scanner = &Bound<&TSynPythonSyn::ScanSymbol>;
        switch (byte) {
        case 0: scanner = &Bound<&TSynPythonSyn::ScanLineEnd>; break;
        case '\n': scanner = &Bound<&TSynPythonSyn::ScanLineFeed>; break;
        case '\r': scanner = &Bound<&TSynPythonSyn::ScanCarriageReturn>; break;
        case '"': scanner = &Bound<&TSynPythonSyn::ScanDoubleQuoted>; break;
        case '#': scanner = &Bound<&TSynPythonSyn::ScanComment>; break;
        case '\'': scanner = &Bound<&TSynPythonSyn::ScanSingleQuoted>; break;
        case '<': scanner = &Bound<&TSynPythonSyn::ScanLess>; break;
        case '>': scanner = &Bound<&TSynPythonSyn::ScanGreater>; break;
        case 'R': case 'r': scanner = &Bound<&TSynPythonSyn::ScanRawPrefix>; break;
        case 'U': case 'u': scanner = &Bound<&TSynPythonSyn::ScanUnicodePrefix>; break;
        case '$': case '?': case '@': scanner = &Bound<&TSynPythonSyn::ScanUnknown>; break;
        case '.': scanner = &Bound<&TSynPythonSyn::ScanNumber>; break;
        default:
            if (BlankBytes[byte])
                scanner = &Bound<&TSynPythonSyn::ScanBlanks>;
            else if (IsDigitByte(byte))
                scanner = &Bound<&TSynPythonSyn::ScanNumber>;
            else if (IsAsciiLetter(byte) || byte == '_')
                scanner = &Bound<&TSynPythonSyn::ScanWord>;
            else if (byte >= 127)
                scanner = &Bound<&TSynPythonSyn::ScanUnknown>;
        }
        DispatchTable[byte] = scanner;
    }
}

// Simple tokens.

void TSynPythonSyn::ScanLineEnd()
{
    CurrentToken = tkNull;
}

void TSynPythonSyn::ScanBlanks()
{
    CurrentToken = tkSpace;
    // Most runs are one blank between two tokens.
    const char *next = LineText + ScanPosition + 1;
    ScanPosition = static_cast<std::int32_t>((In(BlankBytes, *next) ? SkipBlanks(next) : next) - LineText);
}

void TSynPythonSyn::ScanLineFeed()
{
    CurrentToken = tkSpace;
    ++ScanPosition;
}

void TSynPythonSyn::ScanCarriageReturn()
{
    CurrentToken = tkSpace;
    ScanPosition += LineText[ScanPosition + 1] == '\n' ? 2 : 1;
}

void TSynPythonSyn::ScanComment()
{
    CurrentToken = tkComment;
    ScanPosition = static_cast<std::int32_t>(SkipToLineEnd(LineText + ScanPosition + 1) - LineText);
}

void TSynPythonSyn::ScanLess()
{
    CurrentToken = tkSymbol;
    const char next = LineText[ScanPosition + 1];
    ScanPosition += next == '=' || next == '>' ? 2 : 1;
}

void TSynPythonSyn::ScanGreater()
{
    CurrentToken = tkSymbol;
    ScanPosition += LineText[ScanPosition + 1] == '=' ? 2 : 1;
}

void TSynPythonSyn::ScanSymbol()
{
    CurrentToken = tkSymbol;
    ++ScanPosition;
}

// Takes ClassifyWord in: a word is every fourth token.
[[gnu::flatten]] void TSynPythonSyn::ScanWord()
{
    CurrentToken = ClassifyWord(LineText + ScanPosition);
    ScanPosition += WordLength;
}

void TSynPythonSyn::ScanUnknown()
{
    CurrentToken = tkUnknown;
    ++ScanPosition;
    for (;;) {
        const unsigned char byte = LineText[ScanPosition];
        const bool continuation = byte >= 128 && byte <= 191;
        if (!continuation && (byte == 0 || DispatchTable[byte] != &Bound<&TSynPythonSyn::ScanUnknown>))
            break;
        ++ScanPosition;
    }
}

// Strings.

// The backslash at the given position escapes the quote after it: an odd run of
// backslashes ends there. The look-back never examines the line's first byte.
bool TSynPythonSyn::QuoteEscapedAt(std::int32_t backslash, char quote) const
{
    if (quote == '\0' || LineText[backslash + 1] != quote)
        return false;
    std::int32_t count = 1;
    for (std::int32_t i = backslash - 1; i >= 1 && LineText[i] == '\\'; --i)
        ++count;
    return count % 2 == 1;
}

void TSynPythonSyn::ScanSingleQuoted()
{
    ScanQuoted('\'', rsMultilineString);
}

void TSynPythonSyn::ScanDoubleQuoted()
{
    ScanQuoted('"', rsMultilineString2);
}

void TSynPythonSyn::ScanQuoted(char quote, TRangeState tripleState)
{
    CurrentToken = tkString;
    if (LineText[ScanPosition + 1] == quote && LineText[ScanPosition + 2] == quote) {
        CurrentToken = tkTrippleQuotedString;
        ScanPosition += 3;
        CurrentRange = tripleState;
        for (;;) {
            ScanPosition = SkipStringBytes(ScanPosition, quote);
            const char c = LineText[ScanPosition];
            if (IsLineEnd(c)) // the state stays: the next line goes on with the string
                return;
            if (c == quote && LineText[ScanPosition + 1] == quote && LineText[ScanPosition + 2] == quote) {
                CurrentRange = rsUnKnown;
                ScanPosition += 3;
                return;
            }
            ScanPosition += c == '\\' && QuoteEscapedAt(ScanPosition, quote) ? 2 : 1;
        }
    }
    // One quote: step over the opening quote, then on to the closing one.
    ++ScanPosition;
    for (;;) {
        ScanPosition = SkipStringBytes(ScanPosition, quote);
        const char c = LineText[ScanPosition];
        if (c == quote)
            break;
        if (IsLineEnd(c)) {
            if (LineText[ScanPosition - 1] == '\\') {
                ContinuationQuote = quote;
                CurrentRange = rsMultilineString3;
            }
            break;
        }
        ScanPosition += QuoteEscapedAt(ScanPosition, quote) ? 2 : 1;
    }
    // Past the closing quote, or past the LF or CR that ended the string.
    if (LineText[ScanPosition] != '\0')
        ++ScanPosition;
}

void TSynPythonSyn::ScanRawPrefix()
{
    switch (LineText[ScanPosition + 1]) {
    case '\'': ++ScanPosition; ScanSingleQuoted(); break;
    case '"': ++ScanPosition; ScanDoubleQuoted(); break;
    default: ScanWord();
    }
}

void TSynPythonSyn::ScanUnicodePrefix()
{
    const char next = LineText[ScanPosition + 1];
    if (next == 'r' || next == 'R') {
        const char afterNext = LineText[ScanPosition + 2];
        if (afterNext == '\'' || afterNext == '"')
            ++ScanPosition;
    }
    ScanRawPrefix();
}

void TSynPythonSyn::ContinueString(char quote)
{
    CurrentToken = CurrentRange == rsMultilineString3 ? tkString : tkTrippleQuotedString;
    switch (LineText[ScanPosition]) {
    case '\0': ScanLineEnd(); return;
    case '\n': ScanLineFeed(); return;
    case '\r': ScanCarriageReturn(); return;
    }
    if (CurrentRange == rsMultilineString3) {
        for (;;) {
            ScanPosition = SkipStringBytes(ScanPosition, quote);
            const char c = LineText[ScanPosition];
            if (IsLineEnd(c)) // tested first: a quote that is still NUL closes nothing
                break;
            if (c == quote) {
                ++ScanPosition;
                CurrentRange = rsUnKnown;
                return;
            }
            ScanPosition += QuoteEscapedAt(ScanPosition, quote) ? 2 : 1;
        }
        // Without a backslash before the line end the string ends with the line.
        if (LineText[ScanPosition - 1] != '\\')
            CurrentRange = rsUnKnown;
        return;
    }
    for (;;) {
        ScanPosition = SkipStringBytes(ScanPosition, quote);
        const char c = LineText[ScanPosition];
        if (IsLineEnd(c)) // the token ends before it, the state stays
            return;
        if (c == '\\' && QuoteEscapedAt(ScanPosition, quote)) {
            ScanPosition += 2;
            if (LineText[ScanPosition] == '\0')
                return;
        }
        // The byte after an escaped quote is only tested as a closing triple quote,
        // then stepped over whatever it is.
        if (LineText[ScanPosition] == quote && LineText[ScanPosition + 1] == quote
            && LineText[ScanPosition + 2] == quote) {
            ScanPosition += 3;
            CurrentRange = rsUnKnown;
            return;
        }
        ++ScanPosition;
    }
}

// Numbers: a state machine over the bytes of one literal.

void TSynPythonSyn::ScanNumber()
{
    constexpr bool GoOn = true;
    constexpr bool Stop = false;
    char current = LineText[ScanPosition];
    int state = 0;
    const auto next = [this](int ahead) { return LineText[ScanPosition + ahead]; };

    const auto NumberMalformed = [&] {
        CurrentToken = tkUnknown;
        while (In(WordBytes, LineText[ScanPosition]) || LineText[ScanPosition] == '.')
            ++ScanPosition;
        return Stop;
    };
    // A point followed by two more begins an ellipsis and is not taken.
    const auto NumberTakePoint = [&] {
        if (next(1) == '.' && next(2) == '.')
            return false;
        state = 1;
        CurrentToken = tkFloat;
        return true;
    };
    const auto NumberTakeExponent = [&] {
        state = 5;
        CurrentToken = tkFloat;
        if (next(1) == '+' || next(1) == '-')
            ++ScanPosition;
        if (IsDigit(next(1)))
            return GoOn;
        ++ScanPosition;
        return NumberMalformed();
    };
    const auto TakeAndStop = [&] {
        ++ScanPosition;
        return Stop;
    };
    const auto EndUnlessWordByte = [&] { return In(WordBytes, current) ? NumberMalformed() : Stop; };

    const auto NumberFirstChar = [&] {
        const char following = next(0);
        if (current == '.') {
            if (IsDigit(following)) {
                ++ScanPosition;
                CurrentToken = tkFloat;
                state = 1;
                return GoOn;
            }
            if (following == '.' && next(1) == '.')
                ScanPosition += 2;
            CurrentToken = tkSymbol;
            return Stop;
        }
        if (current == '0') {
            if (following == 'x' || following == 'X') {
                ++ScanPosition;
                CurrentToken = tkHex;
                state = 3;
            } else if (following == '.') {
                ++ScanPosition;
                CurrentToken = tkFloat;
                state = 1;
            } else if (IsDigit(following)) {
                ++ScanPosition;
                const bool octal = following <= '7';
                CurrentToken = octal ? tkOct : tkFloat;
                state = octal ? 4 : 2;
            }
        }
        return GoOn;
    };

    const auto NumberStart = [&] {
        if (IsDigit(current))
            return GoOn;
        switch (current) {
        case 'e': case 'E': return NumberTakeExponent();
        case 'j': case 'J': CurrentToken = tkFloat; return TakeAndStop();
        case '.': return NumberTakePoint() ? GoOn : Stop;
        default: return EndUnlessWordByte();
        }
    };
    const auto NumberAfterPoint = [&] {
        if (IsDigit(current))
            return GoOn;
        switch (current) {
        case 'e': case 'E': return NumberTakeExponent();
        case 'j': case 'J': return TakeAndStop();
        case '.': return NumberTakePoint() ? NumberMalformed() : Stop;
        default: return EndUnlessWordByte();
        }
    };
    // Digits after a leading 0 that are valid only as a float: anything else
    // makes the number malformed.
    const auto NumberNeedsFloat = [&] {
        if (IsDigit(current))
            return GoOn;
        switch (current) {
        case 'e': case 'E': return NumberTakeExponent();
        case 'j': case 'J': return TakeAndStop();
        case '.': return NumberTakePoint() ? GoOn : NumberMalformed();
        default: return NumberMalformed();
        }
    };
    const auto NumberHex = [&] {
        if (In(HexDigits, current))
            return GoOn;
        switch (current) {
        case 'l': case 'L': return TakeAndStop();
        case '.': return NumberTakePoint() ? NumberMalformed() : Stop;
        default: return EndUnlessWordByte();
        }
    };
    const auto NumberOctal = [&] {
        if (current >= '0' && current <= '7')
            return GoOn;
        switch (current) {
        case '8': case '9': state = 2; CurrentToken = tkFloat; return GoOn;
        case 'e': case 'E': return NumberTakeExponent();
        case 'j': case 'J': CurrentToken = tkFloat; return TakeAndStop();
        case 'l': case 'L': return TakeAndStop();
        case '.': return NumberTakePoint() ? GoOn : Stop;
        default: return EndUnlessWordByte();
        }
    };
    const auto NumberAfterExponent = [&] {
        if (IsDigit(current))
            return GoOn;
        switch (current) {
        case 'j': case 'J': return TakeAndStop();
        case '.': return NumberTakePoint() ? NumberMalformed() : Stop;
        default: return EndUnlessWordByte();
        }
    };

    CurrentToken = tkNumber;
    ++ScanPosition;
    if (NumberFirstChar() == Stop)
        return;
    for (;;) {
        current = LineText[ScanPosition];
        bool step = Stop;
        switch (state) {
        case 0: step = NumberStart(); break;
        case 1: step = NumberAfterPoint(); break;
        case 2: step = NumberNeedsFloat(); break;
        case 3: step = NumberHex(); break;
        case 4: step = NumberOctal(); break;
        case 5: step = NumberAfterExponent(); break;
        }
        if (step == Stop)
            return;
        ++ScanPosition;
    }
}
