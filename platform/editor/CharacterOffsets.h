#pragma once

#include <Qsci/qsciscintillabase.h>

#include <vector>

// Character offsets (UTF-16 code units, as assistive tools count them) of an
// editor's byte positions, worked out only when asked. The offset at the start
// of every block of lines is cached, and an edit drops the cache from its line
// on, so a question near the caret counts little more than one block.
class CharacterOffsets {
public:
    explicit CharacterOffsets(const QsciScintillaBase &editor) : editor(editor) {}

    // Before `removed` bytes at `position` give way to `inserted` others.
    void Changing(long position, long removed, long inserted);
    // Once the change is made.
    void Changed();

    long OffsetOf(long position) const;
    // The byte position at an offset, clamped to the text.
    long PositionOf(long offset) const;
    long Count() const;

private:
    static constexpr int LinesPerBlock = 256;

    long blockOffset(int block) const;
    long blockStart(int block) const;
    int blockCount() const;

    const QsciScintillaBase &editor;
    mutable std::vector<long> blockOffsets{0};
    // The offsets in the whole text, kept up to date edit by edit: tools ask for
    // it after every keystroke. Valid while the text is `countedLength` bytes long.
    mutable long count = 0;
    mutable long countedLength = 0;
    long insertedAt = 0;
    long insertedLength = 0;
};
