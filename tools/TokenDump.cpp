/*
 * Turns highlighter output into plain text that can be compared line by line. SplitLines cuts the
 * text, DumpLines clears the state once and passes the lines in order to DumpLine, which steps
 * through the tokens and ends with the line's state.
 */
#include "TokenDump.h"

#include <array>

namespace {

// Indexed by kind ordinal, so the order must match the highlighter's kinds; 2 gives "tkKey", while
// -1 and 15 give "?".
constexpr std::array<std::string_view, 15> KindNames = {
    "tkComment", "tkIdentifier", "tkKey", "tkNull", "tkNumber",
    "tkSpace", "tkString", "tkSymbol", "tkNonKeyword", "tkTrippleQuotedString",
    "tkSystemDefined", "tkHex", "tkOct", "tkFloat", "tkUnknown",
};

} // namespace

std::string_view TokenKindName(std::int32_t kind)
{
    return kind >= 0 && kind < std::int32_t(KindNames.size()) ? KindNames[kind] : "?";
}

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF counts as one end: "a\r\n\nb" gives "a", an empty line and "b".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

void DumpLine(TSynCustomHighlighter &highlighter, const std::string &line, std::int32_t index, std::string &out)
{
    const std::string number = std::to_string(index);
    highlighter.BeginLine(line.c_str(), index);
    while (!highlighter.AtLineEnd()) {
        const char *start;
        std::int32_t length;
        highlighter.TokenSpan(start, length);
        out += number + ' ' + std::to_string(highlighter.TokenStart()) + ' ' + std::to_string(length) + ' ';
        out += TokenKindName(highlighter.TokenKindCode());
        out += '\n';
        highlighter.NextToken();
    }
    out += number + " state " + std::to_string(highlighter.LineState()) + '\n';
}

std::string DumpLines(TSynCustomHighlighter &highlighter, const std::vector<std::string> &lines)
{
    std::string out;
    // Without this, a reused highlighter would start with the state the previous text ended in. It
    // is not repeated per line, since later lines need the carried state.
    highlighter.ClearLineState();
    for (std::size_t i = 0; i < lines.size(); ++i)
        DumpLine(highlighter, lines[i], static_cast<std::int32_t>(i), out);
    return out;
}
