#pragma once

#include "Sci.h"

// Scintilla announces an insertion before making it and without its bytes:
// whoever needs them reads them once the document has grown by their length
// (an insertion refused, into a read-only text, never grows it).
struct AnnouncedInsertion {
    AnnouncedInsertion(const QsciScintillaBase &editor, long position, long length)
        : position(position), length(length), lengthBefore(Sci::Length(editor))
    {
    }

    bool Made(const QsciScintillaBase &editor) const { return Sci::Length(editor) == lengthBefore + length; }
    const char *Bytes(const QsciScintillaBase &editor) const { return Sci::RangePointer(editor, position, position + length); }

    long position;
    long length;
    long lengthBefore;
};
