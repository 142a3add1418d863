#pragma once

#include "ByteRuns.h"
#include "SynHighlighterPython.h"

#include <array>
#include <cstdint>

// The scan of one token at a time, with all that the scan changes in locals of
// its own: a walk over a line keeps them in registers instead of writing them
// back to the highlighter for every token. Wide scans runs of bytes 16 at a
// time, for a line padded past its NUL.
namespace PythonTokenScan {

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

// The three string states are consecutive: one test covers them.
constexpr bool InString(TRangeState range)
{
    return static_cast<std::uint32_t>(range - rsMultilineString) <= rsMultilineString3 - rsMultilineString;
}

// The kind of a word in neither list: a system name has five or more bytes, two
// "_" on each side and no third one next to them.
inline TtkTokenKind KindByShape(const char *word, std::int32_t length)
{
    // The first byte first: it rejects nearly every word, in a branch that
    // predicts well.
    const bool systemName = word[0] == '_' && length >= 5 && word[1] == '_' && word[2] != '_'
                            && word[length - 1] == '_' && word[length - 2] == '_' && word[length - 3] != '_';
    return systemName ? tkSystemDefined : tkIdentifier;
}

// No two of the known words are equal when letter case is ignored, so the one
// that a search ignoring letter case would find counts exactly when it is equal
// byte for byte: the hash finds it.
// A padded word is readable for 8 bytes from its start.
template <bool Padded>
inline TtkTokenKind KindOfWord(const WordHash<TtkTokenKind> &words, const char *word, std::int32_t length)
{
    if constexpr (Padded)
        return words.FindInPadded(word, std::size_t(length), KindByShape(word, length));
    if (const TtkTokenKind *kind = words.Find(word, std::size_t(length)))
        return *kind;
    return KindByShape(word, length);
}

template <bool Wide>
struct Runs {
    static const char *Blanks(const char *p) { return Wide ? ByteRuns::SkipBlanks(p) : SkipWhile(BlankBytes, p); }
    static const char *ToLineEnd(const char *p) { return Wide ? ByteRuns::SkipToLineEnd(p) : SkipWhile(CommentBytes, p); }
    static const char *Word(const char *p) { return Wide ? ByteRuns::SkipWord(p) : SkipWhile(WordBytes, p); }
    // Up to a line end, a backslash or the quote.
    static const char *StringBytes(const char *p, char quote)
    {
        if (Wide)
            return ByteRuns::SkipStringBytes(p, quote);
        return SkipWhile(quote == '\'' ? PlainSingleQuotedBytes : quote == '"' ? PlainDoubleQuotedBytes : PlainStringBytes, p);
    }
};

// One scan over a line: Step(p) scans the token at p, leaves its kind in Kind
// and returns the position after it.
template <bool Wide>
struct Scanner {
    using R = Runs<Wide>;
    using Dispatch = TSynPythonSyn::TDispatchTable;
    using S = TSynPythonSyn::TScanner;

    const char *Line;
    // The NUL, LF or CR after the line, which no token takes; nullptr where the
    // line ends at its NUL.
    const char *End;
    TRangeState Range;
    char ContinuationQuote;
    const Dispatch &Table;
    const WordHash<TtkTokenKind> &Words;
    TtkTokenKind Kind = tkNull;

    [[gnu::always_inline]] const char *Step(const char *p)
    {
        if (InString(Range)) [[unlikely]]
            return ContinueString(p, Range == rsMultilineString    ? '\''
                                     : Range == rsMultilineString2 ? '"'
                                                                   : ContinuationQuote);
        const S scanner = Table[static_cast<unsigned char>(*p)];
        // The three commonest first, each with a branch of its own that its
        // neighbours predict better than one jump through a table.
        if (scanner == S::Word)
            return Word(p);
        if (scanner == S::Symbol) {
            Kind = tkSymbol;
            return p + 1;
        }
        if (scanner == S::Blanks)
            return Blanks(p);
        switch (scanner) {
        case S::LineEnd: Kind = tkNull; return p;
        case S::Blanks: return Blanks(p);
        case S::LineFeed: return LineFeed(p);
        case S::CarriageReturn: return CarriageReturn(p);
        case S::Comment: Kind = tkComment; return R::ToLineEnd(p + 1);
        case S::Less: Kind = tkSymbol; return p + (p[1] == '=' || p[1] == '>' ? 2 : 1);
        case S::Greater: Kind = tkSymbol; return p + (p[1] == '=' ? 2 : 1);
        case S::Symbol: Kind = tkSymbol; return p + 1;
        case S::Word: return Word(p);
        case S::Unknown: return Unknown(p);
        case S::SingleQuoted: return Quoted(p, '\'', rsMultilineString);
        case S::DoubleQuoted: return Quoted(p, '"', rsMultilineString2);
        case S::Point: return Point(p);
        case S::Number: return Number(p);
        }
        __builtin_unreachable();
    }

