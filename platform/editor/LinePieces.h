#pragma once

#include "AnnouncedInsertion.h"

#include <Qsci/qsciscintillabase.h>

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// Scintilla lays out a whole line through Qt's text layout whenever it shows it
// or it changes, at about 0.6 s per megabyte, so a line longer than
// LongestShownLine is shown in pieces of at most PieceBytes. A piece ends in a
// CR: the document never holds one otherwise (line ends come in as LF), so the
// CRs are the breaks themselves and undo, redo and moves of text keep them
// right without any bookkeeping. An edit may leave a break just before an LF,
// where it counts as no byte of the text and ends no piece.
//
// "Display" positions and lines are the document's, "logical" ones those of the
// text without the breaks. With no break in the document every mapping is the
// identity and costs a comparison.
class LinePieces {
public:
    static constexpr qsizetype LongestShownLine = 16384;
    static constexpr qsizetype PieceBytes = 8192;
    static constexpr char Break = '\r';

    explicit LinePieces(const QsciScintillaBase &editor) : editor(editor) {}

    // The text with a break after every PieceBytes of each over-long line, at a
    // character's start; the text itself when no line is over-long.
    static QByteArray Split(const QByteArray &text);

    // Before the document changes: `length` bytes inserted or removed at `position`.
    void Changing(long position, long length, bool inserting);
    // Whether the document holds a break.
    bool Any() const;
    // The number of breaks in the display range.
    long BreaksIn(long from, long to) const;

    long ToLogical(long position) const;
    // The display position of a logical one; at a piece's end, the next piece's start.
    long ToDisplay(long position) const;
    int ToLogicalLine(int line) const;
    // The first piece of a logical line.
    int ToDisplayLine(int line) const;
    // The last piece of the logical line that a display line belongs to.
    int LastPiece(int line) const;
    // Whether a display line goes on from the piece before it, or in the next one.
    static bool Continues(const QsciScintillaBase &editor, int line);
    static bool EndsInBreak(const QsciScintillaBase &editor, int line);
    bool Continues(int line) const { return Any() && Continues(editor, line); }
    int LogicalLineCount() const;
    long LogicalLength() const;

    // The display range's bytes without its breaks.
    QByteArray Bytes(long from, long to) const;
    // The document without its breaks (without copying when it holds none):
    // valid until the next change.
    QByteArrayView Text() const;

private:
    void settle() const;
    const std::vector<long> &breaks() const;

    const QsciScintillaBase &editor;
    mutable long count = 0;
    mutable std::optional<AnnouncedInsertion> pending;
    // Rebuilt on demand after a change.
    mutable bool stale = true;
    mutable std::vector<long> positions;
    // The display lines that end in a break (not every break: a CR that an edit
    // put before an LF is part of Scintilla's line end there).
    mutable std::vector<int> lines;
    mutable bool textStale = true;
    mutable QByteArray text;
};
