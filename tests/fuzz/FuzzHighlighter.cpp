// Random lines from random starting states: the tokens must tile the line up to
// its first NUL, and no scan may read outside it (the sanitizers watch that).
//
// Scanned a line at once, from a copy followed by a line end and exactly the
// room that scan may read, the line must give the same tokens and state on an
// instance prepared the same way.
//
// Input: byte 0 picks the starting state, byte 1 the quote an earlier line left in
// the instance (none, single or double) and the line end that the line at once
// is followed by (NUL, LF or CR), the rest is the line.

#include "SynHighlighterPython.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

bool AllowedEndState(std::intptr_t end, std::intptr_t start)
{
    // The string scanners set only these; anything else is the start state kept.
    return end == rsUnKnown || end == rsMultilineString || end == rsMultilineString2
           || end == rsMultilineString3 || end == static_cast<std::int32_t>(start);
}

struct Token {
    std::int32_t start;
    std::int32_t length;
    std::int32_t kind;
    bool operator==(const Token &) const = default;
};

std::vector<Token> ScanAndCheck(TSynPythonSyn &highlighter, const char *line, std::int32_t length, std::intptr_t state)
{
    std::vector<Token> tokens;
    highlighter.RestoreLineState(state);
    highlighter.BeginLine(line, 0);
    std::int32_t position = 0;
    while (!highlighter.AtLineEnd()) {
        const char *start;
        std::int32_t size;
        highlighter.TokenSpan(start, size);
        Require(highlighter.TokenStart() == position && start == line + position, "tokens are contiguous");
        Require(size >= 1, "a token other than the line end has a byte");
        Require(position + size <= length, "a token ends by the line end");
        const std::int32_t kind = highlighter.TokenKindCode();
        Require(kind >= tkComment && kind <= tkUnknown && kind != tkNull, "a token kind");
        Require(highlighter.TokenStyle() != nullptr, "a token has an attribute");
        Require(highlighter.TokenText().size() == std::size_t(size), "the text is the span");
        tokens.push_back({position, size, kind});
        position += size;
        highlighter.NextToken();
    }
    for (int repeat = 0; repeat < 2; ++repeat) {
        const char *start;
        std::int32_t size;
        highlighter.TokenSpan(start, size);
        Require(position == length && highlighter.TokenStart() == length, "the line end is at the first NUL");
        Require(size == 0 && highlighter.TokenStyle() == nullptr, "the line end is empty");
        highlighter.NextToken();
        Require(highlighter.AtLineEnd(), "the line end repeats");
    }
    Require(AllowedEndState(highlighter.LineState(), state), "the line state");
    return tokens;
}

// The attribute of each token kind, as the instance gives them.
std::int32_t KindOf(const TSynPythonSyn &highlighter, const TSynHighlighterAttributes *attribute)
{
    TSynHighlighterAttributes *const TSynPythonSyn::*kinds[] = {
        &TSynPythonSyn::CommentAttri, &TSynPythonSyn::IdentifierAttri, &TSynPythonSyn::KeyAttri, nullptr,
        &TSynPythonSyn::NumberAttri, &TSynPythonSyn::SpaceAttri, &TSynPythonSyn::StringAttri,
        &TSynPythonSyn::SymbolAttri, &TSynPythonSyn::NonKeyAttri, &TSynPythonSyn::DocStringAttri,
        &TSynPythonSyn::SystemAttri, &TSynPythonSyn::HexAttri, &TSynPythonSyn::OctalAttri,
        &TSynPythonSyn::FloatAttri, &TSynPythonSyn::ErrorAttri,
    };
    for (std::int32_t kind = 0; kind < std::int32_t(std::size(kinds)); ++kind)
        if (kinds[kind] && highlighter.*kinds[kind] == attribute)
            return kind;
    return -1;
}

// The line as it lies in a text: its line end, then the line's first bytes
// again, as the next line, up to the padding.
void ScanAtOnceAndCompare(TSynPythonSyn &highlighter, const char *line, std::int32_t length, char lineEnd,
                          std::intptr_t state, const std::vector<Token> &walked, std::intptr_t walkedState)
{
    constexpr std::int32_t after = TSynCustomHighlighter::LinePadding - 1;
    const auto padded = std::make_unique<char[]>(length + 1 + after);
    std::memcpy(padded.get(), line, length);
    padded[length] = lineEnd;
    std::memset(padded.get() + length + 1, 0, after);
    std::memcpy(padded.get() + length + 1, line, std::min(length, after));
    highlighter.RestoreLineState(state);
    TSynLineTokens tokens;
    highlighter.ScanLine(padded.get(), length, 0, tokens);
    std::vector<Token> scanned;
    for (const TSynLineToken &token : tokens)
        scanned.push_back({token.Start, token.Length, KindOf(highlighter, token.Attribute)});
    Require(scanned == walked, "a line at once gives the walk's tokens");
    Require(highlighter.LineState() == walkedState && highlighter.AtLineEnd(), "a line at once ends as the walk");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    std::intptr_t state = data[0] & 7;
    if (data[0] & 0x80) // bits beyond the 32 that the highlighter keeps
        state |= std::intptr_t(0x5A) << 40;
    if (data[0] & 0x40)
        state = -state;

    // A quote left by an earlier line comes from scanning such a line; only a
    // fresh instance holds none (making one per input is slow under the sanitizers).
    static TSynPythonSyn reused;
    static TSynPythonSyn reusedAtOnce;
    static const char *const quoteLeavers[] = {nullptr, "'\\", "\"\\", "'\\"};
    const char *leaver = quoteLeavers[data[1] % 4];
    std::unique_ptr<TSynPythonSyn> fresh = leaver ? nullptr : std::make_unique<TSynPythonSyn>();
    std::unique_ptr<TSynPythonSyn> freshAtOnce = leaver ? nullptr : std::make_unique<TSynPythonSyn>();
    TSynPythonSyn &highlighter = fresh ? *fresh : reused;
    TSynPythonSyn &atOnce = freshAtOnce ? *freshAtOnce : reusedAtOnce;
    if (leaver) {
        for (TSynPythonSyn *prepared : {&highlighter, &atOnce}) {
            prepared->ClearLineState();
            prepared->BeginLine(leaver, 0);
            while (!prepared->AtLineEnd())
                prepared->NextToken();
        }
    }

    // Exactly the bytes up to the first NUL and the sentinel: any read beyond
    // them, or before them, leaves the allocation.
    const char *bytes = reinterpret_cast<const char *>(data + 2);
    const std::int32_t length = static_cast<std::int32_t>(strnlen(bytes, size - 2));
    const auto line = std::make_unique<char[]>(length + 1);
    std::memcpy(line.get(), bytes, length);
    line[length] = '\0';

    const std::vector<Token> first = ScanAndCheck(highlighter, line.get(), length, state);
    const std::intptr_t firstState = highlighter.LineState();
    const char lineEnd = "\0\n\r\n"[data[1] >> 2 & 3];
    ScanAtOnceAndCompare(atOnce, line.get(), length, lineEnd, state, first, firstState);
    // The next line of the editor starts from the state this one ended in.
    const std::vector<Token> second = ScanAndCheck(highlighter, line.get(), length, firstState);
    ScanAtOnceAndCompare(atOnce, line.get(), length, lineEnd, firstState, second, highlighter.LineState());
    return 0;
}
