/*
 * Splits Python lines into tokens and gives each its attribute. The constructor turns the two word
 * arrays into a sorted list and a hash, creates the attributes and fills a table that picks a
 * scanner by a token's first byte. Two routes then lead through Scanner::Step: NextToken takes one
 * token at a time, ScanLine a whole line. Both write the range and the continuation quote back to
 * the members, so lines must be taken in text order or the state restored before BeginLine.
 */
#include "SynHighlighterPython.h"

#include "PlaceableHighlighters.h"
#include "PythonTokenScan.h"

#include <algorithm>
#include <memory>

using namespace PythonTokenScan;

namespace {

// Built by the first WordTable() call, freed when the program ends.
std::unique_ptr<TWordTable> SharedWordTable;

// These words get the kind tkKey, those of the next array tkNonKeyword. A word may stand only once
// in the two arrays together, in whatever letter case: SortedStringList::Add throws on a
// duplicate, and the highlighter's constructor would fail with it.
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

// The initialiser is run for its effect: it registers a factory under the class name while the
// program's static objects are set up. The bool only gives the call a place to stand.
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

    // Colour and style are set before AddAttribute, because that call saves the current values as
    // the defaults. The one name serves as both caption and storage name.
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

    // Copies the attribute pointers into an array indexed by token kind, so that a scan finds an
    // attribute with one load. It must follow the assignments above, or it would copy pointers
    // that are not yet set.
    for (std::size_t kind = 0; kind < AttributeByKind.size(); ++kind)
        AttributeByKind[kind] = this->*AttributeOfKind[kind];
    InstallChangeHandler();
    BuildDispatchTable();
    SetDefaultFilter("Python Files (*.py)|*.py");
}

const TWordTable &TSynPythonSyn::WordTable()
{
    // Built on the first call and reused by later ones. The entries are views of string literals,
    // which live as long as the program.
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
    // Indexes without a case, such as 1 and 3, have no default attribute and give nullptr.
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
    // Bytes from 128 up count as word characters whether or not WordBytes holds them.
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
    // The current token runs from its start to the scan position; at the line end the two are
    // equal and the text is empty.
    return std::string(LineText + TokenStartPosition, ScanPosition - TokenStartPosition);
}

void TSynPythonSyn::RestoreLineState(std::intptr_t state)
{
    CurrentRange = static_cast<TRangeState>(static_cast<std::int32_t>(state));
}

void TSynPythonSyn::BeginLine(const char *text, std::int32_t)
{
    // A null text is walked as an empty line. The position is reset before NextToken, which scans
    // from it and makes the line's first token current.
    LineText = text ? text : "";
    ScanPosition = 0;
    NextToken();
}

void TSynPythonSyn::NextToken()
{
    ScanToken();
}

