#pragma once

#include "SortedStringList.h"
#include "SynEditHighlighter.h"
#include "WordHash.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// The kind of one token; the editor sees its ordinal.
enum TtkTokenKind : std::int32_t {
    tkComment,
    tkIdentifier,
    tkKey,
    tkNull,
    tkNumber,
    tkSpace,
    tkString,
    tkSymbol,
    tkNonKeyword,
    tkTrippleQuotedString,
    tkSystemDefined,
    tkHex,
    tkOct,
    tkFloat,
    tkUnknown,
};

// The state at the end of a line, stored by the editor as its ordinal. A line's
// tokens follow from its text and the state of the line before, save for a line
// that begins in rsMultilineString3: the quote that closes it is the instance's
// ContinuationQuote, recorded by the one-quote string this instance last saw
// continued by a backslash, on whichever line that was, and no state holds it.
// Only the three string states mean anything: every other value, including ones
// no enumerator names, scans as outside a string.
enum TRangeState : std::int32_t {
    rsANil,
    rsComment,
    rsUnKnown,
    rsMultilineString,  // inside ''' ... '''
    rsMultilineString2, // inside """ ... """
    rsMultilineString3, // inside a one-quote string continued by a trailing backslash
};

struct TWordKind {
    std::string_view Word;
    TtkTokenKind Kind;
};
using TWordTable = std::vector<TWordKind>;

class TSynPythonSyn final : public TSynCustomHighlighter {
public:
    TSynPythonSyn();

    TSynHighlighterAttributes *DefaultAttributeFor(std::int32_t index) const override;
    std::bitset<256> WordCharacters() const override;
    std::string SampleText() const override;
    std::string LanguageTitle() const override;

    bool AtLineEnd() const override { return CurrentToken == tkNull; }
    std::intptr_t LineState() const override { return CurrentRange; }
    std::string TokenText() const override;
    void TokenSpan(const char *&start, std::int32_t &length) const override
    {
        start = LineText + TokenStartPosition;
        length = ScanPosition - TokenStartPosition;
    }
    TSynHighlighterAttributes *TokenStyle() const override { return this->*AttributeOfKind[CurrentToken]; }
    std::int32_t TokenKindCode() const override { return CurrentToken; }
    std::int32_t TokenStart() const override { return TokenStartPosition; }
    void NextToken() override;
    void RestoreLineState(std::intptr_t state) override;
    void ClearLineState() override { CurrentRange = rsUnKnown; }
    void BeginLine(const char *text, std::int32_t lineIndex) override;
    // The walk of BeginLine and NextToken without a call per token, and with the
    // runs of bytes scanned in blocks.
    void ScanLine(const char *text, std::int32_t length, std::int32_t lineIndex, TSynLineTokens &tokens) override;

    // The kind of the word (ASCII letters, digits, "_") that begins at start, a
    // position in the current line; sets WordStart and WordLength.
    TtkTokenKind ClassifyWord(const char *start);

    // The known words with their kinds, one table for the whole program.
    static const TWordTable &WordTable();

    // The scanner that each first byte of a token runs.
    enum class TScanner : std::uint8_t {
        LineEnd, Blanks, LineFeed, CarriageReturn, Comment, Less, Greater, Symbol, Word, Unknown,
        SingleQuoted, DoubleQuoted, Point, Number,
    };
    using TDispatchTable = std::array<TScanner, 256>;

private:
    void BuildDispatchTable();
    void ScanToken();

    char ContinuationQuote = '\0';
    TRangeState CurrentRange;
    const char *LineText = "";
    TDispatchTable DispatchTable;
    const char *WordStart = nullptr;
    std::int32_t TokenStartPosition = 0;
    TtkTokenKind CurrentToken = tkNull;
    SortedStringList<TtkTokenKind> WordList;
    // WordList's words, found by hash.
    WordHash<TtkTokenKind> WordIndex;

public:
    // Owned by the base once registered; a form sets their colours and styles.
    TSynHighlighterAttributes *StringAttri;
    TSynHighlighterAttributes *DocStringAttri;
    TSynHighlighterAttributes *NumberAttri;
    TSynHighlighterAttributes *HexAttri;
    TSynHighlighterAttributes *OctalAttri;
    TSynHighlighterAttributes *FloatAttri;
    TSynHighlighterAttributes *KeyAttri;
    TSynHighlighterAttributes *NonKeyAttri;
    TSynHighlighterAttributes *SystemAttri;
    TSynHighlighterAttributes *SymbolAttri;
    TSynHighlighterAttributes *CommentAttri;
    TSynHighlighterAttributes *IdentifierAttri;
    TSynHighlighterAttributes *SpaceAttri;
    TSynHighlighterAttributes *ErrorAttri;

private:
    // The attribute field of each token kind; the line end has none.
    TSynHighlighterAttributes *const NoAttribute = nullptr;
    static constexpr TSynHighlighterAttributes *const TSynPythonSyn::*AttributeOfKind[] = {
        &TSynPythonSyn::CommentAttri, &TSynPythonSyn::IdentifierAttri, &TSynPythonSyn::KeyAttri,
        &TSynPythonSyn::NoAttribute, &TSynPythonSyn::NumberAttri, &TSynPythonSyn::SpaceAttri,
        &TSynPythonSyn::StringAttri, &TSynPythonSyn::SymbolAttri, &TSynPythonSyn::NonKeyAttri,
        &TSynPythonSyn::DocStringAttri, &TSynPythonSyn::SystemAttri, &TSynPythonSyn::HexAttri,
        &TSynPythonSyn::OctalAttri, &TSynPythonSyn::FloatAttri, &TSynPythonSyn::ErrorAttri,
    };
    static_assert(std::size(AttributeOfKind) == tkUnknown + 1);
    // The same, read once the constructor has made the attributes: a line's scan
    // takes one load per token.
    std::array<TSynHighlighterAttributes *, std::size(AttributeOfKind)> AttributeByKind;

    // Invariant: 0 <= TokenStartPosition <= ScanPosition <= index of the sentinel.
    std::int32_t ScanPosition = 0;
    std::int32_t WordLength = 0;
};
