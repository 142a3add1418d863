/*
 * Cuts over-long lines with breaks and translates positions, lines and bytes between the document
 * and the text without them. Changing has to run before an edit: it takes removed breaks off the
 * count and marks the caches stale, while settle counts an insertion's breaks once it is made. The
 * mappings ask Any first and return their input when the count is zero; otherwise breaks()
 * supplies two sorted lists for binary searches.
 */
#include "LinePieces.h"

#include "Sci.h"

#include <algorithm>
#include <cstring>
#include <ranges>

namespace {

bool isBreak(char c) { return c == LinePieces::Break; }

// UTF-8 continuation bytes have the form 10xxxxxx, 0x80 to 0xBF.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

long countBreaks(const char *bytes, long length)
{
    long found = 0;
    for (const char *end = bytes + length;
         (bytes = static_cast<const char *>(std::memchr(bytes, LinePieces::Break, std::size_t(end - bytes))));
         ++bytes)
        ++found;
    return found;
}

// Appends the line's bytes with a break after every piece, each piece ending
// before a character's continuation bytes (at most three of them: after those
// the bytes are no character anyway).
void appendPieces(QByteArray &out, QByteArrayView line)
{
    while (line.size() > LinePieces::PieceBytes) {
        qsizetype cut = LinePieces::PieceBytes;
        // A four-byte character starting at 8190 has continuation bytes at 8192 and 8191, so cut
        // steps back to 8190 and the character opens the next piece.
        for (int back = 0; back < 3 && continuationByte(line[cut]); ++back)
            --cut;
        out += line.first(cut);
        out += LinePieces::Break;
        line = line.sliced(cut);
    }
    out += line;
}

// How many indexes from 0 on satisfy the predicate, which holds up to some index and never after it.
template <class Predicate>
long countWhile(std::size_t size, Predicate holds)
{
    const auto indexes = std::views::iota(std::size_t(0), size);
    return long(std::ranges::partition_point(indexes, holds) - indexes.begin());
}

} // namespace

QByteArray LinePieces::Split(const QByteArray &text)
{
    QByteArray out;
    qsizetype copied = 0; // text before this is in out already
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        // A line of 16384 bytes stays whole; one of 16385 becomes pieces of 8192, 8192 and 1.
        if (end - start > LongestShownLine) {
            if (out.isEmpty())
                out.reserve(text.size() + text.size() / PieceBytes + 1);
            out += QByteArrayView(text).sliced(copied, start - copied);
            appendPieces(out, QByteArrayView(text).sliced(start, end - start));
            // The line's LF is left for the next bulk copy.
            copied = end;
        }
        start = end + 1;
    }
    // A split line ends past LongestShownLine, so 0 means that none was split.
    if (copied == 0)
        return text;
    out += QByteArrayView(text).sliced(copied);
    return out;
}

void LinePieces::Changing(long position, long length, bool inserting)
{
    // An earlier insertion has to be counted before pending is replaced, or its breaks would be
    // lost from the count.
    settle();
    // An insertion's breaks are counted once it is made.
    if (inserting)
        pending.emplace(editor, position, length);
    else if (count > 0)
        count -= countBreaks(Sci::RangePointer(editor, position, position + length), length);
    stale = true;
    textStale = true;
}

void LinePieces::settle() const
{
    if (!pending || !pending->Made(editor))
        return;
    count += countBreaks(pending->Bytes(editor), pending->length);
    pending.reset();
}

bool LinePieces::Any() const
{
    settle();
    return count > 0;
}

// For "a\rb\r\nc" positions becomes 1, 3 and lines just 0, since the second CR belongs to a line
// end.
const std::vector<long> &LinePieces::breaks() const
{
    settle();
    if (!stale)
        return positions;
    stale = false;
    positions.clear();
    lines.clear();
    if (count == 0)
        return positions;
    const long length = Sci::Length(editor);
    const char *document = Sci::RangePointer(editor, 0, length);
    for (const char *at = document; (at = static_cast<const char *>(std::memchr(at, Break, std::size_t(document + length - at))));
         ++at) {
        positions.push_back(at - document);
        // Before an LF, Scintilla takes both for one line end: no piece ends there.
        if (at + 1 == document + length || at[1] != '\n')
            lines.push_back(Sci::LineOf(editor, at - document));
    }
    return positions;
}