// Everything inlined, so that the scan's locals stay in registers.
[[gnu::flatten]] void TSynPythonSyn::ScanLine(const char *text, std::int32_t length, std::int32_t,
                                              TSynLineTokens &tokens)
{
    const char *const line = text ? text : EmptyLine;
    // For a null text both pointers are EmptyLine, so the loop is not entered and the range stays
    // as it was.
    const char *const lineEnd = text ? text + length : EmptyLine;
    const auto &attributeOf = AttributeByKind;
    // A cursor into the token room, and the last place that takes the two
    // tokens a round may write.
    TSynLineToken *out = tokens.Reserve(64);
    // With 64 places this is index 62: a round that starts there writes 62 and 63 and still fits.
    TSynLineToken *roomForTwo = out + tokens.Capacity() - 2;
    Scanner<true> scan{line, lineEnd, CurrentRange, ContinuationQuote, DispatchTable, WordIndex};
    const char *position = line;
    while (position != lineEnd) {
        const char *end = scan.Step(position);
        // A NUL inside the line ends the scan early. The position is not moved on, so the state
        // stored below points at that byte.
        if (scan.Kind == tkNull)
            break;
        if (out > roomForTwo) [[unlikely]] {
            // Reserve may move the tokens, so the cursor is kept as a count and rebuilt. With 63
            // of 64 places filled, Reserve(65) grows the room to 128, the cursor returns to index
            // 63 and the limit becomes 126.
            const std::size_t filled = std::size_t(out - tokens.begin());
            out = tokens.Reserve(filled + 2) + filled;
            roomForTwo = out - filled + tokens.Capacity() - 2;
        }
        *out++ = {std::int32_t(position - line), std::int32_t(end - position), attributeOf[scan.Kind]};
        position = end;
        // One blank between two tokens is the commonest token of all: taken here
        // with a branch that predicts well, instead of through the dispatch.
        if (position[0] == ' ' && !In(BlankBytes, position[1]) && !InString(scan.Range)) {
            *out++ = {std::int32_t(position - line), 1, attributeOf[tkSpace]};
            // This cannot step past lineEnd, since the byte there is NUL, LF or CR and fails the
            // test for a blank. In "a b" the blank becomes a token at offset 1 with length 1; two
            // blanks in a row are left to Step, as are blanks inside a string.
            ++position;
        }
    }
    // Until this call the list does not know how many tokens were written through the cursor.
    tokens.Commit(std::size_t(out - tokens.begin()));
    LineText = line;
    // Leaves the object as a token walk would at the line end: an empty current token of kind
    // tkNull, with range and quote ready for the next line.
    TokenStartPosition = ScanPosition = std::int32_t(position - line);
    CurrentToken = tkNull;
    CurrentRange = scan.Range;
    ContinuationQuote = scan.ContinuationQuote;
}

void TSynPythonSyn::ScanToken()
{
    // The new token starts where the last one ended. Scanner works on pointers while the members
    // keep offsets from LineText, hence the conversions around Step.
    TokenStartPosition = ScanPosition;
    Scanner<false> scan{LineText, nullptr, CurrentRange, ContinuationQuote, DispatchTable, WordIndex};
    ScanPosition = std::int32_t(scan.Step(LineText + ScanPosition) - LineText);
    CurrentToken = scan.Kind;
    CurrentRange = scan.Range;
    ContinuationQuote = scan.ContinuationQuote;
}

TtkTokenKind TSynPythonSyn::ClassifyWord(const char *start)
{
    // Start and length are kept in members besides being used for the lookup; start must point at
    // the word's first byte.
    WordStart = start;
    WordLength = static_cast<std::int32_t>(Runs<false>::Word(start) - start);
    return KindOfWord<false>(WordIndex, start, WordLength);
}

void TSynPythonSyn::BuildDispatchTable()
{
    using S = TScanner;
    for (unsigned byte = 0; byte < 256; ++byte) {
        // What no case below claims stays a symbol, for example '(' or '+'.
        S scanner = S::Symbol;
        switch (byte) {
        case 0: scanner = S::LineEnd; break;
        case '\n': scanner = S::LineFeed; break;
        case '\r': scanner = S::CarriageReturn; break;
        case '"': scanner = S::DoubleQuoted; break;
        case '#': scanner = S::Comment; break;
        case '\'': scanner = S::SingleQuoted; break;
        case '<': scanner = S::Less; break;
        case '>': scanner = S::Greater; break;
        case '$': case '?': case '@': scanner = S::Unknown; break;
        case '.': scanner = S::Point; break;
        default:
            // Bytes with a case of their own never get here, so NUL, LF and CR keep their scanners
            // whatever BlankBytes says of them. Of the rest, '7' becomes Number, 'x' and '_'
            // become Word, and byte 127 and those above it Unknown.
            if (BlankBytes[byte])
                scanner = S::Blanks;
            else if (IsDigitByte(byte))
                scanner = S::Number;
            else if (IsAsciiLetter(byte) || byte == '_')
                scanner = S::Word;
            else if (byte >= 127)
                scanner = S::Unknown;
        }
        DispatchTable[byte] = scanner;
    }
}
