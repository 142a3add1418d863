/*
 * Holds plain values of an editor's status and turns the differences between two of them into a
 * set of change flags. The earlier snapshot is asked and the later one is the argument; the flags
 * tell what differs, not in which direction.
 */
#pragma once

#include "SynEditTypes.h"

// The editor's status at one moment; comparing two gives what an operation changed.
struct StatusSnapshot {
    int caretX = 1;
    int caretY = 1;
    int leftChar = 1;
    int topLine = 1;
    bool insertMode = true;
    bool modified = false;
    bool readOnly = false;
    // An empty selection is (0, 0) wherever the caret stands.
    long selectionStart = 0;
    long selectionEnd = 0;
    bool columnSelection = false;

    TSynStatusChanges ChangesTo(const StatusSnapshot &now) const
    {
        TSynStatusChanges changes;
        changes.setFlag(scCaretX, caretX != now.caretX);
        changes.setFlag(scCaretY, caretY != now.caretY);
        changes.setFlag(scLeftChar, leftChar != now.leftChar);
        changes.setFlag(scTopLine, topLine != now.topLine);
        changes.setFlag(scInsertMode, insertMode != now.insertMode);
        changes.setFlag(scModified, modified != now.modified);
        changes.setFlag(scReadOnly, readOnly != now.readOnly);
        // One flag covers start, end and shape, so a selection that only turns into columns is
        // reported too.
        changes.setFlag(scSelection, selectionStart != now.selectionStart || selectionEnd != now.selectionEnd
                                         || columnSelection != now.columnSelection);
        return changes;
    }
};