// The range is half-open: a break at from counts, one at to does not.
long LinePieces::BreaksIn(long from, long to) const
{
    if (!Any())
        return 0;
    const std::vector<long> &at = breaks();
    return std::lower_bound(at.begin(), at.end(), to) - std::lower_bound(at.begin(), at.end(), from);
}

// With a break at 3, display positions 3 and 4 both give 3.
long LinePieces::ToLogical(long position) const
{
    if (!Any())
        return position;
    const std::vector<long> &at = breaks();
    return position - (std::lower_bound(at.begin(), at.end(), position) - at.begin());
}

long LinePieces::ToDisplay(long position) const
{
    if (!Any())
        return position;
    // With breaks at 8192 and 16385, logical 16384 has both before it (16385 - 1 <= 16384) and is
    // shown at 16386.
    const std::vector<long> &at = breaks();
    // Break i stands at logical position at[i] - i.
    const long before = countWhile(at.size(), [&](std::size_t i) { return at[i] - long(i) <= position; });
    const long shown = position + before;
    // Never between the CR and the LF of a line end.
    return before > 0 && at[before - 1] == shown - 1 && Sci::CharAt(editor, shown) == '\n' ? shown - 1 : shown;
}

int LinePieces::ToLogicalLine(int line) const
{
    if (!Any())
        return line;
    // Called for its refresh of lines; the returned positions are not needed.
    breaks();
    return line - int(std::lower_bound(lines.begin(), lines.end(), line) - lines.begin());
}

int LinePieces::ToDisplayLine(int line) const
{
    if (!Any())
        return line;
    breaks();
    // Break i ends a piece of logical line lines[i] - i.
    return line + int(countWhile(lines.size(), [&](std::size_t i) { return lines[i] - int(i) < line; }));
}

int LinePieces::LastPiece(int line) const
{
    if (!Any())
        return line;
    breaks();
    for (auto at = std::lower_bound(lines.begin(), lines.end(), line); at != lines.end() && *at == line; ++at)
        ++line;
    return line;
}

bool LinePieces::EndsInBreak(const QsciScintillaBase &editor, int line)
{
    return line + 1 < Sci::LineCount(editor) && Continues(editor, line + 1);
}

// Reads the document directly, without count or caches. A CR before an LF does not qualify, as the
// byte before the next line is then the LF.
bool LinePieces::Continues(const QsciScintillaBase &editor, int line)
{
    const long start = Sci::LineStart(editor, line);
    return start > 0 && Sci::CharAt(editor, start - 1) == Break;
}

int LinePieces::LogicalLineCount() const
{
    if (!Any())
        return Sci::LineCount(editor);
    breaks();
    return Sci::LineCount(editor) - int(lines.size());
}

// Subtracts every break, also one before an LF, which LogicalLineCount leaves out. Any() settles
// count before it is read.
long LinePieces::LogicalLength() const { return Sci::Length(editor) - (Any() ? count : 0); }

QByteArray LinePieces::Bytes(long from, long to) const
{
    QByteArray bytes = Sci::Bytes(editor, from, to);
    if (BreaksIn(from, to) > 0)
        bytes.removeIf(isBreak);
    return bytes;
}

QByteArrayView LinePieces::Text() const
{
    const long length = Sci::Length(editor);
    const char *document = Sci::RangePointer(editor, 0, length);
    if (!Any())
        return {document, length};
    // The joined copy is kept until Changing marks it stale, so repeated calls between edits copy
    // once.
    if (textStale) {
        text = QByteArray(document, length).removeIf(isBreak);
        textStale = false;
    }
    return text;
}
