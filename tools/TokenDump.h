#pragma once

#include "SynEditHighlighter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The token dump that pytokens prints and the golden tests compare: one line
// "LINE START LENGTH KIND" per token (0-based line, 0-based byte start, length in
// bytes, token kind name), then "LINE state N" with the line's state. The end of
// line token is not listed: an editor stops before it.

// The name of a token kind ordinal, such as "tkKey".
std::string_view TokenKindName(std::int32_t kind);

// Lines split at LF, CR LF and CR, without their ends; a final line end adds no line.
std::vector<std::string> SplitLines(std::string_view text);

// Begins the line (with the highlighter's current state) and appends its dump.
void DumpLine(TSynCustomHighlighter &highlighter, const std::string &line, std::int32_t index, std::string &out);

// The dump of a whole text as an editor scans it: the first line from a cleared
// state, every later line carrying the state of the one before.
std::string DumpLines(TSynCustomHighlighter &highlighter, const std::vector<std::string> &lines);
