#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

// Where a run of edits changed a text: before and after them the text agrees on
// its first `head` bytes and on its last `tail` bytes. Whoever keeps results per
// position needs to redo only what lies between.
struct ChangedSpan {
    static constexpr qsizetype Unchanged = std::numeric_limits<qsizetype>::max();

    // One edit: `removed` bytes at `position` give way to others (an insertion
    // removes none), in a text of `length` bytes before the edit.
    void Note(qsizetype position, qsizetype removed, qsizetype length)
    {
        head = std::min(head, position);
        tail = std::min(tail, length - position - removed);
    }

    bool IsEmpty() const { return head == Unchanged; }

    qsizetype head = Unchanged;
    qsizetype tail = Unchanged;
};