    const char *Blanks(const char *p)
    {
        Kind = tkSpace;
        // Most runs are one blank between two tokens.
        const char *next = p + 1;
        return In(BlankBytes, *next) ? R::Blanks(next) : next;
    }

    const char *LineFeed(const char *p)
    {
        Kind = tkSpace;
        return p + 1;
    }

    const char *CarriageReturn(const char *p)
    {
        Kind = tkSpace;
        return p + (p[1] == '\n' && p + 1 != End ? 2 : 1);
    }

    // A word, or a string after its prefix: r, u or ur in either letter case.
    const char *Word(const char *p)
    {
        const char *end = R::Word(p);
        if ((*end == '\'' || *end == '"') && IsStringPrefix(p, end - p)) [[unlikely]]
            return *end == '\'' ? Quoted(end, '\'', rsMultilineString) : Quoted(end, '"', rsMultilineString2);
        Kind = KindOfWord<Wide>(Words, p, std::int32_t(end - p));
        return end;
    }

    static bool IsStringPrefix(const char *word, std::ptrdiff_t length)
    {
        const char first = char(word[0] | 0x20);
        return length == 1 ? first == 'r' || first == 'u' : length == 2 && first == 'u' && (word[1] | 0x20) == 'r';
    }

    // A point: a symbol, an ellipsis, or a number's start.
    const char *Point(const char *p)
    {
        if (IsDigit(p[1]))
            return Number(p);
        Kind = tkSymbol;
        return p + (p[1] == '.' && p[2] == '.' ? 3 : 1);
    }

    const char *Unknown(const char *p)
    {
        Kind = tkUnknown;
        for (++p;; ++p) {
            const unsigned char byte = *p;
            const bool continuation = byte >= 128 && byte <= 191;
            if (!continuation && (byte == 0 || Table[byte] != S::Unknown))
                return p;
        }
    }

    // The backslash escapes the quote after it: an odd run of backslashes ends
    // there. The look-back never examines the line's first byte.
    bool QuoteEscapedAt(const char *backslash, char quote) const
    {
        if (quote == '\0' || backslash[1] != quote)
            return false;
        std::int32_t count = 1;
        for (const char *p = backslash - 1; p >= Line + 1 && *p == '\\'; --p)
            ++count;
        return count % 2 == 1;
    }

    const char *Quoted(const char *p, char quote, TRangeState tripleState)
    {
        Kind = tkString;
        if (p[1] == quote && p[2] == quote) {
            Kind = tkTrippleQuotedString;
            p += 3;
            Range = tripleState;
            for (;;) {
                p = R::StringBytes(p, quote);
                const char c = *p;
                if (IsLineEnd(c)) // the state stays: the next line goes on with the string
                    return p;
                if (c == quote && p[1] == quote && p[2] == quote) {
                    Range = rsUnKnown;
                    return p + 3;
                }
                p += c == '\\' && QuoteEscapedAt(p, quote) ? 2 : 1;
            }
        }
        // One quote: step over the opening quote, then on to the closing one.
        ++p;
        for (;;) {
            p = R::StringBytes(p, quote);
            const char c = *p;
            if (c == quote)
                break;
            if (IsLineEnd(c)) {
                if (p[-1] == '\\') {
                    ContinuationQuote = quote;
                    Range = rsMultilineString3;
                }
                break;
            }
            p += QuoteEscapedAt(p, quote) ? 2 : 1;
        }
        // Past the closing quote, or past the LF or CR that ended the string
        // inside the line.
        return *p != '\0' && p != End ? p + 1 : p;
    }

