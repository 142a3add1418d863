/*
 * Converts between byte positions and UTF-16 offsets by counting from the nearest cached block
 * start. Every edit has to be bracketed by Changing before it and Changed after it: the first
 * drops stale block offsets and subtracts the removed text, the second adds the inserted text. The
 * total is kept apart from the blocks and is recounted when its recorded length no longer fits the
 * text.
 */
#include "CharacterOffsets.h"

#include "Sci.h"

#include <algorithm>

namespace {

using B = QsciScintillaBase;

long codeUnits(const B &editor, long from, long to) { return Sci::Send(editor, B::SCI_COUNTCODEUNITS, from, to); }

} // namespace

void CharacterOffsets::Changing(long position, long removed, long inserted)
{
    // A block that starts at or before the changed line keeps its offset.
    const int line = Sci::LineOf(editor, position);
    blockOffsets.resize(std::min<size_t>(blockOffsets.size(), size_t(line / LinesPerBlock) + 1));
    if (countedLength == Sci::Length(editor)) {
        // The removed bytes can be counted only now, while they are still in the text.
        count -= codeUnits(editor, position, position + removed);
        countedLength -= removed;
    } else {
        countedLength = -1;
    }
    insertedAt = position;
    insertedLength = inserted;
}

void CharacterOffsets::Changed()
{
    // The sum fits only if the total was valid before the edit; otherwise Count starts afresh.
    if (insertedLength > 0 && countedLength + insertedLength == Sci::Length(editor)) {
        count += codeUnits(editor, insertedAt, insertedAt + insertedLength);
        countedLength += insertedLength;
    }
    insertedLength = 0;
}

long CharacterOffsets::blockStart(int block) const { return Sci::LineStart(editor, block * LinesPerBlock); }

int CharacterOffsets::blockCount() const { return (Sci::LineCount(editor) - 1) / LinesPerBlock + 1; }

long CharacterOffsets::blockOffset(int block) const
{
    while (int(blockOffsets.size()) <= block) {
        const int last = int(blockOffsets.size()) - 1;
        // Extends the cache by one block at a time, each offset building on the one before, so
        // entry 0 has to be there.
        blockOffsets.push_back(blockOffsets.back() + codeUnits(editor, blockStart(last), blockStart(last + 1)));
    }
    return blockOffsets[block];
}

long CharacterOffsets::OffsetOf(long position) const
{
    const int block = Sci::LineOf(editor, position) / LinesPerBlock;
    return blockOffset(block) + codeUnits(editor, blockStart(block), position);
}

long CharacterOffsets::PositionOf(long offset) const
{
    // The last block that starts at or before the offset.
    const int blocks = blockCount();
    int block = 0;
    while (block + 1 < blocks && blockOffset(block + 1) <= offset)
        ++block;
    const long position = Sci::Send(editor, B::SCI_POSITIONRELATIVECODEUNITS, blockStart(block),
                                    std::max(0L, offset - blockOffset(block)));
    // Past the end Scintilla answers 0.
    return position == 0 && offset > 0 ? Sci::Length(editor) : position;
}

long CharacterOffsets::Count() const
{
    const long length = Sci::Length(editor);
    // Equal lengths count as proof that the total is current, which holds only while edits are
    // reported.
    if (countedLength != length) {
        count = OffsetOf(length);
        countedLength = length;
    }
    return count;
}