    const char *ContinueString(const char *p, char quote)
    {
        Kind = Range == rsMultilineString3 ? tkString : tkTrippleQuotedString;
        switch (*p) {
        case '\0': Kind = tkNull; return p;
        case '\n': return LineFeed(p);
        case '\r': return CarriageReturn(p);
        }
        if (Range == rsMultilineString3) {
            for (;;) {
                p = R::StringBytes(p, quote);
                const char c = *p;
                if (IsLineEnd(c)) // tested first: a quote that is still NUL closes nothing
                    break;
                if (c == quote) {
                    Range = rsUnKnown;
                    return p + 1;
                }
                p += QuoteEscapedAt(p, quote) ? 2 : 1;
            }
            // Without a backslash before the line end the string ends with the line.
            if (p[-1] != '\\')
                Range = rsUnKnown;
            return p;
        }
        for (;;) {
            p = R::StringBytes(p, quote);
            const char c = *p;
            if (IsLineEnd(c)) // the token ends before it, the state stays
                return p;
            if (c == '\\' && QuoteEscapedAt(p, quote)) {
                p += 2;
                if (*p == '\0' || p == End)
                    return p;
            }
            // The byte after an escaped quote is only tested as a closing triple
            // quote, then stepped over whatever it is.
            if (p[0] == quote && p[1] == quote && p[2] == quote) {
                Range = rsUnKnown;
                return p + 3;
            }
            ++p;
        }
    }

    // Numbers: a state machine over the bytes of one literal.
    const char *Number(const char *p);
};

template <bool Wide>
const char *Scanner<Wide>::Number(const char *p)
{
    constexpr bool GoOn = true;
    constexpr bool Stop = false;
    char current = *p;
    int state = 0;
    // Locals only, for the lambdas: the scanner's own fields stay in registers.
    TtkTokenKind kind = tkNumber;
    const auto next = [&p](int ahead) { return p[ahead]; };

    const auto NumberMalformed = [&] {
        kind = tkUnknown;
        while (In(WordBytes, *p) || *p == '.')
            ++p;
        return Stop;
    };
    // A point followed by two more begins an ellipsis and is not taken.
    const auto NumberTakePoint = [&] {
        if (next(1) == '.' && next(2) == '.')
            return false;
        state = 1;
        kind = tkFloat;
        return true;
    };
    const auto NumberTakeExponent = [&] {
        state = 5;
        kind = tkFloat;
        if (next(1) == '+' || next(1) == '-')
            ++p;
        if (IsDigit(next(1)))
            return GoOn;
        ++p;
        return NumberMalformed();
    };
    const auto TakeAndStop = [&] {
        ++p;
        return Stop;
    };
    const auto EndUnlessWordByte = [&] { return In(WordBytes, current) ? NumberMalformed() : Stop; };

    const auto NumberFirstChar = [&] {
        const char following = next(0);
        if (current == '.') { // a digit follows it: see Point
            ++p;
            kind = tkFloat;
            state = 1;
            return GoOn;
        }
        if (current == '0') {
            if (following == 'x' || following == 'X') {
                ++p;
                kind = tkHex;
                state = 3;
            } else if (following == '.') {
                ++p;
                kind = tkFloat;
                state = 1;
            } else if (IsDigit(following)) {
                ++p;
                const bool octal = following <= '7';
                kind = octal ? tkOct : tkFloat;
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
        case 'j': case 'J': kind = tkFloat; return TakeAndStop();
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
        case '8': case '9': state = 2; kind = tkFloat; return GoOn;
        case 'e': case 'E': return NumberTakeExponent();
        case 'j': case 'J': kind = tkFloat; return TakeAndStop();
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

    ++p;
    if (NumberFirstChar() == Stop) {
        Kind = kind;
        return p;
    }
    for (;;) {
        current = *p;
        bool step = Stop;
        switch (state) {
        case 0: step = NumberStart(); break;
        case 1: step = NumberAfterPoint(); break;
        case 2: step = NumberNeedsFloat(); break;
        case 3: step = NumberHex(); break;
        case 4: step = NumberOctal(); break;
        case 5: step = NumberAfterExponent(); break;
        }
        if (step == Stop) {
            Kind = kind;
            return p;
        }
        ++p;
    }
}

} // namespace PythonTokenScan
